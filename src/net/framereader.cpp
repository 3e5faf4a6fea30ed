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
    for (;;) {
        if (!m_inFrame) {
            const qsizetype start = m_buffer.indexOf(markerBytes(), m_searchFrom);
            if (start < 0) {
                dropUpToMarkerPrefix();
                return frames;
            }
            m_buffer.remove(0, start);
            m_inFrame = true;
            m_searchFrom = kMarkerSize;
        }
        const qsizetype next = m_buffer.indexOf(markerBytes(), m_searchFrom);
        if (next < 0) {
            // The last bytes may begin the next marker; the frame holds at least the rest.
            if (m_buffer.size() - (kMarkerSize - 1) > m_cap) {
                ++m_overflows;
                dropUpToMarkerPrefix();
                // The rest of the dropped frame is skipped up to the next marker.
                continue;
            }
            m_searchFrom = qMax(kMarkerSize, m_buffer.size() - (kMarkerSize - 1));
            return frames;
        }
        if (next > m_cap)
            ++m_overflows;
        else
            frames.append(m_buffer.left(next));
        m_buffer.remove(0, next);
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
