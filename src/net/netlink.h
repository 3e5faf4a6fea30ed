#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "netgamehooks.h"
#include "netsession.h"
#include "netsettings.h"
#include "nettuning.h"
#include "peerconnection.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"

class HostSession;
class ClientSession;
class JoinDialer;

// The game's connection to the other copies. Every send goes through here to the session of
// the local role (the host's or the joining player's, whichever the player chose); nothing
// leaves the program while the context's NetworkRole is single player. It holds the
// connection settings and reaches the game session through the hooks.
class NetLink : public QObject {
    Q_OBJECT
public:
    // A link with a lobby of its own (setLobby() may replace it before host() or join()).
    explicit NetLink(GameContext& context, QObject* parent = nullptr);
    // A link whose sessions use `lobby`, which must outlive the link.
    NetLink(GameContext& context, Lobby& lobby, QObject* parent = nullptr);
    ~NetLink() override;

    // The copy the network reaches (its game session): every notification and history line
    // of the link and its sessions goes there; while unset they go nowhere. Not owned.
    void setHooks(NetGameHooks* hooks);
    // The lobby the sessions use (null: the link's own). Not owned. Only before host() or
    // join(): a running session keeps the lobby it started with, so a later call changes
    // nothing and returns false.
    bool setLobby(Lobby* lobby);
    // The lobby the sessions use.
    Lobby& lobby() { return *m_lobby; }

    // The TCP port to listen on and connect to: the override when set, else the Port setting
    // of section [Network] in Settings.ini, else 101.
    quint16 port() const;
    // Replaces the configured port (0 hosts on any free port); nullopt goes back to the setting.
    void setPortOverride(std::optional<quint16> port) { m_portOverride = port; }
    std::optional<quint16> portOverride() const { return m_portOverride; }
    // Hosting listens on this computer's loopback address 127.0.0.1 only (true) or on every
    // address (false, the default). Only before host().
    void setLoopbackOnly(bool loopbackOnly) { m_loopbackOnly = loopbackOnly; }
    bool loopbackOnly() const { return m_loopbackOnly; }
    // The ports used when none is set (tests choose free ones).
    void setDefaultPorts(netsettings::DefaultPorts ports) { m_defaultPorts = ports; }
    // Replaces the step that listens on one port (tests refuse a port with it).
    void setListenStep(netsettings::ListenStep step) { m_listenStep = std::move(step); }
    // The real listen step: listens on `port` with the host session, naming why it could not.
    netsettings::ListenResult listenOn(quint16 port);
    // The connection settings of every session and connection (send pause, quiet gap,
    // limits, keepalive, the stall and welcome waits): read where they apply, so a change
    // reaches the next send, the next connection made and the next wait started.
    NetTuning& tuning() { return m_tuning; }
    const NetTuning& tuning() const { return m_tuning; }

    // Host: removes the player of lobby slot `slot` (1..3) as if its connection had dropped.
    // False when this copy is not hosting or nobody is connected there.
    bool removePlayer(int slot);
    // Click to host a game: listens on the set port, or on 101 and, when this user may not
    // listen there, on 10101. On failure shows a message box naming the port, the reason and
    // the setting, puts that text in `error` and returns false.
    bool host(QString* error = nullptr);
    // The port the host listens on (0 when not listening).
    quint16 listeningPort() const;
    // For a host on another port than 101: "Hosting on port N: give the others ADDRESS:N" and
    // the computer name; empty otherwise.
    QString hostingNote() const { return m_hostingNote; }
    // Stops listening (Joining Player chosen); players stay connected.
    void stopListening();
    // Hosting ends before any game has begun: listening stops and every connection closes
    // without a word to the players. host() may start again later.
    void stopHosting();
    // Click to join a hosted game: reads `hostName` as ADDRESS or ADDRESS:PORT, closes the
    // connection to the host and connects it to the typed port, else the set port, else 101
    // and then 10101.
    // A bad address, a failed connection, a host that turns the player away and a host that
    // has not said "Who?" within the welcome wait end the attempt (nothing stays open) and
    // reach the hooks' reportJoinFailure with a text naming address and port.
    void join(const QString& hostName);

    // "Move": the local counter now stands on `square`.
    void sendMove(qint16 square);
    // "MadeWord": the local player played `word` for `score` points.
    void sendMadeWord(const QString& word, qint16 score);
    // Passes the turn on at the end of a local turn ("YourTurn" to socket 1 at the host,
    // "CantMakeWord" from a joining player), once the turn's end has been shown: a host alone
    // begins its next turn within this call.
    void sendTurnOver();
    // "Msg": a chat line in the local chat colour (the send step only; the local history line
    // and emptying the text box are the window's).
    void sendChat(const QString& text);
    // "CounterChange": the local counter colour changed to `colour` (1..6).
    void sendCounterChange(const QString& name, qint16 colour);
    // "Leaving": the local main window is closing. `written` runs once the system has taken
    // the notice for every connection, or at the latest after LeavingWrittenMs; at once in a
    // single-player game.
    void sendLeaving(std::function<void()> written = {});
    // The longest the leave procedure waits for its notice to be taken (milliseconds).
    static constexpr int LeavingWrittenMs = 3000;
    // Host, Start Game: "Move" with the host's lobby name and its starting square; from now on
    // the game runs and a player who has not yet said who it is can no longer join.
    void sendStartSquare(const QString& name, qint16 square);
    // Host, Start Game: "GameStarted" to every player; from now on departures move the turn.
    void sendGameStarted();

    // The host's session, created by host(); null before.
    HostSession* hostSession() const { return m_host.get(); }
    // The joining player's session, created by join(); null before.
    ClientSession* clientSession() const { return m_client.get(); }

private:
    void showMessageBox(const QString& text);
    // Ends the join under way (nothing stays open) and tells the hooks why.
    void failJoin(const QString& text);
    // The host has not said "Who?" in time.
    void welcomeOverdue();
    // The session of the local role, or null (a single-player game, or no session yet).
    NetSession* roleSession() const;

    GameContext& m_context;
    NetGameHooks* m_hooks = nullptr;
    Lobby m_ownLobby;
    Lobby* m_lobby = &m_ownLobby;
    std::optional<quint16> m_portOverride;
    bool m_loopbackOnly = false;
    netsettings::DefaultPorts m_defaultPorts;
    netsettings::ListenStep m_listenStep;
    QString m_hostingNote;
    std::unique_ptr<JoinDialer> m_dialer;
    QTimer m_welcomeWait;
    QString m_joinHost;
    QList<quint16> m_joinPorts;
    NetTuning m_tuning;
    std::unique_ptr<HostSession> m_host;
    std::unique_ptr<ClientSession> m_client;
};
