#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "computerchoices.h"
#include "gamesession.h"

class BotProcesses;

// A game against the computer: the session hosts on 127.0.0.1 only, on a free port, the
// computer players are started, and the game may begin once every one of them is in the lobby.
// Says when they are all in, or why the game cannot begin; a game that cannot begin stops
// hosting and leaves the session as it was before.
class ComputerGame : public QObject {
    Q_OBJECT
public:
    // How long the computer players may take to join (milliseconds).
    static constexpr int DefaultJoinWaitMs = 10000;

    ComputerGame(GameSession& session, BotProcesses& bots, QObject* parent = nullptr);

    void setJoinWaitMs(int ms) { m_joinWaitMs = ms; }
    // The session takes the host's role as `name`, set to host on this computer only, on any
    // free port, and listens.
    // False when it cannot listen (the network has shown its box): the session is then as it
    // was before.
    bool host(const QString& name);
    // Starts `choices.opponents` computer players at `choices.level` joining the host's port,
    // then waits for them. False, after failed(), when the program is missing or not
    // executable (one that then cannot run is told by BotProcesses::startFailed).
    bool startPlayers(const ComputerChoices& choices);
    // Whether it is waiting for computer players to join.
    bool waiting() const { return m_waiting; }
    // The game cannot begin: stops waiting and every computer player, stops hosting and puts
    // the session's role, name, lobby and network settings back as they were before host(),
    // then failed(text).
    void fail(const QString& text);

signals:
    // Every computer player is in the lobby (told once the lobby change has been handled).
    void allJoined();
    // The game against the computer cannot begin; `text` says why.
    void failed(const QString& text);

private:
    // What host() changes, to be put back when the game cannot begin.
    struct Before {
        SessionSetup::RoleState role;
        bool loopbackOnly = false;
        std::optional<quint16> portOverride;
    };

    void onLobbyChanged();
    void onJoinTimeout();
    void putBack();

    GameSession& m_session;
    BotProcesses& m_bots;
    QTimer m_joinTimer;
    int m_joinWaitMs = DefaultJoinWaitMs;
    bool m_waiting = false;
    std::optional<Before> m_before;
};
