#include "messagewriter.h"

#include "cp1252.h"
#include "wire/wire.h"

namespace MessageWriter {

QByteArray encodeFrame(const QString& text) { return Cp1252::encode(wire::FrameText(text)); }

bool writeFrame(QIODevice& device, const QString& text) {
    const QByteArray bytes = encodeFrame(text);
    return device.write(bytes) == bytes.size();
}

}  // namespace MessageWriter
