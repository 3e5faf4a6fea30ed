/*
 * Moves one game forward by changing the GameState passed in and handing back events for the
 * caller. A local turn runs from offerDice through startRoll and endRoll to moveTo, with land
 * after each taken letter, and closes in playWord or endLocalTurn. The phase, the target squares
 * and the carried letter decide which step is accepted next. Counter moves, arrivals, departures,
 * scored words and finished turns also enter the state's record; letters, dice offers and used
 * dice are only returned.
 */
#include "game/gamerules.h"

#include <cmath>

#include "game/randomsource.h"
#include "words/wordlist.h"
#include "words/wordrules.h"

namespace gamerules {
namespace {

const Board& board() { return Board::instance(); }

bool validSeat(int seat) { return seat >= 0 && seat < GameState::SeatCount; }
bool validSquare(int square) { return square >= 0 && square < Board::SquareCount; }

SeatRow& rowOf(GameState& state, int seat) { return state.rows[static_cast<std::size_t>(seat)]; }

// Appends `event` to what happened and to the record of the game.
void recorded(GameState& state, game::Events& events, game::Event event) {
    // The record gets its copy first, because the move on the next line empties the event.
    state.record.push_back(event);
    events.push_back(std::move(event));
}

void append(game::Events& events, const game::Events& more) {
    events.insert(events.end(), more.begin(), more.end());
}

// After a die is played: the next die's targets, or the end of the movement phase.
void nextDie(GameState& state) {
    // currentDie already counts the die just played, so reaching Dice::Count means none is left.
    // It goes back to 0 here for the next roll.
    if (state.currentDie == Dice::Count) {
        state.currentDie = 0;
        state.phase = TurnPhase::WordPhase;
        clearTargets(state);
    } else {
        targetMoves(state, state.dice[static_cast<std::size_t>(state.currentDie)]);
        state.phase = TurnPhase::Moving;
    }
}

}  // namespace

// Draws 0..74 and draws again on a special square: 0.5 gives floor(37.5) = 37. The loop has no
// other exit, so the source must sooner or later yield a letter square.
qint16 randomStartSquare(RandomSource& random) {
    for (;;) {
        const int s = static_cast<int>(std::floor(75.0 * random.next()));
        if (s >= 0 && s < 75 && !board().isSpecial(s)) return static_cast<qint16>(s);
    }
}

// ---------------------------------------------------------------- seats and counters

game::Events placeCounter(GameState& state, int seat, qint16 square) {
    game::Events events;
    if (!validSeat(seat) || !validSquare(square)) return events;
    state.positions[static_cast<std::size_t>(seat)] = square;
    recorded(state, events, game::CounterMoved{seat, square});
    return events;
}

void seatPlayer(GameState& state, int seat, const QString& name, qint16 colour) {
    if (!validSeat(seat)) return;
    rowOf(state, seat).name = name;
    rowOf(state, seat).colour = colour;
}

game::Events playerCame(GameState& state, int seat, const QString& name, bool comingBack) {
    game::Events events;
    if (!validSeat(seat)) return events;
    SeatRow& row = rowOf(state, seat);
    // A returning player keeps total, turns and words. For a new one the row is emptied but its
    // name is not written; the name travels only in the event.
    if (comingBack) {
        row.name = name;
    } else {
        row.total = 0;
        row.turns = 0;
        row.lastScore.reset();
        row.words = WordBoxList();
    }
    recorded(state, events, game::PlayerCame{seat, name});
    return events;
}

game::Events playerLeft(GameState& state, int seat) {
    game::Events events;
    if (!validSeat(seat)) return events;
    rowOf(state, seat).name.clear();
    recorded(state, events, game::PlayerLeft{seat});
    return events;
}

game::Events startSinglePlayer(GameState& state, qint16 colour, const QString& name,
                               RandomSource& random) {
    seatPlayer(state, 0, name, colour);
    const qint16 square = randomStartSquare(random);
    game::Events events = placeCounter(state, 0, square);
    // The letter stays carried after this call, so moveTo refuses until land has put it in the
    // rack.
    append(events, takeLetter(state, square, board().square(square).caption));
    append(events, beginLocalTurn(state, false));
    return events;
}

// ---------------------------------------------------------------- the turn

game::Events beginLocalTurn(GameState& state, bool placeFirst) {
    game::Events events = offerDice(state);
    turnTo(state, 0);
    if (placeFirst && mustPlaceFirst(state)) allowPlacing(state);
    return events;
}

game::Events offerDice(GameState& state) {
    // Overwriting Placing here would make placeRowCounter refuse, and the counter could not get
    // onto the board.
    if (state.phase != TurnPhase::Placing) state.phase = TurnPhase::ReadyToRoll;
    return {game::DiceOffered{}};
}

void allowPlacing(GameState& state) { state.phase = TurnPhase::Placing; }

bool mustPlaceFirst(const GameState& state) { return state.positions[0] == -1; }

bool diceOffered(const GameState& state) {
    return state.phase == TurnPhase::ReadyToRoll || state.phase == TurnPhase::Placing;
}

bool startRoll(GameState& state, bool* offBoard) {
    if (offBoard) *offBoard = false;
    if (!diceOffered(state)) return false;
    // Reached while Placing, when the dice count as offered but the counter has no square to move
    // from.
    if (state.positions[0] == -1) {
        if (offBoard) *offBoard = true;
        return false;
    }
    state.phase = TurnPhase::Rolling;
    return true;
}

void endRoll(GameState& state, const std::array<int, Dice::Count>& values) {
    state.dice = values;
    // Starts from die 0 and relies on currentDie being 0, which nextDie and the roll-again square
    // restore.
    targetMoves(state, values[0]);
    state.phase = TurnPhase::Moving;
}

void targetMoves(GameState& state, int n) {
    const int p = state.positions[0];
    clearTargets(state);
    // Needs the counter on the board, which startRoll checks. If both directions end on one
    // square, the set simply holds that single target.
    state.targets.set(static_cast<std::size_t>(stepAlongTrack(p, n)));
    state.targets.set(static_cast<std::size_t>(stepAlongTrack(p, -n)));
}

void targetAnyVowel(GameState& state) {
    clearTargets(state);
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isVowelCaption(board().square(i).caption)) state.targets.set(static_cast<std::size_t>(i));
}

