/*
 * Copies a SavedGame into a live GameState. restoreGame fills the rows, rack, dice and settings,
 * then puts the turn fields into a plain waiting state, and only after that names the turn's
 * holder and lets restoreLocalTurn rebuild the phase. The clearing has to come first, because
 * restoreLocalTurn adds squares to the targets and never removes one.
 */
#include "game/restoregame.h"

#include <algorithm>

#include "game/gamerules.h"

namespace gamerules {
namespace {

void restoreSeat(GameState& state, int seat, const SavedPlayer& player) {
    SeatRow& row = state.rows[static_cast<std::size_t>(seat)];
    row.name = player.name;
    row.colour = player.colour;
    row.total = player.total;
    row.turns = player.turns;
    bool scored = false;
    // The score is saved as text: "16" gives 16, while an empty text or one that is no qint16
    // leaves `scored` false, so the row shows no last score rather than 0.
    const qint16 last = player.lastWordScore.toShort(&scored);
    row.lastScore = scored ? std::optional<qint16>(last) : std::nullopt;
    row.words = WordBoxList();
    for (const QString& word : player.words) row.words.add(word);
    state.positions[static_cast<std::size_t>(seat)] = player.square;
}

void restoreLocalTurn(GameState& state, const SavedTurn& turn) {
    switch (turn.phase) {
        case SavedTurn::Phase::Waiting:
        case SavedTurn::Phase::Dice:
            offerDice(state);
            break;
        case SavedTurn::Phase::Move:
            // With five dice a saved diceUsed may be 5, one past the last index, and is clamped to
            // 4.
            state.currentDie = std::clamp(turn.diceUsed, 0, Dice::Count - 1);
            for (const int square : turn.targets)
                if (square >= 0 && square < Board::SquareCount)
                    state.targets.set(static_cast<std::size_t>(square));
            state.phase = turn.targets.size() > 2 ? TurnPhase::Choosing : TurnPhase::Moving;
            break;
        case SavedTurn::Phase::Word:
            state.phase = TurnPhase::WordPhase;
            break;
    }
    if (!turn.flying.isEmpty()) takeLetter(state, turn.pickupSquare, turn.flying);
}

}  // namespace

void restoreGame(GameState& state, const SavedGame& game) {
    const qsizetype seats = std::min<qsizetype>(game.players.size(), GameState::SeatCount);
    for (qsizetype k = 0; k < seats; ++k) restoreSeat(state, static_cast<int>(k), game.players[k]);
    for (int s = 0; s < Rack::SlotCount; ++s)
        state.rack.setSlot(s, game.rack[static_cast<std::size_t>(s)]);
    state.dice = game.turn.dice;
    state.pickupSquare = game.turn.pickupSquare;
    state.playTo = game.playTo;
    state.rounds = game.rounds;
    state.carried.clear();
    state.targets.reset();
    state.currentDie = 0;
    state.phase = TurnPhase::Waiting;
    const bool mine = game.turnHolder == 0;
    turnTo(state, mine ? 0 : GameState::Nobody);
    if (mine) restoreLocalTurn(state, game.turn);
}

}  // namespace gamerules
