/*
 * Sends the host's own moves, words and farewell, and takes in what arrives or ends on the
 * players' sockets. A frame goes from onFrame() through handleFrame() and receive() to dispatch(),
 * which picks the handler for its type. For a registered player, a dropped connection, a removal
 * by the host and a "Leaving" message all end in departure(), so seat and turn are treated alike.
 * onFrame() and onClosed() first compare the connection with the seat's, because a seat may have
 * let go of a connection that still reports.
 */
#include "hostsession.h"

#include <QTimer>

#include "netlog.h"
#include "peerconnection.h"

namespace {
const QString kRole = QStringLiteral("Host");
}  // namespace

HostSession::HostSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                         const NetTuning& tuning, QObject* parent)
    : HostRotation(context, lobby, hooks, tuning, parent) {}

// The connections close while the turn rotation still stands.
HostSession::~HostSession() { dropAllPlayers(); }

// ---------------------------------------------------------------- sends

void HostSession::sendMove(qint16 square) {
    broadcastMove(0, square, wire::build(wire::Move{m_context.myPlayerName, square}));
}

void HostSession::sendMadeWord(const QString& word, qint16 score) {
    broadcastWord(0, word, score, wire::build(wire::MadeWord{m_context.myPlayerName, word, score}));
}

void HostSession::sendStartSquare(const QString& name, qint16 square) {
    // This must come before the broadcast: a move is kept in the game record only once the game
    // runs, and a returning player's catch-up needs the start squares.
    setGameRunning(true);  // the lobby has been copied into the rows
    broadcastMove(0, square, wire::build(wire::Move{name, square}));
}

void HostSession::sendGameStarted() {
    setGameRunning(true);
    broadcast(wire::build(wire::GameStarted{}), -1);
}

// ---------------------------------------------------------------- frames

void HostSession::onFrame(int index, PeerConnection* peer, const QString& raw) {
    if (seat(index).connection != peer) return;  // that connection has been closed meanwhile
    // Whatever the player sends counts as a sign of life, even a frame that is refused afterwards.
    m_stall.heardFrom(index);
    handleFrame(index, raw);
}

void HostSession::handleFrame(int socketIndex, const QString& raw) {
    // Socket 0 is the host's own slot and never a source of frames.
    if (socketIndex < 1 || socketIndex > MaxSockets) return;
    receive(raw, wire::Role::Host, kRole,
            [&](const ReceivedFrame& frame) { dispatch(socketIndex, frame); });
}

void HostSession::onClosed(int index, PeerConnection* peer) {
    // While the host is leaving, closing connections are expected and no longer treated as
    // departures.
    if (seat(index).connection != peer || m_leaving) return;
    qCDebug(lcNet) << "host: connection on socket" << index << "closed, registered"
                   << seat(index).registered;
    // An unregistered connection has no name and was never announced, so there is nobody to tell
    // the others about.
    if (seat(index).registered)
        departure(index, m_lobby.slot(index).name);  // gone without "Leaving"
    else
        closeSocket(index);
}

// ---------------------------------------------------------------- leaving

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
    // The watch stops first, so no stall is noted during the farewell. The "Leaving" goes out
    // before closeSends(), which gets the callback for when the sends are done.
    m_stall.stop();
    beginLeaving({seat(1).connection, seat(2).connection, seat(3).connection});
    broadcast(wire::build(wire::Leaving{wire::hostLeavingName()}), -1);
    closeSends({seat(1).connection, seat(2).connection, seat(3).connection}, std::move(written));
}
