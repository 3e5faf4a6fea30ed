#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 code page as Windows converts it: every byte 00..FF has one character (the
// five bytes 81 8D 8F 90 9D map to U+0081 U+008D U+008F U+0090 U+009D), so any bytes survive
// a decode and encode unchanged.
namespace cp1252 {

// The bytes of `text`; each character outside the code page becomes one "?".
QByteArray encode(QStringView text);
// The text of `bytes`, one character per byte.
QString decode(QByteArrayView bytes);
// The character of one byte.
char16_t toUnicode(unsigned char byte);
// Whether the code page has a byte for `c` (a decode and encode give `c` back).
bool carries(char32_t c);

}  // namespace cp1252
