#include "hostsession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "netlog.h"
#include "peerconnection.h"

HostSession::HostSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks, QObject* parent)
    : NetSession(context, lobby, hooks, parent) {}

HostSession::~HostSession() {
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostSession::listen(quint16 port, QString* reason, QAbstractSocket::SocketError* error) {
    stopListening();
    m_listen = new QTcpServer(this);
    connect(m_listen, &QTcpServer::newConnection, this, &HostSession::onNewConnection);
    if (m_listen->listen(m_listenAddress, port)) return true;
    if (reason) *reason = m_listen->errorString();
    if (error) *error = m_listen->serverError();
    delete m_listen;
    m_listen = nullptr;
    return false;
}

void HostSession::stopListening() {
    if (!m_listen) return;
    m_listen->close();
    m_listen->deleteLater();
    m_listen = nullptr;
}

void HostSession::dropAllPlayers() {
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostSession::isListening() const { return m_listen && m_listen->isListening(); }

quint16 HostSession::listeningPort() const { return isListening() ? m_listen->serverPort() : 0; }

qint16 HostSession::GetNextFreeSocket() const {
    for (int i = 1; i <= MaxSockets; ++i)
        if (!seat(i).connection) return static_cast<qint16>(i);
    return MaxSockets + 1;
}

bool HostSession::isConnected(int socketIndex) const {
    return socketIndex >= 1 && socketIndex <= MaxSockets && seat(socketIndex).connected();
}

bool HostSession::isSending(int socketIndex) const {
    return isConnected(socketIndex) && seat(socketIndex).connection->sending();
}

bool HostSession::isRegistered(int socketIndex) const {
    return isConnected(socketIndex) && seat(socketIndex).registered;
}

// ---------------------------------------------------------------- sending

void HostSession::SendToSocket(const QString& text, int socketIndex) {
    if (!isConnected(socketIndex)) return;
    sendTraced(seat(socketIndex).connection, text, m_sendPause);
}

void HostSession::sendToAll(const QString& text, const std::vector<int>& targets) {
    for (int i : targets)
        if (isConnected(i)) sendTraced(seat(i).connection, text, m_sendPause);
}

void HostSession::Broadcast(const QString& text, int exceptIndex) {
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != exceptIndex && seat(i).registered) targets.push_back(i);
    sendToAll(text, targets);
}

void HostSession::broadcastPlay(const QString& text, int from) {
    // Players being brought up to date get the move or word with the rest of the game.
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != from && seat(i).registered && !(m_gameRunning && seat(i).catchingUp))
            targets.push_back(i);
    sendToAll(text, targets);
}

void HostSession::BroadcastMove(int from, qint16 square, const QString& text) {
    if (m_gameRunning) m_return.record().noteMove(from, square);
    broadcastPlay(text, from);
}

void HostSession::BroadcastWord(int from, const QString& word, qint16 score, const QString& text) {
    if (m_gameRunning) m_return.record().noteWord(from, word, score);
    broadcastPlay(text, from);
}

void HostSession::announce(int index, const QString& text) {
    std::vector<int> targets;
    for (int s = 1; s <= MaxSockets; ++s) {
        Seat& other = seat(s);
        if (s == index || !isConnected(s) || !other.replied || other.announced[index]) continue;
        other.announced[index] = true;
        targets.push_back(s);
    }
    sendToAll(text, targets);
}

void HostSession::SendPlayerListTo(int p) {
    for (int i = 1; i <= MaxSockets; ++i) {
        // A registration may already have announced that player to p.
        if (i == p || !isRegistered(i) || seat(p).announced[i]) continue;
        seat(p).announced[i] = true;
        const Lobby::Slot& slot = m_lobby.slot(i);
        SendToSocket(wire::Build(wire::NewPlayer{slot.name, slot.colour}), p);
    }
}

// ---------------------------------------------------------------- connections

void HostSession::closeSocket(int index) {
    Seat& s = seat(index);
    if (PeerConnection* peer = s.connection) peer->dispose();
    s.connection = nullptr;
    s.registered = false;
    s.replied = false;
    s.announced.reset();
    for (Seat& other : m_seats) other.announced[index] = false;
}

