#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QString>
#include <functional>
#include <vector>

#include "netsession.h"
#include "playerreturn.h"
#include "receivedframe.h"
#include "seat.h"
#include "stallwatch.h"
#include "turnrotation.h"
#include "wire/messages.h"

class QTcpServer;
class PeerConnection;

// The hosting copy's side of a network game: the listening server, the connection sockets 1..3
// (socket k carries the player of lobby slot k), registration of joining players, passing
// their messages on to the others, and the turn rotation.
class HostSession : public NetSession {
    Q_OBJECT
public:
    static constexpr int MaxSockets = host::Seat::Count - 1;

    HostSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks, QObject* parent = nullptr);
    ~HostSession() override;

    // Starts listening on `port` (0: any free port); on failure returns false with the
    // system's reason in `reason` and its kind in `error`.
    bool listen(quint16 port, QString* reason, QAbstractSocket::SocketError* error = nullptr);
    // The address listen() binds to: any address unless set (127.0.0.1 keeps the game on this
    // computer).
    void setListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    // Stops listening; connected players stay connected.
    void stopListening();
    // Closes every player's connection at once, without a word to them (hosting that ends
    // before any game has begun).
    void dropAllPlayers();
    bool isListening() const;
    // The port being listened on (0 when not listening).
    quint16 listeningPort() const;

    // The lowest closed socket among 1..3, or 4 when all three are in use.
    qint16 GetNextFreeSocket() const;
    // Whether the connection socket `socketIndex` is connected.
    bool isConnected(int socketIndex) const;
    // Whether the player on socket `socketIndex` has registered with "IAm".
    bool isRegistered(int socketIndex) const;
    // Whether messages for socket `socketIndex` are still on their way (queued, or the pause
    // after the last one still running).
    bool isSending(int socketIndex) const;

    // Queues `text` for socket `socketIndex` with its green trace, the pause after it kept on
    // the wire, and returns at once; nothing when that socket is not connected.
    void SendToSocket(const QString& text, int socketIndex);
    // `text` to every registered player on sockets 1 to 3 but `exceptIndex` (-1 skips none),
    // traced and queued in ascending order; each connection sends it when its own pause is
    // over. A connection that has not said who it is hears nothing.
    void Broadcast(const QString& text, int exceptIndex);
    // A move of the player on `seat` (0: the host) to every other player, `text` being the
    // "Move" as it goes out; while the game runs it is kept in the game record, and a player
    // being brought up to date gets it with the rest of the game instead.
    void BroadcastMove(int seat, qint16 square, const QString& text);
    // A played word of the player on `seat`, as BroadcastMove; `text` is the "MadeWord".
    void BroadcastWord(int seat, const QString& word, qint16 score, const QString& text);
    // "NewPlayer" to socket p for every other registered player not yet announced to p.
    void SendPlayerListTo(int p);

    // 0 while it is the host's turn, else the socket of the joining player who has it.
    qint16 CurrentTurnSlot() const { return m_turn.current(); }
    // The game has started: departures now move the turn on, a player who leaves keeps its
    // seat for coming back under the same name, and any other late "IAm" closes its socket.
    void setGameRunning(bool running) { m_gameRunning = running; }
    // The name of the player who left seat `slot` (1..3) of the running game and may come
    // back to it; empty when the seat is taken or was never left.
    QString vacatedName(int slot) const { return seat(slot).vacatedName; }
    // The host's turn is over: the turn goes to the first connected player (socket 1 while
    // nobody has left); with nobody connected it comes back to the host once the current
    // event has finished.
    void EndOwnTurn();
    // How long a joining player's turn may go with nothing from it before the history says
    // so (milliseconds; two minutes unless set).
    void setStallAfterMs(int ms) { m_stall.setAfterMs(ms); }
    // The host removes the player on socket `socketIndex` (1..3): its connection closes and
    // its seat is vacated as if the connection had dropped (the turn moves on; in a running
    // game it may come back to the seat). False when nobody is connected there.
    bool removePlayer(int socketIndex);
    // The host is leaving: "Leaving" ("SERVER") to every player; `written` runs once the
    // system has taken it for every connection (or they have closed).
    void leave(std::function<void()> written = {});
    // Handles `raw` as if it had arrived on socket `socketIndex` (1..3), whether or not a
    // connection is open there: the receive handlers driven without sockets.
    void handleFrame(int socketIndex, const QString& raw);

protected:
    QString describePeer(PeerConnection* peer) const override;

