/*
 * Derives rounds and the end of the game from the turn counts in the model's rows. Two inputs
 * drive it: told() sets the holder, and rowChanged brings new counts to onRow(). Either can reach
 * checkRound(), which compares roundsNow() with the rounds already announced and tests the goal.
 * Once m_over is set, neither moves the holder or the rounds again.
 */
#include "turntracker.h"

#include <algorithm>

#include "gamesession.h"

TurnTracker::TurnTracker(GameSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    GameModel& model = session.model();
    connect(&model, &GameModel::rowChanged, this, &TurnTracker::onRow);
    connect(&model, &GameModel::wordScored, this,
            [this](int k, const QString& word, qint16 score) { m_sheet.noteWord(k, word, score); });
}

void TurnTracker::told(int slot) {
    if (m_over) return;
    // Cleared even when the slot stays the same: a host told its next turn straight after its last
    // one closes a round, though setHolder() then emits nothing.
    m_holderDone = false;
    setHolder(slot);
    checkRound();
}

void TurnTracker::seatTaken(int seat, const QString& name) {
    if (seat < 0 || seat >= ScoreSheet::SeatCount) return;
    const auto k = static_cast<std::size_t>(seat);
    m_names[k] = name;
    m_sheet.clearSeat(seat);
    m_session.model().clearRowTurns(seat);
    // Read back after the clearing. With an old mark of 5 left here, a first finished turn, 0 to
    // 1, would not look like a rise.
    m_turnsSeen[k] = m_session.model().row(seat).turns;
}

void TurnTracker::onRow(int k) {
    GameModel& model = m_session.model();
    const QString& name = model.row(k).name;
    // The first names come with the start; a seat taken later is told (seatTaken()).
    auto& known = m_names[static_cast<std::size_t>(k)];
    if (!name.isEmpty()) known = name;
    auto& seen = m_turnsSeen[static_cast<std::size_t>(k)];
    const bool finished = model.row(k).turns > seen;
    seen = model.row(k).turns;
    if (!finished || k != m_holder || m_over) return;
    // A single player's next turn begins at once.
    if (m_session.context().networkRole != NetworkRole::SinglePlayer) m_holderDone = true;
    checkRound();
}

void TurnTracker::checkRound() {
    if (m_over) return;
    const int rounds = roundsNow();
    // Announced rounds never go back, so a count that drops or repeats emits nothing.
    if (rounds <= m_rounds) return;
    m_rounds = rounds;
    emit roundEnded(m_rounds);
    QList<ScoreTotal> totals;
    for (const SeatScore& s : scores()) totals << s.total;
    if (!m_playTo.reached(m_rounds, totals)) return;
    // Set before the signals below, so that a slot calling told() in answer changes nothing.
    m_over = true;
    m_session.model().restDice();  // nobody plays on
    setHolder(Nobody);
    emit gameOver();
}

int TurnTracker::roundsNow() const {
    // The host plays first in every round: a round is over once its next turn has begun.
    const int hostRow = m_session.context().networkRole == NetworkRole::Joining ? 1 : 0;
    const int hostTurns = m_session.model().row(hostRow).turns;
    const bool hostInTurn = m_holder == hostRow && !m_holderDone;
    // With 3 finished turns the host's row gives 2 rounds while others play, and 3 once its fourth
    // turn begins.
    return hostInTurn ? hostTurns : std::max(0, hostTurns - 1);
}

void TurnTracker::setHolder(int slot) {
    if (slot == m_holder) return;
    m_holder = slot;
    emit holderChanged(slot);
}

QList<SeatScore> TurnTracker::scores() const {
    const GameModel& model = m_session.model();
    QList<SeatScore> seats;
    for (int k = 0; k < ScoreSheet::SeatCount; ++k) {
        const PlayerRow& row = model.row(k);
        if (k > 0) {
            if (m_session.context().networkRole == NetworkRole::SinglePlayer) break;
            // A seat counts by any trace of play, so a player whose row name is now empty stays
            // listed under the name kept in m_names.
            const bool played = model.counter(k).visible || row.turns > 0 || row.total;
            if (!played || m_names[static_cast<std::size_t>(k)].isEmpty()) continue;
        }
        const QString name = row.name.isEmpty() ? m_names[static_cast<std::size_t>(k)] : row.name;
        seats.append(m_sheet.seat(k, name, row.total, row.turns));
    }
    return seats;
}