void HostSession::onNewConnection() {
    while (m_listen && m_listen->hasPendingConnections()) {
        QTcpSocket* socket = m_listen->nextPendingConnection();
        const int k = GetNextFreeSocket();
        if (k > MaxSockets) {  // three players already: refused at once
            qCDebug(lcNet) << "host: refused a fourth connection from"
                           << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        qCDebug(lcNet) << "host: connection from" << socket->peerAddress().toString() << "on socket"
                       << k;
        auto* peer = new PeerConnection(socket, this);
        Seat& s = seat(k);
        s.connection = peer;
        s.registered = false;
        s.catchingUp = false;
        // A connection may move to the seat of a player coming back: its socket is looked up.
        attach(peer, [this, peer](const QString& raw) { onFrame(indexOf(peer), peer, raw); });
        peer->setClosedHandler([this, peer] { onClosed(indexOf(peer), peer); });
        QTimer::singleShot(peer->limits().introductionMs, peer,
                           [this, peer] { closeIfUnnamed(peer); });
        SendToSocket(wire::Build(wire::Who{}), k);
    }
}

void HostSession::onFrame(int index, PeerConnection* peer, const QString& raw) {
    if (seat(index).connection != peer) return;  // that connection has been closed meanwhile
    m_stall.heardFrom(index);
    receive(raw, [&](const wire::ReceivedMessage& message) { dispatch(index, message); });
}

void HostSession::handleFrame(int socketIndex, const QString& raw) {
    if (socketIndex < 1 || socketIndex > MaxSockets) return;
    receive(raw, [&](const wire::ReceivedMessage& message) { dispatch(socketIndex, message); });
}

void HostSession::onClosed(int index, PeerConnection* peer) {
    if (seat(index).connection != peer || m_leaving) return;
    qCDebug(lcNet) << "host: connection on socket" << index << "closed, registered"
                   << seat(index).registered;
    if (seat(index).registered)
        departure(index, m_lobby.slot(index).name);  // gone without "Leaving"
    else
        closeSocket(index);
}

void HostSession::moveConnection(int from, int to) {
    if (from == to) return;
    qCDebug(lcNet) << "host: connection moves from socket" << from << "to socket" << to;
    std::swap(seat(from).connection, seat(to).connection);
    // Neither connection has registered: nothing else is kept for either socket yet.
    seat(from).registered = seat(to).registered = false;
    seat(from).replied = seat(to).replied = false;
}

int HostSession::indexOf(const PeerConnection* peer) const {
    for (int i = 1; i <= MaxSockets; ++i)
        if (peer && seat(i).connection == peer) return i;
    return 0;
}

QString HostSession::describePeer(PeerConnection* peer) const {
    for (int i = 1; i <= MaxSockets; ++i) {
        if (seat(i).connection != peer) continue;
        //: Who sent or gets the messages, in a red line about a connection.
        if (!seat(i).registered) return tr("socket %1").arg(i);
        //: %1 is a player's name; who sent or gets the messages, in a red line.
        return tr("%1 on socket %2").arg(m_lobby.slot(i).name, QString::number(i));
    }
    //: Who sent or gets the messages, in a red line about a connection.
    return tr("a closed connection");
}

// ---------------------------------------------------------------- turns and leaving

void HostSession::beginHostTurn() { hooks().TurnTo(0); }

void HostSession::advanceTurn() {
    const qint16 slot = m_turn.advance(m_seats);
    m_stall.turnTo(slot);
    qCDebug(lcNet) << "host: the turn moves on to socket" << slot;
    if (slot == 0) {
        beginHostTurn();
        return;
    }
    hooks().TurnTo(slot);
    handTurnTo(slot);
}

void HostSession::handTurnTo(qint16 slot) {
    if (m_leaving || !m_turn.holds(slot)) return;
    // A player being brought up to date gets its turn after the game so far.
    if (!seat(slot).catchingUp) SendToSocket(wire::Build(wire::YourTurn{}), slot);
}

void HostSession::turnOver(int from) {
    if (from > 0) hooks().TurnFinished(from);
    if (!m_gameRunning) return;
    m_return.record().noteTurn(from);
    broadcastPlay(wire::Build(wire::CantMakeWord{m_lobby.slot(from).name}), from);
}

void HostSession::EndOwnTurn() {
    turnOver(0);
    const qint16 slot = m_turn.passFromHost(m_seats);
    m_stall.turnTo(slot);
    qCDebug(lcNet) << "host: its turn is over; socket" << slot << "has the turn";
    if (slot != 0) {
        hooks().TurnTo(slot);
        if (!seat(slot).catchingUp) SendToSocket(wire::Build(wire::YourTurn{}), slot);
        return;
    }
    // Nobody to hand the turn to: it comes back once the ending turn has finished.
    QTimer::singleShot(0, this, [this] {
        if (m_turn.holds(0)) beginHostTurn();
    });
}

void HostSession::noteStall(int index) {
    if (m_leaving || !m_gameRunning || !m_turn.holds(index) || !isRegistered(index)) return;
    const int ms = m_stall.afterMs();
    const QString name = m_lobby.slot(index).name;
    const QString minutes = QStringLiteral("%1").arg(ms / 60000.0);
    const QString seconds = QStringLiteral("%1").arg(ms / 1000.0);
    status(ms >= 60000 ? tr("%1 has sent nothing for %2 minutes in their turn. You can remove "
                            "them with Game > Remove Player; they can come back by joining again.")
                             .arg(name, minutes)
                       : tr("%1 has sent nothing for %2 seconds in their turn. You can remove "
                            "them with Game > Remove Player; they can come back by joining again.")
                             .arg(name, seconds));
}

bool HostSession::removePlayer(int index) {
    if (index < 1 || index > MaxSockets || !seat(index).connection) return false;
    qCDebug(lcNet) << "host: removes the player on socket" << index;
    if (!seat(index).registered) {
        closeSocket(index);
        return true;
    }
    // As if the connection had dropped: the seat is vacated and the turn moves on.
    departure(index, m_lobby.slot(index).name);
    return true;
}

void HostSession::leave(std::function<void()> written) {
    m_stall.stop();
    beginLeaving({seat(1).connection, seat(2).connection, seat(3).connection});
    Broadcast(wire::Build(wire::Leaving{wire::HostLeavingName()}), -1);
    closeSends({seat(1).connection, seat(2).connection, seat(3).connection}, std::move(written));
}
