#include "framereader.h"

namespace {
constexpr char kMarker[] = "\xA7\xB6\x80\x7C\x7C\xFE\xB0\xB5\xF1\xD0";
constexpr qsizetype kMarkerSize = sizeof(kMarker) - 1;
}  // namespace

QByteArrayView FrameReader::markerBytes() { return QByteArrayView(kMarker, kMarkerSize); }

void FrameReader::dropUpToMarkerPrefix() {
    // Keep only what could still be the start of a marker split across reads.
    if (m_buffer.size() > kMarkerSize - 1) m_buffer.remove(0, m_buffer.size() - (kMarkerSize - 1));
    m_inFrame = false;
    m_searchFrom = 0;
}

QList<QByteArray> FrameReader::feed(QByteArrayView bytes) {
    QList<QByteArray> frames;
    m_buffer.append(bytes);
    // Frames are cut from `start` on and the buffer is shortened once at the end, so a read
    // holding many frames costs time in proportion to its length.
    qsizetype start = 0;
    const auto finish = [&] {
        m_buffer.remove(0, start);  // the pending frame now begins the buffer
        return frames;
    };
    for (;;) {
        if (!m_inFrame) {
            const qsizetype at = m_buffer.indexOf(markerBytes(), start + m_searchFrom);
            if (at < 0) {
                dropUpToMarkerPrefix();
                return frames;
            }
            start = at;
            m_inFrame = true;
            m_searchFrom = kMarkerSize;
        }
        const qsizetype next = m_buffer.indexOf(markerBytes(), start + m_searchFrom);
        if (next < 0) {
            const qsizetype held = m_buffer.size() - start;
            // The last bytes may begin the next marker; the frame holds at least the rest.
            if (held - (kMarkerSize - 1) > m_cap) {
                ++m_overflows;
                m_buffer.remove(0, start);
                start = 0;
                dropUpToMarkerPrefix();
                // The rest of the dropped frame is skipped up to the next marker.
                continue;
            }
            m_searchFrom = qMax(kMarkerSize, held - (kMarkerSize - 1));
            return finish();
        }
        if (next - start > m_cap)
            ++m_overflows;
        else
            frames.append(m_buffer.mid(start, next - start));
        start = next;
        m_searchFrom = kMarkerSize;
    }
}

QByteArray FrameReader::takePending() {
    if (!m_inFrame) return {};
    if (m_buffer.size() > m_cap) {
        ++m_overflows;
        m_buffer.clear();
        m_inFrame = false;
        m_searchFrom = 0;
        return {};
    }
    QByteArray frame = std::move(m_buffer);
    m_buffer.clear();
    m_inFrame = false;
    m_searchFrom = 0;
    return frame;
}

int FrameReader::takeOverflows() {
    const int n = m_overflows;
    m_overflows = 0;
    return n;
}
