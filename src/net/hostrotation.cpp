// Whose turn it is at the host, and the turn's hand-over.
#include "hostrotation.h"

#include "netlog.h"

HostRotation::HostRotation(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                           const NetTuning& tuning, QObject* parent)
    : HostRegistration(context, lobby, hooks, tuning, parent) {}

void HostRotation::beginHostTurn() { hooks().turnTo(0); }

// Common way on after a player's turn, whether it ended normally or by departure. The stall watch
// is set to the new slot before the hooks run and "YourTurn" goes out.
void HostRotation::advanceTurn() {
    const qint16 slot = m_turn.advance(m_seats);
    m_stall.turnTo(slot);
    qCDebug(lcNet) << "host: the turn moves on to socket" << slot;
    if (slot == 0) {
        beginHostTurn();
        return;
    }
    hooks().turnTo(slot);
    handTurnTo(slot);
}

// The turn is checked again here, so a call for a slot that no longer holds it sends nothing.
void HostRotation::handTurnTo(qint16 slot) {
    if (m_leaving || !m_turn.holds(slot)) return;
    // A player being brought up to date gets its turn after the game so far.
    if (!seat(slot).catchingUp) sendToSocket(wire::build(wire::YourTurn{}), slot);
}

// Only the books and the announcement are done here; the caller moves the turn on afterwards. That
// way the others hear that this turn is over before the next player is told to start.
void HostRotation::turnOver(int from) {
    if (from > 0) hooks().turnFinished(from);
    if (!m_gameRunning) return;
    m_return.record().noteTurn(from);
    broadcastPlay(wire::build(wire::CantMakeWord{m_lobby.slot(from).name}), from);
}

// The host passes its turn with passFromHost() where advanceTurn() uses advance(). Slot 0 as the
// result means that no player is there to take it.
void HostRotation::endOwnTurn() {
    turnOver(0);
    const qint16 slot = m_turn.passFromHost(m_seats);
    m_stall.turnTo(slot);
    qCDebug(lcNet) << "host: its turn is over; socket" << slot << "has the turn";
    if (slot != 0) {
        hooks().turnTo(slot);
        if (!seat(slot).catchingUp) sendToSocket(wire::build(wire::YourTurn{}), slot);
        return;
    }
    // Nobody to hand the turn to: it is the host's again.
    beginHostTurn();
}

void HostRotation::noteStall(int index) {
    // The watch reports a seat some time after the turn began, so the note is made only if that
    // seat is still registered and still has the turn.
    if (m_leaving || !m_gameRunning || !m_turn.holds(index) || !isRegistered(index)) return;
    const auto ms = static_cast<int>(m_stall.after().count());
    const QString name = m_lobby.slot(index).name;
    const QString minutes = QStringLiteral("%1").arg(ms / 60000.0);
    const QString seconds = QStringLiteral("%1").arg(ms / 1000.0);
    // Only a note in the history: the player keeps seat and turn. From 60000 ms on the time is
    // given in minutes, so 90000 reads "1.5 minutes" and 45000 reads "45 seconds".
    status(ms >= 60000 ? tr("%1 has sent nothing for %2 minutes in their turn. You can remove "
                            "them with Game > Remove Player; they can come back by joining again.")
                             .arg(name, minutes)
                       : tr("%1 has sent nothing for %2 seconds in their turn. You can remove "
                            "them with Game > Remove Player; they can come back by joining again.")
                             .arg(name, seconds));
}
