/*
 * Runs one TCP connection by joining a receiver, a sender and the socket they share, and sees to
 * its end. The connection can end through close(), which tells no one, through drop(), which
 * reports a reason and then the closing, or through the peer, whose remaining frames are handed on
 * before finishClose() reports it. m_closed marks the end of use, while the receiver's muted state
 * also decides whether a pending drop is still reported.
 */
#include "peerconnection.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "socketoptions.h"

PeerConnection::PeerConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent),
      m_socket(socket),
      m_receiver(*socket, {.overflow =
                               [this] {
                                   if (m_onOverflow) m_onOverflow();
                                   noteFailure();
                               },
                           .flood = [this] { drop(DropReason::Flood); },
                           .backlog = [this] { drop(DropReason::Unhandled); },
                           .finished = [this] { finishClose(); }}),
      m_sender(*socket, [this] { drop(DropReason::Unsent); }) {
    // The connection takes ownership, so the socket is deleted with it.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_receiver.read(); });
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerConnection::onDisconnected);
    // A failed connection attempt gives an error but no disconnected signal. When both come, the
    // peerGone() check in onDisconnected() stops the second.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) onDisconnected();
    });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_peerAddress = m_socket->peerAddress();
        socketoptions::apply(*m_socket, m_keepAlive);
        if (m_onConnected) m_onConnected();
    });
    // A socket handed over already connected will not send its connected signal again.
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_peerAddress = m_socket->peerAddress();
        socketoptions::apply(*m_socket, m_keepAlive);
    }
}

// The socket is a child and outlives the members, so its signals are cut before they are
// destroyed.
PeerConnection::~PeerConnection() {
    m_closed = true;
    m_receiver.mute();
    m_sender.close();
    m_socket->disconnect(this);
}

void PeerConnection::setTuning(const NetTuning& tuning) {
    m_limits = tuning.limits;
    m_keepAlive = tuning.keepAlive;
    m_receiver.setTuning(tuning.quietGap, m_limits);
    m_sender.setUnsentLimit(m_limits.unsentBytes);
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        socketoptions::apply(*m_socket, m_keepAlive);
}

bool PeerConnection::isConnected() const {
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool PeerConnection::send(const QString& text, OutgoingQueue::Pause pause, int origin) {
    return m_sender.send(text, pause, origin);
}

void PeerConnection::sendAlongside(OutgoingQueue::Feed feed, OutgoingQueue::Pause pause,
                                   OutgoingQueue::Notice done) {
    m_sender.sendAlongside(std::move(feed), pause, std::move(done));
}

void PeerConnection::flushSends() {
    if (isConnected()) m_sender.flush();
}

// Muting comes before the check because after a drop it still has work to do: it cancels the
// report waiting in the event loop.
void PeerConnection::close() {
    m_receiver.mute();
    if (m_closed) return;
    shut();
}

void PeerConnection::shut() {
    m_closed = true;
    m_receiver.close();
    m_sender.close();
    // Cut before abort(), which would otherwise signal the disconnection back into this object.
    m_socket->disconnect(this);
    m_socket->abort();
    m_sender.tellWritten();  // nothing more leaves
}

void PeerConnection::closeWhenSent() {
    if (m_closed) {
        dispose();
        return;
    }
    m_sender.flush();  // what waits behind a pause goes out before the close
    m_closed = true;
    m_receiver.mute();
    m_receiver.close();
    m_socket->disconnect(this);
    // The wait is at least one second: the default closeGrace of 250 ms becomes 1000 ms.
    m_sender.closeWhenSent(std::max(m_limits.closeGrace, std::chrono::milliseconds{1000}),
                           [this] { dispose(); });
}

void PeerConnection::dispose() {
    close();
    deleteLater();
}

void PeerConnection::stopReceiving() { m_receiver.mute(); }

void PeerConnection::whenWritten(Notice written) { m_sender.whenWritten(std::move(written)); }

void PeerConnection::noteFailure() {
    if (m_closed) return;
    // The limit itself is allowed: at 10, a count of 10 passes and 11 drops the peer.
    if (m_failures.count() > m_limits.failuresPerMinute) drop(DropReason::Failures);
}

void PeerConnection::drop(DropReason reason) {
    if (m_closed) return;
    shut();
    // Told from the event loop: a drop can happen in the middle of a send or a handler.
    QTimer::singleShot(0, this, [this, reason] {
        if (m_receiver.muted()) return;
        m_receiver.mute();
        // Copies, because a handler may delete this connection; `self` then keeps onClosed from
        // being called.
        const DropHandler onDrop = m_onDrop;
        const Notice onClosed = m_onClosed;
        QPointer<PeerConnection> self(this);
        if (onDrop) onDrop(reason);
        if (self && onClosed) onClosed();
    });
}

// m_closed stays false here, until the receiver's finished callback runs finishClose().
void PeerConnection::onDisconnected() {
    if (m_closed || m_receiver.peerGone()) return;
    m_receiver.notePeerGone();
    m_sender.tellWritten();  // nothing more leaves
    m_receiver.takeRest();
}

void PeerConnection::finishClose() {
    m_closed = true;
    m_sender.close();
    const Notice onClosed = m_onClosed;
    if (onClosed) onClosed();
}
