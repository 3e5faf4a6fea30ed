#include "peerconnection.h"

#include <QPointer>
#include <QTcpSocket>
#include <algorithm>

#include "cp1252.h"
#include "messagewriter.h"
#include "socketoptions.h"

namespace {
// Bytes taken from the socket at a time, so limits are checked before a flood is cut up.
constexpr qint64 kReadChunk = 64 * 1024;
// How long frames are handed on in one go before the rest waits for the next pass of the event
// loop, so that other connections, timers and the window are not held up by a long queue.
constexpr qint64 kDeliverySliceMs = 20;
}  // namespace

PeerConnection::PeerConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent),
      m_socket(socket),
      m_out([this](const QByteArray& bytes) { writeOut(bytes); }) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadChunk);
    m_settle.setSingleShot(true);
    m_grace.setSingleShot(true);
    connect(m_socket, &QTcpSocket::readyRead, this, &PeerConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (allWritten()) tellWritten();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) onDisconnected();
    });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_peerAddress = m_socket->peerAddress();
        socketoptions::Apply(*m_socket, m_keepAlive);
        if (m_onConnected) m_onConnected();
    });
    connect(&m_settle, &QTimer::timeout, this, &PeerConnection::onSettled);
    connect(&m_grace, &QTimer::timeout, this, &PeerConnection::onGraceOver);
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_peerAddress = m_socket->peerAddress();
        socketoptions::Apply(*m_socket, m_keepAlive);
    }
}

PeerConnection::~PeerConnection() {
    m_closed = true;
    m_muted = true;
    m_out.clear();
    m_socket->disconnect(this);
}

void PeerConnection::setTuning(const NetTuning& tuning) {
    m_quietGap = tuning.quietGap;
    m_limits = tuning.limits;
    m_keepAlive = tuning.keepAlive;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        socketoptions::Apply(*m_socket, m_keepAlive);
}

bool PeerConnection::isConnected() const {
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool PeerConnection::send(const QString& text, OutgoingQueue::Pause pause) {
    if (!isConnected()) return false;
    QByteArray bytes = MessageWriter::encodeFrame(text);
    if (m_socket->bytesToWrite() + m_out.waitingBytes() + bytes.size() > m_limits.unsentBytes) {
        drop(DropReason::Unsent);
        return true;
    }
    m_out.push(std::move(bytes), pause);
    return true;
}

void PeerConnection::sendAlongside(OutgoingQueue::Feed feed, OutgoingQueue::Pause pause,
                                   OutgoingQueue::Notice done) {
    if (!isConnected()) return;
    m_out.setFeed(std::move(feed), pause, std::move(done));
}

void PeerConnection::flushSends() {
    if (isConnected()) m_out.flush();
}

void PeerConnection::writeOut(const QByteArray& bytes) {
    if (!isConnected()) return;
    m_socket->write(bytes);
    m_socket->flush();
    if (m_socket->bytesToWrite() + m_out.waitingBytes() > m_limits.unsentBytes)
        drop(DropReason::Unsent);
    else if (!m_onWritten.empty() && allWritten())
        tellWritten();
}

bool PeerConnection::allWritten() const {
    return m_out.waitingFrames() == 0 && !m_out.feeding() && m_socket->bytesToWrite() == 0;
}

void PeerConnection::close() {
    m_muted = true;
    if (m_closed) return;
    shut();
}

void PeerConnection::forgetIntake() {
    m_settle.stop();
    m_grace.stop();
    m_queue.clear();
    m_queuedBytes = 0;
}

void PeerConnection::shut() {
    m_closed = true;
    forgetIntake();
    m_out.clear();
    m_socket->disconnect(this);
    m_socket->abort();
    tellWritten();  // nothing more leaves
}

void PeerConnection::closeWhenSent() {
    if (m_closed) {
        dispose();
        return;
    }
    m_out.flush();  // what waits behind a pause goes out before the close
    m_closed = true;
    m_muted = true;
    forgetIntake();
    m_socket->disconnect(this);
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerConnection::dispose);
    // A peer that reads nothing more does not hold the connection open.
    const auto grace = std::max(m_limits.closeGrace, std::chrono::milliseconds{1000});
    QTimer::singleShot(grace, this, [this] {
        m_socket->abort();
        dispose();
    });
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState) dispose();
}

