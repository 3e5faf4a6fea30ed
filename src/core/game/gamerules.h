#pragma once

#include <QString>
#include <array>

#include "game/gamestate.h"

class RandomSource;
class WordList;

// The rules of the game over its plain state: each function changes the state as the rules
// say and returns what happened (nothing when the rules refuse). Seat 0 is the local player.
namespace gamerules {

// A random letter square 1..74, drawn as the game draws it.
qint16 randomStartSquare(RandomSource& random);

// --- seats and counters
// Counter of `seat` stands on `square` (a counter set by the host, a move of another player).
// Nothing outside 0..75 or seats 0..3.
game::Events placeCounter(GameState& state, int seat, qint16 square);
// Seat `seat` takes `name` with counter `colour`.
void seatPlayer(GameState& state, int seat, const QString& name, qint16 colour);
// A player sits down at `seat`: one coming back to its seat (`comingBack`) takes its row again
// under `name`; a new one starts from nothing (total, turns, words), its name shown once the
// game starts.
game::Events playerCame(GameState& state, int seat, const QString& name, bool comingBack);
// The player at `seat` has left: its row keeps what it did, without a name.
game::Events playerLeft(GameState& state, int seat);
// Single Player Game: seat 0 is `name` with `colour` on a random letter square, whose letter
// is taken; the first turn begins.
game::Events startSinglePlayer(GameState& state, qint16 colour, const QString& name,
                               RandomSource& random);

// --- the turn
// A turn of the local player begins: it holds the turn and the dice are offered (placing the
// row counter first while the local counter is off the board and `placeFirst` allows it).
game::Events beginLocalTurn(GameState& state, bool placeFirst);
// Offers the dice again (a turn start, a roll-again square); a placing stays a placing.
game::Events offerDice(GameState& state);
// The local player must put the row counter on the board first.
void allowPlacing(GameState& state);
// The first-turn rule: a joining player whose turn begins with the counter off the board
// places it first.
bool mustPlaceFirst(const GameState& state);
// Whether the dice may be clicked (offered, or offered while placing).
bool diceOffered(const GameState& state);
// A click on a die: the roll starts (true), or not (false: not offered, or the counter is off
// the board, which `offBoard` then says).
bool startRoll(GameState& state, bool* offBoard = nullptr);
// The roll has ended with `values`: die 0's targets, the counter may move.
void endRoll(GameState& state, const std::array<int, Dice::Count>& values);
// The targets are the squares `n` forward and back of the local counter.
void targetMoves(GameState& state, int n);
// The targets are every vowel (or every consonant) square.
void targetAnyVowel(GameState& state);
void targetAnyConsonant(GameState& state);
// No square is a target.
void clearTargets(GameState& state);
// The local counter moves to target `square`: a letter or the token is taken and the die is
// played, a vowel or consonant square asks for a pick, a roll-again square offers the dice
// again. Refused (nothing) when the square is no target or a letter is still on its way.
game::Events moveTo(GameState& state, int square);
// Placing: the row counter goes onto letter square `square`, its letter is taken and the dice
// are offered. Refused when not placing, on a special square, or while a letter is on its way.
game::Events placeRowCounter(GameState& state, int square);
// `text` leaves `square` for the rack (the local player's first letter, say).
game::Events takeLetter(GameState& state, qint16 square, const QString& text);
// The letter or token on its way lands in rack slot `slot` (replacing what is there).
game::Events land(GameState& state, int slot);

// --- words
// What Check Word finds for the arranged word.
struct WordCheck {
    enum class Result { Nothing, Gap, NotFound, Found };
    Result result = Result::Nothing;
    QString word;
    qint16 score = 0;
};
// Checks the arranged word against `words`.
WordCheck checkWord(const GameState& state, const WordList& words);
// The local player plays the arranged word: seat 0 scores it and the arranging row empties;
// then the turn ends as endLocalTurn says.
game::Events playWord(GameState& state, bool network);
// The local turn ends: counted; in a single-player game the next one begins at once, in a
// network game the turn passes on (to nobody known yet).
game::Events endLocalTurn(GameState& state, bool network);
// Another player's word: `seat` scored `word` for `score` points.
game::Events wordPlayed(GameState& state, int seat, const QString& word, qint16 score);
// `seat` has finished a turn; `to` holds it now (Nobody when not known).
game::Events turnFinished(GameState& state, int seat, int to = GameState::Nobody);
// The turn is `seat`'s now (Nobody: no one's).
void turnTo(GameState& state, int seat);
// The game is over: nobody plays on.
void endGame(GameState& state);

}  // namespace gamerules
