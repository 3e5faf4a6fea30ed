#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "setup/gamecontext.h"
#include "setup/lobby.h"

class NetLink;

// Setting up a game copy before it plays: the role (single player, host, joining), hosting and
// joining, the ports and the hosting note, and the local counter colour among the lobby's
// colours. A join that fails puts back what it changed. Owned by the game session, which
// passes lobbyChanged() on as its own.
class SessionSetup : public QObject {
    Q_OBJECT
public:
    // What taking a role changes in the session: the role, the local name and the lobby.
    struct RoleState {
        NetworkRole role = NetworkRole::SinglePlayer;
        QString name;
        Lobby lobby;
    };

    // Sets up over the session's context, lobby and link; `gameStarted` tells whether the
    // network game has begun on this copy (setting up is then over).
    SessionSetup(GameContext& context, Lobby& lobby, NetLink& link,
                 std::function<bool()> gameStarted, QObject* parent = nullptr);

    // The counter colour 1..6 changes: lobby slot 0, the chat colour and, in a network game,
    // "CounterChange". False (nothing changes) outside 1..6.
    bool setCounterColour(qint16 colour);
    // The colour a click on the local counter gives: the next one of the cycle that no other
    // player in the lobby has (simply the next when all are taken).
    qint16 nextCounterColour() const;
    // Hosting or joining as `name`: sets the role and the name and shows the local player in
    // lobby slot 0 with the local counter colour. A join that fails puts back the role, the
    // name and the lobby as they were before it (joinFailed()).
    void takeRole(NetworkRole role, const QString& name);
    // Click to host a game: starts listening (see NetLink::host).
    bool host(QString* error = nullptr);
    // The port the host listens on (0 when not listening).
    quint16 listeningPort() const;
    // The hosting line for a host on another port than 101 ("Hosting on port N: give the
    // others ADDRESS:N" and the computer name); empty otherwise.
    QString hostingNote() const;
    // The port this copy hosts on or joins to when none is typed.
    quint16 port() const;
    // Click to join a hosted game: connects to `address` (name or IP) on the link's port.
    // Refused once the host has welcomed this copy.
    bool join(const QString& address);
    // A headless join: colour, role and name, port, then join(address). Without a port it
    // tries what Click to join tries: the Settings.ini port, else 101 and then 10101.
    bool joinGame(const QString& address, std::optional<quint16> port, const QString& name,
                  qint16 colour);
    // The host as the player typed it for the last join (empty before any).
    const QString& joinedHost() const { return m_joinedHost; }
    // Joining Player chosen: stop listening.
    void stopListening();
    // The role, name and lobby as they stand now.
    RoleState roleState() const;
    // Hosting ends before any game has begun (a game against the computer that cannot begin):
    // listening stops, every connection closes without a word, and the role, the local name
    // and the lobby go back to `before`. Refused (false) once the game has started.
    bool endHosting(const RoleState& before);
    // The network says the join failed or was given up: before the start, the role, the name
    // and the lobby go back to what they were before it; then joinFailed(text).
    void noteJoinFailed(const QString& text);

signals:
    // The lobby's names or colours changed here.
    void lobbyChanged();
    // The join button may (not) be pressed again.
    void joinEnabled(bool enabled);
    // Joining failed or was given up: the role, the local name and the lobby are back as they
    // were before it; `text` tells the player why.
    void joinFailed(const QString& text);
    // Start Game may (not) be pressed.
    void startEnabled(bool enabled);

private:
    void putBack(const RoleState& before);

    GameContext& m_context;
    Lobby& m_lobby;
    NetLink& m_link;
    std::function<bool()> m_gameStarted;
    // The role, name and lobby before the join under way.
    std::optional<RoleState> m_beforeJoin;
    QString m_joinedHost;
};
