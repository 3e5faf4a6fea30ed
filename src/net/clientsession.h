#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "netsession.h"
#include "receivedframe.h"
#include "wire/messages.h"

class PeerConnection;
class QTcpSocket;

// The joining copy's side of a network game: the connection to the host, the answers to it,
// the lobby built from what the host announces, and the turns the host hands over.
class ClientSession : public NetSession {
    Q_OBJECT
public:
    ClientSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                  const NetTuning& tuning = NetTuning::game(), QObject* parent = nullptr);
    ~ClientSession() override;

    // Closes the connection to the host, then connects it to `hostName` (computer name or IP
    // address) on `port`. Its own local port is left to the system.
    void connectToHost(const QString& hostName, quint16 port);
    // Closes the connection to the host and takes over `socket`, connected (or connecting) to
    // the host; null only closes.
    void adoptConnection(QTcpSocket* socket);
    // Whether the connection to the host is open.
    bool isConnected() const;
    // Whether the host has said "Who?" on this connection.
    bool isWelcomed() const { return m_welcomed; }
    // Whether "GameStarted" has arrived.
    bool gameStarted() const { return m_gameStarted; }
    // Whether the host has left (or its connection ended): the game is over.
    bool hostGone() const { return m_hostGone; }

    // Sends `text` to the host with its green trace and returns at once (the next message
    // follows on the next pass of the event loop); nothing when not connected.
    void sendToServer(const QString& text);
    // The sends: each goes to the host with sendToServer.
    void sendMove(qint16 square) override;
    void sendMadeWord(const QString& word, qint16 score) override;
    // "CantMakeWord": the host passes the turn on.
    void sendTurnOver() override;
    void sendToOthers(const QString& text) override { sendToServer(text); }
    // "Leaving" (myPlayerName) to the host; `written` runs once the system has taken it (or the
    // connection has closed).
    void leave(std::function<void()> written) override;
    // Handles `raw` as if the host had sent it: the receive handlers driven without sockets.
    void handleFrame(const QString& raw);

signals:
    // The host has said "Who?": it has answered the join.
    void welcomed();
    // The host closed the connection before taking this player into its game (before its
    // "IAm"); `text` says so for the player. The connection is closed.
    void turnedAway(const QString& text);

protected:
    QString describePeer(PeerConnection* peer) const override;

private:
    void onFrame(PeerConnection* peer, const QString& raw);
    void onClosed(PeerConnection* peer);
    // Hands a frame parsed once to the handler of its kind.
    void dispatch(const ReceivedFrame& frame);
    // The handlers, one per message a joining player handles.
    void on(const wire::GameStarted& m, const ReceivedFrame& r);
    void on(const wire::IAm& m, const ReceivedFrame& r);
    void on(const wire::Who& m, const ReceivedFrame& r);
    void on(const wire::YourTurn& m, const ReceivedFrame& r);
    void on(const wire::Msg& m, const ReceivedFrame& r);
    void on(const wire::Leaving& m, const ReceivedFrame& r);
    void on(const wire::Move& m, const ReceivedFrame& r);
    void on(const wire::CounterChange& m, const ReceivedFrame& r);
    void on(const wire::NewPlayer& m, const ReceivedFrame& r);
    void on(const wire::MadeWord& m, const ReceivedFrame& r);
    void on(const wire::CantMakeWord& m, const ReceivedFrame& r);
    // The default, for a message a joining player does not handle: only its trace line.
    template <class M>
    void on(const M&, const ReceivedFrame&) {}
    // The host has gone: clears row `clearedRow` (none when negative), stops handling what the
    // host sends, tells the player and ends the program once the box is closed.
    void hostGone(int clearedRow);
    void closeConnection();
    // The slot of a named player, or -1 when no slot holds the name.
    int knownSlot(const QString& name) const;

    QPointer<PeerConnection> m_client;
    bool m_welcomed = false;
    // Whether the host's "IAm" has arrived: it has taken this player into its game.
    bool m_taken = false;
    bool m_gameStarted = false;
    bool m_hostGone = false;
    // Whether the host has placed the local counter before the start (a player coming back to
    // a running game, whose turns go on where they stood rather than with the host's).
    bool m_comingBack = false;
    // Whether "YourTurn" came before "GameStarted": the game starts with this player's turn.
    bool m_turnBeforeStart = false;
};