private:
    using Seat = host::Seat;

    Seat& seat(int index) { return m_seats[static_cast<std::size_t>(index)]; }
    const Seat& seat(int index) const { return m_seats[static_cast<std::size_t>(index)]; }

    // --- connections (hostsession.cpp)
    void onNewConnection();
    void onFrame(int index, PeerConnection* peer, const QString& raw);
    void onClosed(int index, PeerConnection* peer);
    // The socket that carries `peer`, or 0 when none does.
    int indexOf(const PeerConnection* peer) const;
    // Moves the not yet registered connection on socket `from` to socket `to`, swapping it
    // with whatever unregistered connection `to` holds.
    void moveConnection(int from, int to);
    void closeSocket(int index);
    // Traces and queues `text` for each of `targets`, in their order.
    void sendToAll(const QString& text, const std::vector<int>& targets);
    // `text` to every player but the one on `seat`, leaving out players being brought up to
    // date while the game runs.
    void broadcastPlay(const QString& text, int seat);
    // "NewPlayer" for the player on `index` to every socket that has had its "IAm" reply and
    // has not yet heard of that player.
    void announce(int index, const QString& text);
    // --- catch-up (hostcatchup.cpp)
    // The player on `seat` has come back: its connection learns the game so far one message
    // at a time (CatchUp) in the gaps between what else goes to it, with the pause after each
    // and never more than CatchUp::MessagesPerSecond, while every other connection and the
    // game go on; then its turn comes round as before.
    void bringUpToDate(int seat);
    // The catch-up of `seat` on `peer` has sent everything.
    void caughtUp(int seat, const QPointer<PeerConnection>& peer);
    // The turn moves on to the next seated player, or back to the host.
    void advanceTurn();
    // The player on `seat` (0: the host, whose own row counts its turns) has finished a turn:
    // its row counts it, the game record keeps it, and every other player hears it as
    // "CantMakeWord" with that player's name.
    void turnOver(int seat);
    // "YourTurn" to `slot`, unless it is still being brought up to date.
    void handTurnTo(qint16 slot);
    // The host's own turn begins.
    void beginHostTurn();
    // The player on `seat` has sent nothing for the stall time in its turn: the history says
    // so.
    void noteStall(int seat);

    // --- receiving (hostreceive.cpp)
    // Reads the frame once as the message of its keyword and hands it to its handler.
    void dispatch(int index, const wire::ReceivedMessage& frame);
    // The handlers, one per message the host handles.
    void on(int index, const wire::IAm& m, const ReceivedFrame& r);
    void on(int index, const wire::Msg& m, const ReceivedFrame& r);
    void on(int index, const wire::CantMakeWord& m, const ReceivedFrame& r);
    void on(int index, const wire::Leaving& m, const ReceivedFrame& r);
    void on(int index, const wire::Move& m, const ReceivedFrame& r);
    void on(int index, const wire::CounterChange& m, const ReceivedFrame& r);
    void on(int index, const wire::MadeWord& m, const ReceivedFrame& r);
    // The default, for a message the host does not handle: the box with the received data.
    template <class M>
    void on(int, const M&, const ReceivedFrame& r) {
        reportUnknownKeyword(r.frame().raw());
    }
    // Sender check: whether `name` is the registered player of socket `index`; a frame that
    // fails it counts against the connection.
    bool isSender(int index, const QString& name);
    // Whether a "Move" or "MadeWord" from socket `index` comes in its player's turn; a red
    // line `refusal` gives when it does not.
    bool inTurn(int index, const std::function<QString()>& refusal);
    // The player on `index` has left (with "Leaving" or by its connection ending).
    void departure(int index, const QString& leaver);

    // --- registration (hostregistration.cpp)
    void registerPlayer(int index, const wire::IAm& m, const ReceivedFrame& r);
    // Why the "IAm" name `name` on socket `index` cannot be taken (the red line), or empty
    // text when it can.
    QString refusalOf(int index, const QString& name) const;
    // Why the player called `name`, who left a seat of the running game, cannot take it back
    // on socket `index` (it comes from another address than the one it left from), or empty
    // text when it can.
    QString returnRefusalOf(int index, const QString& name) const;
    // Closes `peer` with a red line if it is still on a socket and has not said who it is.
    void closeIfUnnamed(PeerConnection* peer);
    // Refuses the "IAm" on socket `index`: the red line `line`, then the socket closes.
    void refuse(int index, const QString& line);
    // Refuses the "IAm" on socket `index` whose name is longer than a name may be: the red
    // line, a "Msg" that tells the player why, then the socket closes once that is out.
    void refuseLongName(int index, const QString& name);

    QTcpServer* m_listen = nullptr;
    QHostAddress m_listenAddress{QHostAddress::Any};
    host::Seats m_seats{};
    PlayerReturn m_return{m_seats, m_lobby};
    TurnRotation m_turn;
    StallWatch m_stall{[this](int seat) { noteStall(seat); }};
    bool m_gameRunning = false;
};
