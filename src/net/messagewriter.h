#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Turns message texts (keyword and fields joined by fieldSeparator) into the bytes of one
// frame and writes them.
namespace messagewriter {

// messageMarker + fieldSeparator + text in Windows-1252.
QByteArray encodeFrame(const QString& text);
// Writes the frame of `text` to `device` in one write; true when every byte was accepted.
bool writeFrame(QIODevice& device, const QString& text);

}  // namespace messagewriter
