#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <array>
#include <bitset>
#include <vector>

#include "gamerecord.h"
#include "netsession.h"

class QTcpServer;
class PeerConnection;

// The hosting copy's side of a network game: wskListen, the connection sockets wskServer(1..3)
// (socket k carries the player of lobby slot k), registration of joining players, passing
// their messages on to the others, and the turn rotation.
class HostSession : public NetSession {
    Q_OBJECT
public:
    static constexpr int MaxSockets = 3;
    // The most messages a second a catch-up sends: half of what a joining copy takes from
    // the host (PeerLimits), the rest left for the game going on meanwhile.
    static constexpr int CatchUpPerSecond = 100;

    HostSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks, QObject* parent = nullptr);
    ~HostSession() override;

    // Starts listening on `port` (0: any free port); on failure returns false with the
    // system's reason in `reason` and its kind in `error`.
    bool listen(quint16 port, QString* reason,
                QAbstractSocket::SocketError* error = nullptr);
    // The address listen() binds to: any address unless set (127.0.0.1 keeps the game on this
    // computer).
    void setListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    // Stops listening; connected players stay connected.
    void stopListening();
    bool isListening() const;
    // The port being listened on (0 when not listening).
    quint16 listeningPort() const;

    // The lowest closed socket among 1..3, or 4 when all three are in use.
    qint16 GetNextFreeSocket() const;
    // Whether wskServer(socketIndex) is connected.
    bool isConnected(int socketIndex) const;
    // Whether the player on socket `socketIndex` has registered with "IAm".
    bool isRegistered(int socketIndex) const;

    // Sends `text` to socket `socketIndex` with its green trace and the pause; nothing when
    // that socket is not connected.
    void SendToSocket(const QString& text, int socketIndex);
    // `text` to every connected socket from 1 to 3 but `exceptIndex` (-1 skips none): all are
    // traced and written first, in ascending order, then the pause runs once per socket sent to,
    // so a broadcast started during the pause reaches every player after this one.
    void Broadcast(const QString& text, int exceptIndex);
    // "NewPlayer" to socket p for every other registered player not yet announced to p.
    void SendPlayerListTo(int p);

    // 0 while it is the host's turn, else the socket of the joining player who has it.
    qint16 CurrentTurnSlot() const { return m_currentTurnSlot; }
    // The game has started: departures now move the turn on, a player who leaves keeps its
    // seat for coming back under the same name, and any other late "IAm" closes its socket.
    void setGameRunning(bool running) { m_gameRunning = running; }
    // The name of the player who left seat `slot` (1..3) of the running game and may come
    // back to it; empty when the seat is taken or was never left.
    QString vacatedName(int slot) const { return m_vacated[static_cast<std::size_t>(slot)]; }
    // The host's turn is over: the turn goes to the first connected player (socket 1 while
    // nobody has left); with nobody connected it comes back to the host once the current
    // event has finished.
    void EndOwnTurn();
    // Whether the turn-number box holds the host each time the turn passes from one joining
    // player to the next (on unless every other player is a computer on this machine).
    void setTurnNumberBox(bool shown) { m_turnNumberBox = shown; }
    // The host is leaving: "Leaving" ("SERVER") to every player.
    void leave();
    // Handles `raw` as if it had arrived on socket `socketIndex` (1..3), whether or not a
    // connection is open there: the receive handlers driven without sockets.
    void handleFrame(int socketIndex, const QString& raw);

protected:
    QString describePeer(PeerConnection* peer) const override;

private:
    void onNewConnection();
    void onFrame(int index, PeerConnection* peer, const QString& raw);
    void onClosed(int index, PeerConnection* peer);
    void dispatch(int index, const wire::ReceivedMessage& message);
    void registerPlayer(int index, const wire::ReceivedMessage& message);
    // Why the "IAm" name `name` on socket `index` cannot be taken (the red line), or empty
    // text when it can.
    QString refusalOf(int index, const QString& name) const;
    // Refuses the "IAm" on socket `index`: the red line `line`, then the socket closes.
    void refuse(int index, const QString& line);
    // The seat of the running game that `name` left, or 0 when there is none.
    int vacatedSeatOf(const QString& name) const;
    // Moves the not yet registered connection on socket `from` to socket `to`, swapping it
    // with whatever unregistered connection `to` holds.
    void moveConnection(int from, int to);
    // The player on `seat` has come back: it learns the game so far, one message at a time
    // with the pause after each and never faster than CatchUpPerSecond, the moves and words
    // played meanwhile included; then its turn comes round as before (hostcatchup.cpp).
    void bringUpToDate(int seat);
    // One message of the catch-up of `seat` to `peer`, then its pause; false once the catch-up
    // cannot go on (the connection has gone or been replaced, or the host is leaving).
    bool sendCatchUp(int seat, const QPointer<PeerConnection>& peer, const QString& text);
    // The moves and words of the game that the catch-up of `seat` has not yet sent to `peer`:
    // words from `sentWords` on, and every counter not on the square in `shown`; false as
    // sendCatchUp.
    bool sendNews(int seat, const QPointer<PeerConnection>& peer, std::size_t& sentWords,
                  std::array<qint16, MaxSockets + 1>& shown);
    // The name that seat `seat` goes by in the game (its present or its departed player).
    QString seatName(int seat) const;
    // The socket that carries `peer`, or 0 when none does.
    int indexOf(const PeerConnection* peer) const;
    // Whether a "Move" or "MadeWord" from socket `index` comes in its player's turn; a red
    // line refusing `what` from `name` when it does not.
    bool inTurn(int index, const QString& name, const QString& what);
    // Keeps the moves and words of the running game that a broadcast carries, from `seat`;
    // returns whether `text` is such a move or word.
    bool note(const QString& text, int seat);
    // "NewPlayer" for the player on `index` to every socket that has had its "IAm" reply and
    // has not yet heard of that player.
    void announce(int index, const QString& text);
    // Traces and writes `text` to each of `targets`, then pauses once per socket sent to.
    void sendToAll(const QString& text, const std::vector<int>& targets);
    void departure(int index, const QString& leaver);
    int nextTurnSlot(int from) const;
    void advanceTurn();
    void closeSocket(int index);

    QTcpServer* m_listen = nullptr;
    QHostAddress m_listenAddress{QHostAddress::Any};
    std::array<QPointer<PeerConnection>, MaxSockets + 1> m_server{};
    std::array<bool, MaxSockets + 1> m_registered{};
    // Whether the host's "IAm" reply has gone out on the socket.
    std::array<bool, MaxSockets + 1> m_replied{};
    // Sockets of players coming back who have not yet been sent the game so far.
    std::array<bool, MaxSockets + 1> m_catchingUp{};
    // For each socket, the sockets whose players it has been sent a "NewPlayer" for.
    std::array<std::bitset<MaxSockets + 1>, MaxSockets + 1> m_announced{};
    // Names of the players who left seats of the running game, until they come back.
    std::array<QString, MaxSockets + 1> m_vacated{};
    GameRecord m_record;
    qint16 m_currentTurnSlot = 0;
    bool m_gameRunning = false;
    bool m_turnNumberBox = true;
};
