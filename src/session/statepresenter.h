#pragma once

#include <QString>
#include <array>
#include <bitset>

#include "game/board.h"
#include "game/gamestate.h"
#include "words/rack.h"
#include "words/scoring.h"
#include "words/wordbox.h"

class DiceRoll;
class GameModel;
class LetterFlight;
class WordPanel;

// One counter on the board.
struct Counter {
    qint16 position = -1;  // square index, or -1 while off the board
    bool visible = false;
    bool draggable = false;
    qint16 colour = 6;  // counter picture number 1..6
};

// One player's row as shown: name, colour, score, turns, average, last word and word box.
struct PlayerRow {
    QString name;
    qint16 colour = 6;  // counter picture number 1..6, or NoCounter for an empty seat
    ScoreTotal total = 0;
    qint32 turns = 0;
    QString average = QStringLiteral("0");
    QString lastWordScore;
    WordBoxList words;

    bool operator==(const PlayerRow&) const = default;
};

// Where a change of the game comes from: the local player's own action (its moves, words and
// turn ends go out to the other players) or a change told to the model.
enum class ChangeOrigin { Local, Told };

// What a game state's showing compares before and after a rule (the rest is kept as shown).
struct ShownBefore {
    TurnPhase phase;
    Rack rack;
};

// The one place a GameModel shows its state: after each rule it compares the state with what
// is shown (counters, rows, targets, rack, dice, enables), updates the shown values and the
// model's parts, and emits the model's signals for each change and for what happened.
class StatePresenter {
public:
    static constexpr int SeatCount = GameState::SeatCount;

    // Shows `state` for `model`, through the model's dice, flight and word panel; all of them
    // outlive the presenter.
    StatePresenter(GameModel& model, const GameState& state, DiceRoll& roll, LetterFlight& flight,
                   WordPanel& panel);

    const Counter& counter(int k) const { return m_counters[static_cast<std::size_t>(k)]; }
    const PlayerRow& row(int k) const { return m_rows[static_cast<std::size_t>(k)]; }
    // Counter k shows picture `colour`.
    void setCounterColour(int k, qint16 colour);
    // What the next change is compared with.
    ShownBefore before() const { return {m_state.phase, m_state.rack}; }
    // Shows what the rules changed from `before` to the state now, and what happened.
    void present(const ShownBefore& before, const game::Events& events, ChangeOrigin origin);
    // Row k takes the state's row k; whether it differed (no signal).
    bool syncRow(int k);
    // Row k takes the state's row k; rowChanged when it differed.
    void showRow(int k);
    // The word panel's header names row k's player.
    void showHeaderFor(int k);
    // Shows the whole state as it now stands, every part of it told as changed.
    void showWhole();

private:
    void presentTargets();
    void presentDice(const ShownBefore& before, const game::Events& events);
    void presentEvent(const game::Event& event, ChangeOrigin origin);
    void syncCounter(int k);
    static QString averageOf(const SeatRow& row);

    GameModel& m_model;
    const GameState& m_state;
    DiceRoll& m_roll;
    LetterFlight& m_flight;
    WordPanel& m_panel;
    std::bitset<Board::SquareCount> m_shownTargets;
    std::array<Counter, SeatCount> m_counters;
    std::array<PlayerRow, SeatCount> m_rows;
};
