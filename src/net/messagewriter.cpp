/*
 * Frames a text and encodes it as Windows-1252; a short write counts as failure, with no retry
 * here.
 */
#include "messagewriter.h"

#include "cp1252.h"
#include "wire/wire.h"

namespace messagewriter {

QByteArray encodeFrame(const QString& text) { return cp1252::encode(wire::frameText(text)); }

bool writeFrame(QIODevice& device, const QString& text) {
    const QByteArray bytes = encodeFrame(text);
    return device.write(bytes) == bytes.size();
}

}  // namespace messagewriter
