/*
 * Accepts players' connections, gives each a socket and chooses who receives each message. A new
 * connection takes the lowest free socket, is asked who it is, and passes its frames to onFrame();
 * broadcasts leave it out until its seat is marked registered. While a frame is handled,
 * m_relayFrom names its socket, so that messages sent on to several players count as that
 * sender's. When too many of these wait at one connection the sender is no longer read from, and
 * written frames or closed sockets lead to resumeWhenClear(), which lets it go on.
 */
#include "hostconnections.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "netlog.h"
#include "peerconnection.h"

HostConnections::HostConnections(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                                 const NetTuning& tuning, QObject* parent)
    : NetSession(context, lobby, hooks, tuning, parent) {}

HostConnections::~HostConnections() {
    // Done while m_seats and the other members still exist, since closeSocket() uses them.
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostConnections::listen(quint16 port, QString* reason, QAbstractSocket::SocketError* error) {
    stopListening();
    m_listen = new QTcpServer(this);
    connect(m_listen, &QTcpServer::newConnection, this, &HostConnections::onNewConnection);
    if (m_listen->listen(m_listenAddress, port)) return true;
    if (reason) *reason = m_listen->errorString();
    if (error) *error = m_listen->serverError();
    // The reason and error are read before this, as they belong to the server object. With
    // m_listen null again, isListening() is false and a new attempt can follow.
    delete m_listen;
    m_listen = nullptr;
    return false;
}

void HostConnections::stopListening() {
    if (!m_listen) return;
    m_listen->close();
    // Deletion is put off so that a call from inside the server's newConnection signal does not
    // destroy the sender; the null pointer then ends the loop in onNewConnection().
    m_listen->deleteLater();
    m_listen = nullptr;
}

void HostConnections::dropAllPlayers() {
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostConnections::isListening() const { return m_listen && m_listen->isListening(); }

quint16 HostConnections::listeningPort() const {
    return isListening() ? m_listen->serverPort() : 0;
}

qint16 HostConnections::getNextFreeSocket() const {
    for (int i = 1; i <= MaxSockets; ++i)
        if (!seat(i).connection) return static_cast<qint16>(i);
    // One past the last socket means full; onNewConnection() tests for it.
    return MaxSockets + 1;
}

bool HostConnections::isConnected(int socketIndex) const {
    return socketIndex >= 1 && socketIndex <= MaxSockets && seat(socketIndex).connected();
}

bool HostConnections::isSending(int socketIndex) const {
    return isConnected(socketIndex) && seat(socketIndex).connection->sending();
}

bool HostConnections::isRegistered(int socketIndex) const {
    return isConnected(socketIndex) && seat(socketIndex).registered;
}

// ---------------------------------------------------------------- sending

void HostConnections::sendToSocket(const QString& text, int socketIndex) {
    if (!isConnected(socketIndex)) return;
    sendTraced(seat(socketIndex).connection, text, m_tuning.sendPause);
}

// Passes the socket whose frame is being handled as the source of the text, or -1 outside such
// handling. relaysBackedUp() counts by this source; sendToSocket() names none.
void HostConnections::sendToAll(const QString& text, const std::vector<int>& targets) {
    for (int i : targets)
        if (isConnected(i))
            sendTraced(seat(i).connection, text, m_tuning.sendPause, m_relayFrom > 0 ? m_relayFrom : -1);
}

void HostConnections::broadcast(const QString& text, int exceptIndex) {
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != exceptIndex && seat(i).registered) targets.push_back(i);
    sendToAll(text, targets);
}

void HostConnections::broadcastPlay(const QString& text, int from) {
    // Players being brought up to date get the move or word with the rest of the game.
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != from && seat(i).registered && !(m_gameRunning && seat(i).catchingUp))
            targets.push_back(i);
    sendToAll(text, targets);
}

void HostConnections::broadcastMove(int from, qint16 square, const QString& text) {
    // Uses the same m_gameRunning test that lets broadcastPlay() leave out a seat, so the move
    // that seat is not sent is in the record.
    if (m_gameRunning) m_return.record().noteMove(from, square);
    broadcastPlay(text, from);
}

void HostConnections::broadcastWord(int from, const QString& word, qint16 score,
                                    const QString& text) {
    if (m_gameRunning) m_return.record().noteWord(from, word, score);
    broadcastPlay(text, from);
}

void HostConnections::announce(int index, const QString& text) {
    std::vector<int> targets;
    for (int s = 1; s <= MaxSockets; ++s) {
        Seat& other = seat(s);
        // Seats without their reply are left to sendPlayerListTo(), which checks and sets the same
        // announced marks, so a player is not named twice to one seat.
        if (s == index || !isConnected(s) || !other.replied || other.announced[index]) continue;
        other.announced[index] = true;
        targets.push_back(s);
    }
    sendToAll(text, targets);
}

void HostConnections::sendPlayerListTo(int p) {
    for (int i = 1; i <= MaxSockets; ++i) {
        // A registration may already have announced that player to p.
        if (i == p || !isRegistered(i) || seat(p).announced[i]) continue;
        seat(p).announced[i] = true;
        const Lobby::Slot& slot = m_lobby.slot(i);
        sendToSocket(wire::build(wire::NewPlayer{slot.name, slot.colour}), p);
    }
}

