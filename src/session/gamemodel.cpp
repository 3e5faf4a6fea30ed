/*
 * Builds the model around one GameState, either its own or one lent by the caller, and ties the
 * dice roll and the letter's flight to it. The parts share that state by reference, and their
 * signals come back to the model, which either passes them on or applies the next rule in
 * endRoll() and land().
 */
#include "gamemodel.h"

#include "game/gamerules.h"

GameModel::GameModel(GameContext& context, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_ownState(std::make_unique<GameState>()),
      m_state(*m_ownState),
      m_roll(context),
      m_flight(m_state.rack, context),
      m_presenter(*this, m_state, m_roll, m_flight, m_panel),
      m_words(*this, m_state, m_presenter, m_panel, m_wordList) {
    setUp();
}

// m_ownState stays null here; m_state refers to the caller's state.
GameModel::GameModel(GameContext& context, GameState& state, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_state(state),
      m_roll(context),
      m_flight(m_state.rack, context),
      m_presenter(*this, m_state, m_roll, m_flight, m_panel),
      m_words(*this, m_state, m_presenter, m_panel, m_wordList) {
    setUp();
}

void GameModel::setUp() {
    const std::array<qint16, PlayerCount> startColours{6, 5, 2, 4};
    // Row 0 is the local player. Row 3, for example, starts as "Player 3" with colour 4.
    for (int k = 0; k < PlayerCount; ++k) {
        auto& row = m_state.rows[static_cast<std::size_t>(k)];
        row.colour = startColours[static_cast<std::size_t>(k)];
        //: The name a row of the main window shows before a player sits there.
        row.name = k == 0 ? tr("Player")
                          //: The name row %1 (1..3) shows before a player sits there.
                          : tr("Player %1").arg(k);
        m_presenter.setCounterColour(k, row.colour);
        m_presenter.syncRow(k);
    }
    connect(&m_roll, &DiceRoll::changed, this, &GameModel::diceChanged);
    connect(&m_roll, &DiceRoll::finished, this, &GameModel::endRoll);
    connect(&m_flight, &LetterFlight::changed, this, &GameModel::flightChanged);
    connect(&m_flight, &LetterFlight::landed, this, &GameModel::land);
}

// ---------------------------------------------------------------- squares

void GameModel::setHighlighted(int square, bool on) {
    // Taken before the flag is set, because present() is handed the earlier picture along with the
    // changed state.
    const ShownBefore before = shown();
    m_state.targets.set(static_cast<std::size_t>(square), on);
    present(before, {}, Origin::Told);
}