void PeerConnection::dispose() {
    close();
    deleteLater();
}

void PeerConnection::stopReceiving() {
    m_muted = true;
    forgetIntake();
}

void PeerConnection::whenWritten(Notice written) {
    if (!written) return;
    m_onWritten.push_back(std::move(written));
    if (m_closed || m_socket->state() != QAbstractSocket::ConnectedState || allWritten())
        tellWritten();
}

void PeerConnection::tellWritten() {
    for (const Notice& written : std::exchange(m_onWritten, {})) written();
}

void PeerConnection::noteFailure() {
    if (m_closed) return;
    if (m_failures.count() > m_limits.failuresPerMinute) drop(DropReason::Failures);
}

void PeerConnection::drop(DropReason reason) {
    if (m_closed) return;
    shut();
    // Told from the event loop: a drop can happen in the middle of a send or a handler.
    QTimer::singleShot(0, this, [this, reason] {
        if (m_muted) return;
        m_muted = true;
        const DropHandler onDrop = m_onDrop;
        const Notice onClosed = m_onClosed;
        QPointer<PeerConnection> self(this);
        if (onDrop) onDrop(reason);
        if (self && onClosed) onClosed();
    });
}

void PeerConnection::enqueue(QByteArray frame) {
    if (m_frameRate.count() > m_limits.framesPerSecond) {
        drop(DropReason::Flood);
        return;
    }
    m_queuedBytes += frame.size();
    m_queue.append(std::move(frame));
}

void PeerConnection::countOverflows() {
    for (int n = m_reader.takeOverflows(); n > 0 && !m_closed; --n) {
        if (m_onOverflow) m_onOverflow();
        noteFailure();
    }
}

void PeerConnection::takeBytes() {
    if (m_muted) {
        m_socket->readAll();  // nothing more is handled: the bytes are read and forgotten
        return;
    }
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        m_lastRead.start();
        for (QByteArray& frame : m_reader.feed(m_socket->read(kReadChunk))) {
            enqueue(std::move(frame));
            if (m_closed) return;
        }
        countOverflows();
        if (m_closed) return;
        if (m_queuedBytes + m_reader.pending().size() > m_limits.unhandledBytes) {
            drop(DropReason::Unhandled);
            return;
        }
    }
    // The last frame may still grow until the stream has been quiet for the quiet gap.
    if (m_reader.pending().isEmpty())
        m_settle.stop();
    else
        m_settle.start(m_quietGap);
}

void PeerConnection::onReadyRead() {
    if (m_closed || m_peerGone) return;
    takeBytes();
    deliver();
}

void PeerConnection::onSettled() {
    if (m_closed || m_muted) return;
    // A handler that ran long may have kept the rest of the frame unread: the stream is quiet
    // only once nothing is left to read and the last byte read is the quiet gap old.
    if (!m_peerGone && m_socket->bytesAvailable() > 0) {
        takeBytes();
        deliver();
        return;
    }
    if (!m_peerGone && socketoptions::MoreToRead(*m_socket)) {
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

void PeerConnection::onDisconnected() {
    if (m_closed || m_peerGone) return;
    m_peerGone = true;
    tellWritten();  // nothing more leaves
    if (m_muted) return;
    if (m_socket->bytesAvailable() > 0) takeBytes();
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
    QTimer::singleShot(0, this, &PeerConnection::deliver);
}

void PeerConnection::onGraceOver() {
    if (!m_closed && !m_muted) finishClose();
}

void PeerConnection::finishClose() {
    m_closed = true;
    forgetIntake();
    m_out.clear();
    const Notice onClosed = m_onClosed;
    if (onClosed) onClosed();
}

void PeerConnection::deliver() {
    QPointer<PeerConnection> self(this);
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        if (m_closed || m_muted || m_queue.isEmpty()) break;
        const QByteArray bytes = m_queue.takeFirst();
        m_queuedBytes -= bytes.size();
        const QString raw = Cp1252::decode(bytes);
        const FrameHandler handler = m_onFrame;  // outlives this object if a handler closes it
        if (handler) handler(raw);
        if (!self) return;
        if (!m_queue.isEmpty() && slice.elapsed() >= kDeliverySliceMs) {
            QTimer::singleShot(0, this, &PeerConnection::deliver);
            return;
        }
    }
    if (m_peerGone && !m_closed && !m_muted) finishClose();
}
