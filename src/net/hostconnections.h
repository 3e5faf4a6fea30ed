#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QString>
#include <vector>

#include "netsession.h"
#include "playerreturn.h"
#include "seat.h"
#include "wire/messages.h"

class QTcpServer;
class PeerConnection;

// The hosting copy's connections: the listening server, the connection sockets 1..3 (socket k
// carries the player of lobby slot k) and the sends to their players, one or all, with the
// announcements of who is in the game. Who may take a seat is HostRegistration's, whose turn
// it is HostRotation's, what arrives HostSession's.
class HostConnections : public NetSession {
    Q_OBJECT
public:
    static constexpr int MaxSockets = host::Seat::Count - 1;

    ~HostConnections() override;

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
    qint16 getNextFreeSocket() const;
    // Whether the connection socket `socketIndex` is connected.
    bool isConnected(int socketIndex) const;
    // Whether the player on socket `socketIndex` has registered with "IAm".
    bool isRegistered(int socketIndex) const;
    // Whether messages for socket `socketIndex` are still on their way (queued, or the pause
    // after the last one still running).
    bool isSending(int socketIndex) const;

    // Queues `text` for socket `socketIndex` with its green trace, the pause after it kept on
    // the wire, and returns at once; nothing when that socket is not connected.
    void sendToSocket(const QString& text, int socketIndex);
    // `text` to every registered player on sockets 1 to 3 but `exceptIndex` (-1 skips none),
    // traced and queued in ascending order; each connection sends it when its own pause is
    // over. A connection that has not said who it is hears nothing.
    void broadcast(const QString& text, int exceptIndex);
    // A move of the player on `seat` (0: the host) to every other player, `text` being the
    // "Move" as it goes out; while the game runs it is kept in the game record, and a player
    // being brought up to date gets it with the rest of the game instead.
    void broadcastMove(int seat, qint16 square, const QString& text);
    // A played word of the player on `seat`, as broadcastMove; `text` is the "MadeWord".
    void broadcastWord(int seat, const QString& word, qint16 score, const QString& text);
    // "NewPlayer" to socket p for every other registered player not yet announced to p.
    void sendPlayerListTo(int p);

    // The game has started: departures now move the turn on, a player who leaves keeps its
    // seat for coming back under the same name, and any other late "IAm" closes its socket.
    void setGameRunning(bool running) { m_gameRunning = running; }
    // The name of the player who left seat `slot` (1..3) of the running game and may come
    // back to it; empty when the seat is taken or was never left.
    QString vacatedName(int slot) const { return seat(slot).vacatedName; }

protected:
    using Seat = host::Seat;

    HostConnections(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                    const NetTuning& tuning, QObject* parent);

    QString describePeer(PeerConnection* peer) const override;
    // A frame has arrived on the connection `peer` of socket `index`.
    virtual void onFrame(int index, PeerConnection* peer, const QString& raw) = 0;
    // The connection `peer` of socket `index` has closed.
    virtual void onClosed(int index, PeerConnection* peer) = 0;

    Seat& seat(int index) { return m_seats[static_cast<std::size_t>(index)]; }
    const Seat& seat(int index) const { return m_seats[static_cast<std::size_t>(index)]; }

    // --- connections (hostconnections.cpp)
    void onNewConnection();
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
    // Closes `peer` with a red line if it is still on a socket and has not said who it is.
    void closeIfUnnamed(PeerConnection* peer);
    // Whether a connection has more frames passed on from socket `from` waiting behind its
    // pause than the relay backlog allows.
    bool relaysBackedUp(int from) const;
    // After a frame of `peer` was handled: holds its receiving while what it sent waits.
    void holdWhileBackedUp(PeerConnection* peer);
    // Ends every hold once no connection has more frames waiting than the relay backlog.
    void resumeWhenClear();

    host::Seats m_seats{};
    PlayerReturn m_return{m_seats, m_lobby};
    bool m_gameRunning = false;

private:
    QTcpServer* m_listen = nullptr;
    QHostAddress m_listenAddress{QHostAddress::Any};
    // The socket whose frame is being handled (0: none): what is sent meanwhile is its relay.
    int m_relayFrom = 0;
};
