#include "peerreceiver.h"

#include <QPointer>
#include <algorithm>
#include <QTcpSocket>

#include "cp1252.h"
#include "socketoptions.h"

namespace {
// Bytes taken from the socket at a time, so limits are checked before a flood is cut up.
constexpr qint64 kReadChunk = 64 * 1024;
// How long frames are handed on in one go before the rest waits for the next pass of the event
// loop, so that other connections, timers and the window are not held up by a long queue.
constexpr qint64 kDeliverySliceMs = 20;
}  // namespace

PeerReceiver::PeerReceiver(QTcpSocket& socket, Notices notices, QObject* parent)
    : QObject(parent), m_socket(socket), m_notices(std::move(notices)) {
    m_socket.setReadBufferSize(kReadChunk);
    m_settle.setSingleShot(true);
    m_grace.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &PeerReceiver::onSettled);
    connect(&m_grace, &QTimer::timeout, this, &PeerReceiver::onGraceOver);
}

void PeerReceiver::setTuning(std::chrono::milliseconds quietGap, const PeerLimits& limits) {
    m_quietGap = quietGap;
    m_limits = limits;
}

void PeerReceiver::read() {
    if (m_closed || m_peerGone) return;
    // Held, it still reads until a whole frame waits, so that frame's quiet gap runs from its
    // arrival and it is handed on as soon as the hold ends.
    if (!waitsForResume()) takeBytes();
    deliver();
}

bool PeerReceiver::waitsForResume() const { return m_held && !m_peerGone && !m_queue.isEmpty(); }

void PeerReceiver::resume() {
    if (!m_held) return;
    m_held = false;
    // Not from inside the send that ended the hold: its handlers may send again.
    QTimer::singleShot(0, this, &PeerReceiver::read);
}

void PeerReceiver::mute() {
    m_muted = true;
    forget();
}

void PeerReceiver::close() {
    m_closed = true;
    forget();
}

void PeerReceiver::forget() {
    m_settle.stop();
    m_grace.stop();
    m_queue.clear();
    m_queuedBytes = 0;
}

void PeerReceiver::enqueue(QByteArray frame) {
    if (m_frameRate.count() > m_limits.framesPerSecond) {
        m_notices.flood();
        return;
    }
    m_queuedBytes += frame.size();
    m_queue.append(std::move(frame));
}

void PeerReceiver::countOverflows() {
    for (int n = m_reader.takeOverflows(); n > 0 && !m_closed; --n) m_notices.overflow();
}

void PeerReceiver::takeBytes() {
    if (m_muted) {
        m_socket.readAll();  // nothing more is handled: the bytes are read and forgotten
        return;
    }
    while (!m_closed && m_socket.bytesAvailable() > 0 && !waitsForResume()) {
        m_lastRead.start();
        for (QByteArray& frame : m_reader.feed(m_socket.read(kReadChunk))) {
            enqueue(std::move(frame));
            if (m_closed) return;
        }
        countOverflows();
        if (m_closed) return;
        if (m_queuedBytes + m_reader.pending().size() > m_limits.unhandledBytes) {
            m_notices.backlog();
            return;
        }
    }
    // The last frame may still grow until the stream has been quiet for the quiet gap (counted
    // from the last byte read, which a hold may have made long ago).
    if (m_reader.pending().isEmpty() || waitsForResume()) {
        m_settle.stop();
        return;
    }
    const std::chrono::milliseconds quiet{m_lastRead.isValid() ? m_lastRead.elapsed() : 0};
    m_settle.start(std::max(std::chrono::milliseconds{0}, m_quietGap - quiet));
}

void PeerReceiver::onSettled() {
    if (m_closed || m_muted || waitsForResume()) return;
    // A handler that ran long may have kept the rest of the frame unread: the stream is quiet
    // only once nothing is left to read and the last byte read is the quiet gap old.
    if (!m_peerGone && m_socket.bytesAvailable() > 0) {
        takeBytes();
        deliver();
        return;
    }
    if (!m_peerGone && socketoptions::moreToRead(m_socket)) {
        m_settle.start(m_quietGap);  // the socket hands on the rest as it reads it
        return;
    }
    const std::chrono::milliseconds quiet{m_lastRead.isValid() ? m_lastRead.elapsed() : 0};
    if (m_lastRead.isValid() && quiet < m_quietGap) {
        m_settle.start(m_quietGap - quiet);
        return;
    }
    QByteArray tail = m_reader.takePending();
    countOverflows();
    if (!tail.isEmpty() && !m_closed) enqueue(std::move(tail));
    deliver();
}

void PeerReceiver::takeRest() {
    if (m_muted) return;
    if (m_socket.bytesAvailable() > 0) takeBytes();
    m_settle.stop();
    QByteArray tail = m_reader.takePending();
    countOverflows();
    if (!tail.isEmpty() && !m_closed) enqueue(std::move(tail));
    if (m_closed) return;
    // Frames already read are handed on for a short while; a long queue does not keep the
    // connection open beyond it.
    if (!m_queue.isEmpty()) m_grace.start(m_limits.closeGrace);
    // From the event loop: a write that fails closes the socket from inside the send, and so
    // from inside whatever handler sent.
    QTimer::singleShot(0, this, &PeerReceiver::deliver);
}

void PeerReceiver::onGraceOver() {
    if (!m_closed && !m_muted) finish();
}

void PeerReceiver::finish() {
    m_closed = true;
    forget();
    m_notices.finished();
}

void PeerReceiver::deliver() {
    QPointer<PeerReceiver> self(this);
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        if (m_closed || m_muted || m_queue.isEmpty() || (m_held && !m_peerGone)) break;
        const QByteArray bytes = m_queue.takeFirst();
        m_queuedBytes -= bytes.size();
        const QString raw = cp1252::decode(bytes);
        const FrameHandler handler = m_onFrame;  // outlives this object if a handler closes it
        if (handler) handler(raw);
        if (!self) return;
        if (!m_queue.isEmpty() && slice.elapsed() >= kDeliverySliceMs) {
            QTimer::singleShot(0, this, &PeerReceiver::deliver);
            return;
        }
    }
    if (m_peerGone && !m_closed && !m_muted) finish();
}
