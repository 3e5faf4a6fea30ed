/*
 * Takes a game against the computer from hosting to the point where the computer players have
 * joined or the attempt is given up. host() comes first: it keeps the session's earlier settings
 * in m_before and opens the port that startPlayers() hands to the players. After that, either
 * onLobbyChanged() finds them all in the lobby, or fail(), reached from startPlayers() or the join
 * timer, restores what m_before holds.
 */
#include "computergame.h"

#include <QStringList>
#include <utility>

#include "botprocesses.h"
#include "gamesession.h"
#include "netlink.h"

ComputerGame::ComputerGame(GameSession& session, BotProcesses& bots, QObject* parent)
    : QObject(parent), m_session(session), m_bots(bots) {
    m_joinTimer.setSingleShot(true);
    connect(&m_joinTimer, &QTimer::timeout, this, &ComputerGame::onJoinTimeout);
    connect(&m_session, &GameSession::lobbyChanged, this, &ComputerGame::onLobbyChanged);
}

bool ComputerGame::host(const QString& name) {
    NetLink& net = m_session.net();
    m_before = Before{m_session.setup().roleState(), net.loopbackOnly(), net.portOverride()};
    net.setLoopbackOnly(true);
    net.setPortOverride(0);
    m_session.setup().takeRole(NetworkRole::Host, name);
    if (m_session.setup().host()) return true;
    putBack();
    return false;
}

void ComputerGame::putBack() {
    if (!m_before) return;
    // Emptied before hosting ends, so a second fail() finds nothing to put back.
    const Before before = *std::exchange(m_before, std::nullopt);
    if (!m_session.setup().endHosting(before.role)) return;
    NetLink& net = m_session.net();
    net.setLoopbackOnly(before.loopbackOnly);
    net.setPortOverride(before.portOverride);
}

bool ComputerGame::startPlayers(const ComputerChoices& choices) {
    const quint16 port = m_session.net().listeningPort();
    m_bots.setPace(choices.pace);
    QString error;
    for (int i = 0; i < choices.opponents; ++i) {
        if (!m_bots.startFor(m_session.lobby(), choices.level, port, nullptr, &error)) {
            fail(error);
            return false;
        }
    }
    // Set after the last start has succeeded: lobby changes during the loop are ignored, so the
    // first player to join cannot count as all of them.
    m_waiting = true;
    m_joinTimer.start(m_joinWaitMs);
    return true;
}

void ComputerGame::fail(const QString& text) {
    m_waiting = false;
    m_joinTimer.stop();
    m_bots.stopAll();
    if (m_session.leaving()) return;  // the program is ending: nothing to put back
    putBack();
    emit failed(text);
}

void ComputerGame::onLobbyChanged() {
    if (!m_waiting || m_bots.runningCount() == 0 || !m_bots.allInLobby(m_session.lobby())) return;
    m_waiting = false;
    m_joinTimer.stop();
    // With nothing left in m_before, a later fail() still stops the players but no longer ends the
    // hosting.
    m_before.reset();  // the game begins: hosting stays
    // After the lobby message that brought the last one in has finished.
    QTimer::singleShot(0, this, &ComputerGame::allJoined);
}

void ComputerGame::onJoinTimeout() {
    QStringList missing;
    // Index 0 counts as not in the lobby.
    for (const QString& name : m_bots.runningNames())
        if (m_session.lobby().findPlayerIndex(name) == 0) missing << name;
    fail(tr("The computer players did not join the game within %1 seconds (still waiting for "
            "%2).")
             .arg(m_joinWaitMs / 1000.0)
             .arg(missing.join(QStringLiteral(", "))));
}