void targetAnyConsonant(GameState& state) {
    clearTargets(state);
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isConsonantCaption(board().square(i).caption))
            state.targets.set(static_cast<std::size_t>(i));
}

void clearTargets(GameState& state) { state.targets.reset(); }

game::Events moveTo(GameState& state, int i) {
    // The range check must precede test(), which throws on a bad index. A carried letter blocks
    // the move because takeLetter would overwrite it.
    if (!validSquare(i) || !state.carried.isEmpty()) return {};
    if (!state.targets.test(static_cast<std::size_t>(i))) return {};
    const Square& sq = board().square(i);
    const auto square = static_cast<qint16>(i);
    // The counter moves before the switch, since nextDie works out the next targets from the new
    // position.
    game::Events events = placeCounter(state, 0, square);
    switch (sq.kind) {
        case SquareKind::SelectAnyVowel:
            // The die is not used up yet: currentDie grows only when the picked letter square is
            // reached by a second moveTo.
            targetAnyVowel(state);
            state.phase = TurnPhase::Choosing;
            break;
        case SquareKind::SelectAnyConsonant:
            targetAnyConsonant(state);
            state.phase = TurnPhase::Choosing;
            break;
        case SquareKind::RollAllDiceAgain:
            // Dice already played are forgotten: landing here with the third die takes currentDie
            // from 2 back to 0.
            state.currentDie = 0;
            clearTargets(state);
            state.phase = TurnPhase::ReadyToRoll;
            append(events, offerDice(state));
            break;
        case SquareKind::DoubleWordScore:
        case SquareKind::LetterSquare:
            // For the first die currentDie goes from 0 to 1, the event reports die 0, and nextDie
            // targets with dice[1].
            ++state.currentDie;
            events.push_back(game::DieUsed{state.currentDie - 1});
            append(events, takeLetter(state, square,
                                      sq.kind == SquareKind::DoubleWordScore ? DoubleWordToken
                                                                             : sq.caption));
            nextDie(state);
            break;
    }
    return events;
}

