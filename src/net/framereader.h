#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts the byte stream of one connection into frames. A frame begins with the marker bytes
// A7 B6 80 7C 7C FE B0 B5 F1 D0 and runs up to the next marker; bytes before the first marker
// are dropped. The last frame stays pending until a later marker ends it or takePending()
// hands it out, so a frame split across reads comes out whole. A frame longer than the cap
// is dropped (counted as an overflow), however it was split.
class FrameReader {
public:
    // Default cap on the bytes a pending frame may hold before it is dropped.
    static constexpr qsizetype DefaultCap = 64 * 1024;

    explicit FrameReader(qsizetype cap = DefaultCap) : m_cap(cap) {}

    // The marker as bytes.
    static QByteArrayView markerBytes();

    // Adds received bytes; returns every frame they complete, in order.
    QList<QByteArray> feed(QByteArrayView bytes);

    // The pending frame (marker included), or empty when none has begun.
    const QByteArray& pending() const { return m_inFrame ? m_buffer : m_empty; }
    // Hands out the pending frame and forgets it.
    QByteArray takePending();
    // How many times a pending frame grew past the cap and was dropped since the last call.
    int takeOverflows();

private:
    void dropUpToMarkerPrefix();

    qsizetype m_cap;
    QByteArray m_buffer;
    QByteArray m_empty;
    bool m_inFrame = false;
    qsizetype m_searchFrom = 0;
    int m_overflows = 0;
};
