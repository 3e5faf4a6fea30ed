/*
 * Converts between UTF-16 text and single bytes, with kHigh serving both directions: toUnicode
 * indexes it, fromUnicode searches it.
 */
#include "wire/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Bytes 80..9F; the other bytes equal their Unicode code point.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// U+20AC is found at index 0 and becomes byte 0x80; U+0085 is not in the table and becomes "?".
char fromUnicode(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

char16_t toUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char16_t(byte);
}

// fromUnicode also answers "?" for a failure, so a real question mark has to be let through first.
bool carries(char32_t c) { return c == U'?' || fromUnicode(c) != '?'; }

QByteArray encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is two units but gives one "?"; a lone surrogate falls through to
        // fromUnicode and gives one too.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?');  // one character outside the code page
            ++i;
            continue;
        }
        bytes.append(fromUnicode(c.unicode()));
    }
    return bytes;
}

QString decode(QByteArrayView bytes) {
    // The buffer can start uninitialized because the loop writes each position, one character per
    // byte.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

}  // namespace cp1252
