// Fuzz target: the receive side of both roles, driven without sockets. The input is the byte
// stream one peer sends; it is cut into frames as a connection cuts it (once whole and once
// split at an offset the input chooses), every frame is decoded and read by the typed parsers,
// and the readings are checked against the reading the receive handlers act on (wire::Read
// through ReceivedFrame, as both roles dispatch a frame) and against the builders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cp1252.h"
#include "framereader.h"
#include "receivedframe.h"
#include "wire/messages.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

QList<QByteArray> cut(QByteArrayView bytes, qsizetype splitAt) {
    FrameReader reader;
    QList<QByteArray> frames = reader.feed(bytes.first(splitAt));
    frames += reader.feed(bytes.sliced(splitAt));
    const QByteArray tail = reader.takePending();
    if (!tail.isEmpty()) frames.append(tail);
    return frames;
}

// Whether the receive handlers' reading of `frame` as `kind` holds every field; a field that
// fails is one the kind carries, and the error names it under the handler's step.
bool handlerReadsSucceed(const wire::ReceivedMessage& frame, wire::Kind kind) {
    const wire::Reading reading = wire::read(frame, kind);
    check(wire::kindOf(reading.message) == kind);
    if (reading.error)
        check(reading.error->field >= 1 && reading.error->field <= wire::infoOf(kind).fields);
    // The handlers' one parse of the frame reads it as wire::Read does.
    const ReceivedFrame received(frame.raw(), QStringLiteral("Fuzz"));
    check(received.hasMarker() && received.kind() == kind);
    check(received.message() == reading.message);
    check(received.error().has_value() == reading.error.has_value());
    try {
        received.needAll();
    } catch (const ReceiveFailure& failure) {
        check(failure.step == QStringLiteral("Fuzz.") + frame.keyword() + QLatin1Char('.') +
                                  reading.error->what);
        check(failure.description == reading.error->description);
        return false;
    }
    const auto parsed = wire::parse(frame);
    check(std::holds_alternative<wire::Message>(parsed) &&
          std::get<wire::Message>(parsed) == reading.message);
    return true;
}

void readFrame(const QByteArray& bytes) {
    const QString raw = cp1252::decode(bytes);
    check(cp1252::encode(raw) == bytes);
    const wire::ReceivedMessage frame(raw);
    const auto parsed = wire::parse(frame);
    const std::optional<wire::Kind> kind = wire::kindOf(QStringView(frame.keyword()));
    if (!frame.hasMarker() || !kind) {
        check(std::holds_alternative<wire::ParseError>(parsed));
        return;
    }
    // A role either handles a keyword or not; the host hands every other one to its box.
    check(wire::handledBy(wire::Role::Host, *kind) || wire::handledBy(wire::Role::Joining, *kind));
    const bool ok = std::holds_alternative<wire::Message>(parsed);
    check(ok == handlerReadsSucceed(frame, *kind));
    if (!ok) return;
    const wire::Message& message = std::get<wire::Message>(parsed);
    check(wire::kindOf(message) == *kind);
    check(frame.fieldCount() >= wire::infoOf(*kind).fields);
    // What a copy receives it can send again: the builder's frame reads back the same.
    const QString rebuilt = wire::frameText(wire::build(message));
    const wire::ReceivedMessage again(rebuilt);
    check(again.fieldCount() == wire::infoOf(*kind).fields);
    const auto reparsed = wire::parse(again);
    check(std::holds_alternative<wire::Message>(reparsed));
    check(std::get<wire::Message>(reparsed) == message);
    // And it travels as one frame.
    FrameReader reader;
    check(reader.feed(cp1252::encode(rebuilt)).isEmpty());
    check(cp1252::decode(reader.takePending()) == rebuilt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> whole = cut(bytes, 0);
    if (size > 0) {
        const qsizetype splitAt =
            static_cast<qsizetype>(data[0]) % static_cast<qsizetype>(size + 1);
        check(cut(bytes, splitAt) == whole);
    }
    for (const QByteArray& f : whole) readFrame(f);
    return 0;
}