// ---------------------------------------------------------------- connections

void HostConnections::closeIfUnnamed(PeerConnection* peer) {
    const int index = indexOf(peer);
    // The timer behind this call is not stopped when a player registers, so this test is what
    // spares a named player. Index 0 means the connection has already left its seat.
    if (index == 0 || seat(index).registered || m_leaving) return;
    addHistory(tr("The connection on socket %1 did not say who it is within %2 "
                  "seconds and is closed.")
                   .arg(index)
                   .arg(std::chrono::duration<double>(peer->limits().introduction).count()),
               ErrorColour);
    closeSocket(index);
}

// Also works on an empty seat, where it only resets the marks. The catchingUp flag and the vacated
// name are left alone.
void HostConnections::closeSocket(int index) {
    Seat& s = seat(index);
    if (PeerConnection* peer = s.connection) peer->dispose();
    s.connection = nullptr;
    s.registered = false;
    s.replied = false;
    s.announced.reset();
    // The marks are cleared in both directions. Closing socket 2 empties what 2 has heard and
    // removes 2 from what the others have heard, so the next player on socket 2 is announced to
    // them afresh.
    for (Seat& other : m_seats) other.announced[index] = false;
    resumeWhenClear();  // what waited for that connection no longer counts
}

bool HostConnections::relaysBackedUp(int from) const {
    for (int i = 1; i <= MaxSockets; ++i) {
        const PeerConnection* peer = seat(i).connection;
        // Judged for each connection by itself, not as a sum: with a backlog of 4, four frames
        // waiting at each of two connections hold nobody, while a fifth at either does.
        if (peer && peer->isConnected() && peer->waitingFrom(from) > m_tuning.relayBacklog)
            return true;
    }
    return false;
}

void HostConnections::holdWhileBackedUp(PeerConnection* peer) {
    // The index is 0 if handling the frame closed the connection. It is tested first, so peer is
    // not used in that case.
    const int index = indexOf(peer);
    if (index != 0 && peer->isConnected() && relaysBackedUp(index)) peer->holdReceiving();
}

void HostConnections::resumeWhenClear() {
    // Held players wait until nothing else waits either: one who sends without pause gets only
    // the room the others leave, so their lines never queue behind his.
    for (int i = 1; i <= MaxSockets; ++i) {
        const PeerConnection* peer = seat(i).connection;
        // Counts all waiting frames, whoever caused them, while a hold looks only at the sender's
        // own. Connections that have dropped are passed over, so their queues cannot keep others
        // held.
        if (peer && peer->isConnected() && peer->waitingFrames() > m_tuning.relayBacklog) return;
    }
    for (int i = 1; i <= MaxSockets; ++i)
        if (PeerConnection* peer = seat(i).connection; peer && peer->receivingHeld())
            peer->resumeReceiving();
}

void HostConnections::onNewConnection() {
    // One signal may stand for several waiting connections, hence the loop. m_listen is tested on
    // each pass because listening may stop in between.
    while (m_listen && m_listen->hasPendingConnections()) {
        QTcpSocket* socket = m_listen->nextPendingConnection();
        const int k = getNextFreeSocket();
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
        attach(peer, [this, peer](const QString& raw) {
            // Looked up for each frame, so moveConnection() need not attach the handlers again.
            const int index = indexOf(peer);
            // The former value is put back afterwards instead of 0, so a frame handled inside the
            // handling of another leaves the outer sender in place.
            const int outer = std::exchange(m_relayFrom, index);
            onFrame(index, peer, raw);
            m_relayFrom = outer;
            holdWhileBackedUp(peer);
        });
        peer->setFrameWrittenHandler([this] { resumeWhenClear(); });
        peer->setClosedHandler([this, peer] { onClosed(indexOf(peer), peer); });
        // With peer as the context object the timer is dropped when the connection is destroyed,
        // and the call never gets a dangling pointer.
        QTimer::singleShot(peer->limits().introduction, peer,
                           [this, peer] { closeIfUnnamed(peer); });
        // Sent last, when the handlers that receive the answer and the closing are in place.
        sendToSocket(wire::build(wire::Who{}), k);
    }
}

void HostConnections::moveConnection(int from, int to) {
    if (from == to) return;
    qCDebug(lcNet) << "host: connection moves from socket" << from << "to socket" << to;
    // A swap, so that an unregistered connection already on the target socket keeps a place. If
    // the target was empty, the old socket becomes free.
    std::swap(seat(from).connection, seat(to).connection);
    // Neither connection has registered: nothing else is kept for either socket yet.
    seat(from).registered = seat(to).registered = false;
    seat(from).replied = seat(to).replied = false;
}

int HostConnections::indexOf(const PeerConnection* peer) const {
    // Empty seats hold a null connection, so without the test of peer a null argument would match
    // the first empty seat.
    for (int i = 1; i <= MaxSockets; ++i)
        if (peer && seat(i).connection == peer) return i;
    return 0;
}

QString HostConnections::describePeer(PeerConnection* peer) const {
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