game::Events placeRowCounter(GameState& state, int i) {
    if (!validSquare(i) || !state.carried.isEmpty()) return {};
    if (state.phase != TurnPhase::Placing || board().isSpecial(i)) return {};
    const auto square = static_cast<qint16>(i);
    game::Events events = takeLetter(state, square, board().square(i).caption);
    // Placing has to end before offerDice, which would otherwise keep it.
    state.phase = TurnPhase::ReadyToRoll;
    append(events, offerDice(state));
    append(events, placeCounter(state, 0, square));
    return events;
}

game::Events takeLetter(GameState& state, qint16 square, const QString& text) {
    state.pickupSquare = square;
    state.carried = text;
    return {game::LetterTaken{square, text}};
}

game::Events land(GameState& state, int slot) {
    if (state.carried.isEmpty() || slot < 0 || slot >= Rack::SlotCount) return {};
    // Emptying carried is what lets the next moveTo through. A bad slot returns earlier, so the
    // letter is kept for another try.
    const QString text = std::exchange(state.carried, QString());
    state.rack.setSlot(slot, text);
    return {game::LetterLanded{slot, text}};
}

// ---------------------------------------------------------------- words

WordCheck checkWord(const GameState& state, const WordList& words) {
    WordCheck check;
    // The word is filled in for every result, while the score stays 0 unless the word is found.
    check.word = state.rack.getArrangedWord();
    if (check.word.isEmpty()) return check;  // a token alone is no word
    if (check.word.contains(QLatin1Char(' '))) {
        check.result = WordCheck::Result::Gap;
    } else if (!words.isInDictionary(check.word.toLower())) {
        check.result = WordCheck::Result::NotFound;
    } else {
        check.result = WordCheck::Result::Found;
        check.score =
            wordrules::score(static_cast<int>(check.word.size()), state.rack.isDoubled());
    }
    return check;
}

game::Events playWord(GameState& state, bool network) {
    const QString word = state.rack.getArrangedWord();
    // Word and doubling are read before clearArrangingRow empties the row they come from.
    const qint16 score =
        wordrules::score(static_cast<int>(word.size()), state.rack.isDoubled());
    SeatRow& row = rowOf(state, 0);
    row.total = addToTotal(row.total, score);
    state.rack.clearArrangingRow();
    game::Events events;
    recorded(state, events, game::WordScored{0, word, score});
    append(events, endLocalTurn(state, network));
    return events;
}

game::Events endLocalTurn(GameState& state, bool network) {
    if (network) {
        // Waiting closes the dice until beginLocalTurn opens them again.
        state.phase = TurnPhase::Waiting;
        return turnFinished(state, 0, GameState::Nobody);
    }
    game::Events events = turnFinished(state, 0, 0);
    state.phase = TurnPhase::ReadyToRoll;
    append(events, offerDice(state));
    return events;
}

// Scores only; the seat's turn is counted separately by turnFinished.
game::Events wordPlayed(GameState& state, int seat, const QString& word, qint16 score) {
    game::Events events;
    if (!validSeat(seat)) return events;
    SeatRow& row = rowOf(state, seat);
    row.words.add(word);
    row.lastScore = score;
    row.total = addToTotal(row.total, score);
    recorded(state, events, game::WordScored{seat, word, score});
    return events;
}

game::Events turnFinished(GameState& state, int seat, int to) {
    game::Events events;
    if (!validSeat(seat)) return events;
    // Call once per finished turn, as each call adds one. The phase is left to the caller.
    rowOf(state, seat).turns += 1;
    state.holder = to;
    recorded(state, events, game::TurnPassed{seat, to});
    return events;
}

// An invalid seat becomes Nobody, so it is never stored as the holder.
void turnTo(GameState& state, int seat) { state.holder = validSeat(seat) ? seat : GameState::Nobody; }

void endGame(GameState& state) {
    // Waiting stops rolls and placing, and the emptied targets stop moveTo. Rows and record stay
    // for the final standings.
    state.phase = TurnPhase::Waiting;
    clearTargets(state);
    state.holder = GameState::Nobody;
}

}  // namespace gamerules
