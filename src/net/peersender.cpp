/*
 * Checks outgoing frames against a byte limit, queues them and writes them on the socket. send()
 * encodes a frame and pushes it to m_out, which calls back into writeOut() for the write itself.
 * Once m_closed is set, writeOut() does nothing, so frames still queued at that point never reach
 * the socket.
 */
#include "peersender.h"

#include <QTcpSocket>
#include <QTimer>

#include "messagewriter.h"
#include "nettuning.h"

PeerSender::PeerSender(QTcpSocket& socket, Notice overLimit, QObject* parent)
    : QObject(parent),
      m_socket(socket),
      m_onOverLimit(std::move(overLimit)),
      m_out([this](const QByteArray& bytes) { writeOut(bytes); }),
      m_unsentLimit(PeerLimits{}.unsentBytes) {
    connect(&m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (allWritten()) tellWritten();
    });
}

bool PeerSender::isOpen() const {
    return !m_closed && m_socket.state() == QAbstractSocket::ConnectedState;
}

bool PeerSender::send(const QString& text, OutgoingQueue::Pause pause, int origin) {
    if (!isOpen()) return false;
    QByteArray bytes = messagewriter::encodeFrame(text);
    // Counts the new frame too: with a limit of 1000, 600 bytes in the socket and 300 queued, 100
    // more fit and 101 do not. The result is then still true, meaning only that the connection was
    // open.
    if (m_socket.bytesToWrite() + m_out.waitingBytes() + bytes.size() > m_unsentLimit) {
        m_onOverLimit();
        return true;
    }
    m_out.push(std::move(bytes), pause, origin);
    return true;
}

void PeerSender::sendAlongside(OutgoingQueue::Feed feed, OutgoingQueue::Pause pause,
                               OutgoingQueue::Notice done) {
    if (!isOpen()) return;
    m_out.setFeed(std::move(feed), pause, std::move(done));
}

void PeerSender::flush() { m_out.flush(); }

void PeerSender::writeOut(const QByteArray& bytes) {
    if (!isOpen()) return;
    m_socket.write(bytes);
    m_socket.flush();
    if (m_socket.bytesToWrite() + m_out.waitingBytes() > m_unsentLimit) {
        m_onOverLimit();
        return;
    }
    if (m_onFrameWritten) m_onFrameWritten();
    if (!m_onWritten.empty() && allWritten()) tellWritten();
}

bool PeerSender::allWritten() const {
    return m_out.waitingFrames() == 0 && !m_out.feeding() && m_socket.bytesToWrite() == 0;
}

void PeerSender::whenWritten(Notice written) {
    if (!written) return;
    m_onWritten.push_back(std::move(written));
    // Without a connection no bytesWritten signal would come, so the callback runs now.
    if (m_closed || m_socket.state() != QAbstractSocket::ConnectedState || allWritten())
        tellWritten();
}

void PeerSender::tellWritten() {
    // The list is emptied first, so a callback may register another without disturbing this loop.
    for (const Notice& written : std::exchange(m_onWritten, {})) written();
}

void PeerSender::close() {
    m_closed = true;
    m_out.clear();
    m_socket.disconnect(this);
}

void PeerSender::closeWhenSent(std::chrono::milliseconds grace, Notice closed) {
    m_closed = true;
    m_socket.disconnect(this);
    // Both this signal and the timer can call `closed`, so it must bear repeated calls.
    connect(&m_socket, &QTcpSocket::disconnected, this, closed);
    // A peer that reads nothing more does not hold the connection open.
    QTimer::singleShot(grace, this, [this, closed] {
        m_socket.abort();
        closed();
    });
    m_socket.disconnectFromHost();
    // A socket that was already unconnected emits no disconnected signal.
    if (m_socket.state() == QAbstractSocket::UnconnectedState) closed();
}
