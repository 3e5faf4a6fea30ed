#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <variant>
#include <vector>

#include "game/board.h"
#include "game/dice.h"
#include "game/playto.h"
#include "words/rack.h"
#include "words/scoring.h"
#include "words/wordbox.h"

// Where the local player stands in the turn cycle.
enum class TurnPhase {
    Waiting,      // not the local player's turn (or no game yet, or the game is over)
    Placing,      // first turn of a joining player: put the row counter on a letter square
    ReadyToRoll,  // the dice are offered
    Rolling,      // the dice are rolling
    Moving,       // move the counter by the current die to one of the targets
    Choosing,     // pick any vowel or consonant square among the targets
    WordPhase,    // arrange, check, then play or skip
};

// The colour of a seat nobody holds: its row and counter show no disc.
constexpr qint16 NoCounter = 0;

// One seat's row of the game: who sits there and what that player has done.
struct SeatRow {
    QString name;
    qint16 colour = 6;  // counter picture number 1..6, or NoCounter for an empty seat
    ScoreTotal total = 0;
    qint32 turns = 0;                  // finished turns: the one count rows and standings read
    std::optional<qint16> lastScore;   // the last word's score, none before the first word
    WordBoxList words;

    bool operator==(const SeatRow&) const = default;
};

namespace game {

// Counter of `seat` now stands on `square` (a move, a placing, or a counter set by the host).
struct CounterMoved {
    int seat = 0;
    qint16 square = 0;
    bool operator==(const CounterMoved&) const = default;
};
// The local counter took `text` (a letter or the token) from `square`: it goes into the rack.
struct LetterTaken {
    qint16 square = 0;
    QString text;
    bool operator==(const LetterTaken&) const = default;
};
// The letter or token on its way has landed in rack slot `slot`.
struct LetterLanded {
    int slot = 0;
    QString text;
    bool operator==(const LetterLanded&) const = default;
};
// The local player's die `die` (0..4) has been played.
struct DieUsed {
    int die = 0;
    bool operator==(const DieUsed&) const = default;
};
// The five dice are offered to the local player for a roll.
struct DiceOffered {
    bool operator==(const DiceOffered&) const = default;
};
// `seat` scored `word` for `score` points; its total has grown by it.
struct WordScored {
    int seat = 0;
    QString word;
    qint16 score = 0;
    bool operator==(const WordScored&) const = default;
};
// `seat` finished a turn (its turns count one more); `to` holds the turn now, or Nobody.
struct TurnPassed {
    int from = 0;
    int to = -1;
    bool operator==(const TurnPassed&) const = default;
};
// A player sat down at `seat` (a new one, or one coming back to its seat).
struct PlayerCame {
    int seat = 0;
    QString name;
    bool operator==(const PlayerCame&) const = default;
};
// The player at `seat` has left the game.
struct PlayerLeft {
    int seat = 0;
    bool operator==(const PlayerLeft&) const = default;
};

// What happened, as the rules tell it.
using Event = std::variant<CounterMoved, LetterTaken, LetterLanded, DieUsed, DiceOffered,
                           WordScored, TurnPassed, PlayerCame, PlayerLeft>;
using Events = std::vector<Event>;

}  // namespace game

// The whole of one game as a value: counters, rows, the local rack and dice, the turn phase,
// whose turn it is, the goal and the record of what happened. The rules (gamerules.h) change
// it and say what happened; the presentation shows it.
struct GameState {
    static constexpr int SeatCount = 4;
    // No seat holds the turn.
    static constexpr int Nobody = -1;

    std::array<qint16, SeatCount> positions{-1, -1, -1, -1};  // square, or -1 off the board
    std::array<SeatRow, SeatCount> rows;
    Rack rack;                                   // the local player's
    std::array<int, Dice::Count> dice{6, 6, 6, 6, 6};  // the last throw
    int currentDie = 0;                          // dice played in this movement phase
    std::bitset<Board::SquareCount> targets;     // squares the local counter may move to
    qint16 pickupSquare = 0;                     // where the next letter leaves from
    QString carried;                             // the letter or token on its way; empty: none
    TurnPhase phase = TurnPhase::Waiting;
    int holder = Nobody;                         // whose turn it is
    PlayTo playTo;
    int rounds = 0;                              // whole rounds played
    game::Events record;                         // moves, words, turns and seats, in order

    bool operator==(const GameState&) const = default;
};
