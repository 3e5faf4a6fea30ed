// The counters and rows of GameModel, what other copies tell of them, and the game's start.
#include "game/gamerules.h"
#include "game/restoregame.h"
#include "gamemodel.h"

// ---------------------------------------------------------------- counters and rows

void GameModel::placeCounter(int k, qint16 square) {
    // Checked in debug builds; a release build compiles the assertions out, so callers must keep
    // both values in range.
    Q_ASSERT(square >= 0 && square < Board::SquareCount);
    Q_ASSERT(k >= 0 && k < PlayerCount);
    // The order used by the methods that go through present(): snapshot first, then the rule that
    // changes the state, then present() with both. A snapshot taken after the rule would already
    // hold the new state.
    const ShownBefore before = shown();
    present(before, gamerules::placeCounter(m_state, k, square), Origin::Told);
}

void GameModel::setCounterColour(int k, qint16 colour) { m_presenter.setCounterColour(k, colour); }

void GameModel::setRow(int k, const QString& name, qint16 colour) {
    // Works without a snapshot: the rule writes the row, syncRow() brings the presenter's copy up
    // to date, and the signal goes last so that listeners calling row(k) read the new values.
    gamerules::seatPlayer(m_state, k, name, colour);
    m_presenter.syncRow(k);
    emit rowChanged(k);
}

void GameModel::clearRowName(int k) {
    gamerules::playerLeft(m_state, k);
    m_presenter.syncRow(k);
    emit rowChanged(k);
}

void GameModel::addRowWord(int k, const QString& word) {
    // Goes straight to the word box without a rule, so no score or turn changes.
    m_state.rows[static_cast<std::size_t>(k)].words.add(word);
    m_presenter.syncRow(k);
    emit wordBoxChanged(k);
}

void GameModel::setRowTotal(int k, ScoreTotal total) {
    m_state.rows[static_cast<std::size_t>(k)].total = total;
    m_presenter.syncRow(k);
    emit rowChanged(k);
}

void GameModel::countRowTurn(int k) {
    const ShownBefore before = shown();
    present(before, gamerules::turnFinished(m_state, k, m_state.holder), Origin::Told);
}

void GameModel::clearRowTurns(int k) {
    auto& row = m_state.rows[static_cast<std::size_t>(k)];
    // A row without turns has nothing to clear, so no signal is sent for it.
    if (row.turns == 0) return;
    row.turns = 0;
    m_presenter.syncRow(k);
    emit rowChanged(k);
}

// ---------------------------------------------------------------- what other copies tell

void GameModel::wordPlayedBy(int k, const QString& word, qint16 score) {
    const ShownBefore before = shown();
    const game::Events events = gamerules::wordPlayed(m_state, k, word, score);
    // No events means the rule had nothing to report; the word box signal and the panel's header
    // are then left alone.
    if (events.empty()) return;
    present(before, events, Origin::Told);
    emit wordBoxChanged(k);
    m_presenter.showHeaderFor(k);  // its definition is the one the panel shows next
}

void GameModel::playerCame(int k, const QString& name, bool comingBack) {
    const ShownBefore before = shown();
    const game::Events events = gamerules::playerCame(m_state, k, name, comingBack);
    present(before, events, Origin::Told);
}

void GameModel::beginLocalTurn(bool placeFirst) {
    const ShownBefore before = shown();
    present(before, gamerules::beginLocalTurn(m_state, placeFirst), Origin::Told);
}

// Changes the state alone: nothing is presented and no signal is emitted from here.
void GameModel::turnTo(int k) { gamerules::turnTo(m_state, k); }

void GameModel::setRowCounterDraggable(bool on) {
    const ShownBefore before = shown();
    // Turning it off matters only while the phase is Placing, which then becomes ReadyToRoll. In
    // another phase, such as Moving, the phase stays as it is.
    if (on)
        gamerules::allowPlacing(m_state);
    else if (m_state.phase == TurnPhase::Placing)
        m_state.phase = TurnPhase::ReadyToRoll;
    present(before, {}, Origin::Told);
    // Covers a call that left the phase alone, for example turning dragging on when it already
    // was.
    if (before.phase == m_state.phase) emit rowCounterDragChanged();
}

void GameModel::setMyTurn(bool on) {
    if (on)
        gamerules::turnTo(m_state, 0);
    else if (m_state.holder == 0)
        gamerules::turnTo(m_state, GameState::Nobody);
}

// ---------------------------------------------------------------- game start

void GameModel::startSinglePlayerGame(qint16 colour, const QString& name) {
    const ShownBefore before = shown();
    const game::Events events =
        gamerules::startSinglePlayer(m_state, colour, name, *m_context.random);
    // Row 0 and its counter picture are brought up to date before present() shows the events of
    // the start.
    m_presenter.syncRow(0);
    emit rowChanged(0);
    setCounterColour(0, colour);
    present(before, events, Origin::Told);
}

void GameModel::restoreGame(const SavedGame& game) {
    // The state is replaced as a whole, so there is no earlier picture to compare with and
    // everything is shown anew.
    gamerules::restoreGame(m_state, game);
    showWholeState();
}
