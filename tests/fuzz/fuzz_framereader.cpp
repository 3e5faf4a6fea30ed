// The frame reader's contract, whatever its inner workings: every frame begins with the
// marker and holds no other marker, no frame is longer than the cap, how the stream is cut
// into reads changes nothing, and with room enough the frames and the pending rest rebuild
// the stream from its first marker on.
#include <QList>

#include "framereader.h"
#include "fuzzinput.h"

namespace {

struct Result {
    QList<QByteArray> frames;
    QByteArray pending;
    bool operator==(const Result&) const = default;
};

// Feeds `stream` in pieces whose sizes come from `next(at)`.
template <typename Next>
Result run(const QByteArray& stream, qsizetype cap, Next next) {
    FrameReader reader(cap);
    Result result;
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype n =
            std::min<qsizetype>(std::max<qsizetype>(next(at), 1), stream.size() - at);
        result.frames += reader.feed(QByteArrayView(stream).sliced(at, n));
        at += n;
    }
    result.pending = reader.takePending();
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const qsizetype cap = (mode & 3) == 0 ? 16 + in.byte() : FrameReader::DefaultCap;
    const uint8_t seed = in.byte();
    const QByteArrayView marker = FrameReader::markerBytes();

    // Byte 01 stands for a whole marker and 02 for a marker without its last byte, so that
    // the fuzzer meets markers and near-markers often.
    QByteArray stream;
    for (const char c : in.rest()) {
        if (c == '\x01') {
            stream += marker;
        } else if (c == '\x02') {
            stream += marker.first(marker.size() - 1);
        } else {
            stream += c;
        }
    }

    const Result whole = run(stream, cap, [&](qsizetype) { return stream.size(); });
    const Result bytes = run(stream, cap, [](qsizetype) { return qsizetype{1}; });
    uint32_t state = seed * 2654435761u + 1;
    const Result mixed = run(stream, cap, [&](qsizetype) {
        state = state * 1103515245u + 12345u;
        return static_cast<qsizetype>((state >> 16) % 23 + 1);
    });
    FUZZ_CHECK(whole == bytes);
    FUZZ_CHECK(whole == mixed);

    QList<QByteArray> all = whole.frames;
    if (!whole.pending.isEmpty()) all += whole.pending;
    for (const QByteArray& frame : all) {
        FUZZ_CHECK(frame.startsWith(marker));
        FUZZ_CHECK(frame.indexOf(marker, 1) < 0);
        FUZZ_CHECK(frame.size() <= cap);
    }
    if (stream.size() <= cap) {
        const qsizetype first = stream.indexOf(marker);
        const QByteArray expected = first < 0 ? QByteArray() : stream.mid(first);
        FUZZ_CHECK(all.join() == expected);
    }
    return 0;
}
