// The host's registration of a joining player: the "IAm" refused or taken, the seat of a
// player coming back, and the announcements to and from the newcomer.
#include "hostregistration.h"

#include "hostlines.h"
#include "setup/playername.h"
#include "setup/roster.h"

namespace {
const QString kEmptySlotName = QStringLiteral("Game Host");
}  // namespace

HostRegistration::HostRegistration(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                                   const NetTuning& tuning, QObject* parent)
    : HostConnections(context, lobby, hooks, tuning, parent) {}

void HostRegistration::refuse(int index, const QString& line) {
    addHistory(line, ErrorColour);
    closeSocket(index);
}

void HostRegistration::refuseLongName(int index, const QString& name) {
    addHistory(tr("The name %1 has %2 characters, more than the %3 a name may have; "
                  "the connection on socket %4 is closed.")
                   .arg(hostlines::quoted(name), QString::number(name.size()),
                        QString::number(playername::MaxLength), QString::number(index)),
               ErrorColour);
    // The joining copy shows this in its history before it hears that the connection closed.
    const QString reason = tr("Your name has %1 characters, and a name may have at most %2. "
                              "Please choose a shorter name and join again.")
                               .arg(name.size())
                               .arg(playername::MaxLength);
    sendToSocket(wire::build(wire::Msg{m_context.myPlayerName, reason, ErrorColour}), index);
    Seat& s = seat(index);
    if (PeerConnection* peer = s.connection) {
        s.connection = nullptr;  // the socket is free at once; the reason still goes out
        peer->closeWhenSent();
    }
    closeSocket(index);
}

QString HostRegistration::refusalOf(int index, const QString& name) const {
    if (name == wire::hostLeavingName()) {
        // Its departure would read as the host's own and end every other copy.
        return tr("A joining player may not be called SERVER; the connection on "
                  "socket %1 is closed.")
            .arg(index);
    }
    if (name.isEmpty() || name == Roster::DefaultLastPlayer || name == kEmptySlotName) {
        // Every copy would take the name for a seat nobody holds (an empty name is a free
        // slot in every lobby).
        return tr("A joining player may not be called %1; the connection on "
                  "socket %2 is closed.")
            .arg(hostlines::quoted(name), QString::number(index));
    }
    // Names are compared as they arrive at the other copies: two that differ only in what
    // the wire cannot carry would be one name there.
    bool taken = playername::sameOnWire(m_lobby.slot(0).name, name);
    for (int s = 1; s <= MaxSockets; ++s)
        taken = taken || (s != index && isRegistered(s) &&
                          playername::sameOnWire(m_lobby.slot(s).name, name));
    if (taken) {
        // Every copy would put the two players' moves, words and scores on one row.
        return tr("A player called %1 is already in the game; the connection on "
                  "socket %2 is closed.")
            .arg(hostlines::quoted(name), QString::number(index));
    }
    if (m_gameRunning && m_return.vacatedSeatOf(name) == 0) {
        return tr("A player tried to join after the game had started; the "
                  "connection on socket %1 is closed.")
            .arg(index);
    }
    if (m_gameRunning) return returnRefusalOf(index, name);
    return {};
}

QString HostRegistration::returnRefusalOf(int index, const QString& name) const {
    const Seat& left = seat(m_return.vacatedSeatOf(name));
    const PeerConnection* peer = seat(index).connection;
    const QHostAddress from = peer ? peer->peerAddress() : QHostAddress();
    if (hostlines::sameAddress(from, left.vacatedAddress)) return {};
    // Anyone else would take that player's colour, the game so far and its turns.
    return tr("%1 left the game from %2 and may come back only from there, not from %3; "
              "the connection on socket %4 is closed.")
        .arg(hostlines::quoted(name), hostlines::address(left.vacatedAddress),
             hostlines::address(from), QString::number(index));
}

void HostRegistration::registerPlayer(int index, const wire::IAm& m, const ReceivedFrame& r) {
    if (seat(index).registered) return;  // a connection registers once
    r.need(1);
    const QString& name = m.name;
    if (playername::isTooLong(name.size())) {
        refuseLongName(index, name);
        return;
    }
    const QString refusal = refusalOf(index, name);
    if (!refusal.isEmpty()) {
        refuse(index, refusal);
        return;
    }
    const int back = m_gameRunning ? m_return.vacatedSeatOf(name) : 0;
    // Every field is read before anything is registered: a failing "IAm" leaves no player
    // that only the host knows.
    if (back != 0)
        r.present(2);  // it keeps the colour of its seat
    else
        r.need(2);
    if (back != 0) {
        // A player coming back takes its own seat, with the colour it had.
        moveConnection(index, back);
        index = back;
        // Moves and words from now on reach it with the rest of the game, not before.
        m_return.comeBack(back);
    } else {
        m_return.newPlayer(index);
    }
    m_lobby.setName(index, name);
    seat(index).registered = true;
    hooks().playerCame(index, name, back != 0);
    hooks().showLobby();
    if (back != 0) {
        status(tr("%1 has come back to your game on socket %2!").arg(name, QString::number(index)));
    } else {
        status(tr("%1 has just connected to your game on socket %2!")
                   .arg(name, QString::number(index)));
    }
    QString announcement;
    if (back != 0) {
        announcement = wire::build(wire::NewPlayer{name, m_lobby.slot(back).colour});
    } else {
        m_lobby.setLobbyCounter(index, m.colour);
        hooks().showLobby();
        announcement = wire::relay(wire::Kind::NewPlayer, r.frame());
    }
    announce(index, announcement);
    seat(index).replied = true;
    sendToSocket(wire::build(wire::IAm{m_context.myPlayerName, m_context.myCounterColour}), index);
    sendPlayerListTo(index);
    if (back != 0) bringUpToDate(back);
}
