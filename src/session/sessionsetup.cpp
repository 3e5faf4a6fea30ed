/*
 * Writes the local player's role, name and colour into the shared context and into lobby slot 0,
 * and passes network work on to the link. A snapshot of role, name and lobby makes a step
 * reversible: the join snapshot is kept here, while the one for hosting is held by the caller and
 * handed to endHosting(). Neither is put back once the game has started.
 */
#include "sessionsetup.h"

#include <utility>

#include "clientsession.h"
#include "game/colourchoice.h"
#include "game/colours.h"
#include "netlink.h"

SessionSetup::SessionSetup(GameContext& context, Lobby& lobby, NetLink& link,
                           std::function<bool()> gameStarted, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_lobby(lobby),
      m_link(link),
      m_gameStarted(std::move(gameStarted)) {}

bool SessionSetup::setCounterColour(qint16 colour) {
    // Checked first, so a refused colour leaves context, lobby and network untouched.
    if (!isCounterColour(colour)) return false;
    m_context.myCounterColour = colour;
    m_lobby.setLobbyCounter(0, colour);
    emit lobbyChanged();
    m_link.sendCounterChange(m_context.myPlayerName, colour);
    m_context.myChatColour = counterTextColour(colour);
    return true;
}

qint16 SessionSetup::nextCounterColour() const {
    return static_cast<qint16>(
        colourchoice::nextColour(m_context.myCounterColour, m_lobby.otherColours()));
}

void SessionSetup::takeRole(NetworkRole role, const QString& name) {
    // Taken before the writes below, and only if none is held. A second attempt before the first
    // has failed therefore keeps the state from before the first.
    if (role == NetworkRole::Joining && !m_beforeJoin) m_beforeJoin = roleState();
    m_context.networkRole = role;
    m_context.myPlayerName = name;
    m_lobby.setLobbyCounter(0, m_context.myCounterColour);
    m_lobby.setName(0, name);
    emit lobbyChanged();
}

bool SessionSetup::host(QString* error) { return m_link.host(error); }

quint16 SessionSetup::listeningPort() const { return m_link.listeningPort(); }

QString SessionSetup::hostingNote() const { return m_link.hostingNote(); }

quint16 SessionSetup::port() const { return m_link.port(); }

bool SessionSetup::join(const QString& address) {
    // Once the host has said "Who?", a second press would drop the registered connection.
    if (const ClientSession* c = m_link.clientSession(); c && c->isWelcomed()) return false;
    // Trimmed because RackReturn finds a kept rack by this name: the host typed with a trailing
    // space must lead to the same rack as without it.
    m_joinedHost = address.trimmed();
    m_link.join(address);
    return true;
}

bool SessionSetup::joinGame(const QString& address, std::optional<quint16> port,
                            const QString& name, qint16 colour) {
    if (!isCounterColour(colour)) return false;
    m_context.myCounterColour = colour;
    m_context.myChatColour = counterTextColour(colour);
    takeRole(NetworkRole::Joining, name);
    // The override has to be in place before join() makes the link connect.
    m_link.setPortOverride(port);
    return join(address);
}

void SessionSetup::stopListening() { m_link.stopListening(); }

SessionSetup::RoleState SessionSetup::roleState() const {
    return {m_context.networkRole, m_context.myPlayerName, m_lobby};
}

bool SessionSetup::endHosting(const RoleState& before) {
    if (m_gameStarted()) return false;
    m_link.stopHosting();
    putBack(before);
    return true;
}

void SessionSetup::noteJoinFailed(const QString& text) {
    // The exchange empties the snapshot, so a repeated failure report cannot undo a role taken
    // since. The text is passed on in either case.
    if (m_beforeJoin && !m_gameStarted()) putBack(*std::exchange(m_beforeJoin, std::nullopt));
    emit joinFailed(text);
}

void SessionSetup::putBack(const RoleState& before) {
    m_context.networkRole = before.role;
    m_context.myPlayerName = before.name;
    // m_lobby refers to the session's lobby, so this overwrites its contents and every holder of
    // that reference sees the old lobby again.
    m_lobby = before.lobby;
    emit lobbyChanged();
}
