#include "game/gamerules.h"

#include <cmath>

#include "game/randomsource.h"
#include "words/wordlist.h"
#include "words/wordrules.h"

namespace GameRules {
namespace {

const Board& board() { return Board::instance(); }

bool validSeat(int seat) { return seat >= 0 && seat < GameState::SeatCount; }
bool validSquare(int square) { return square >= 0 && square < Board::SquareCount; }

SeatRow& rowOf(GameState& state, int seat) { return state.rows[static_cast<std::size_t>(seat)]; }

// Appends `event` to what happened and to the record of the game.
void recorded(GameState& state, game::Events& events, game::Event event) {
    state.record.push_back(event);
    events.push_back(std::move(event));
}

void append(game::Events& events, const game::Events& more) {
    events.insert(events.end(), more.begin(), more.end());
}

// After a die is played: the next die's targets, or the end of the movement phase.
void nextDie(GameState& state) {
    if (state.currentDie == Dice::Count) {
        state.currentDie = 0;
        state.phase = TurnPhase::WordPhase;
        ClearTargets(state);
    } else {
        TargetMoves(state, state.dice[static_cast<std::size_t>(state.currentDie)]);
        state.phase = TurnPhase::Moving;
    }
}

}  // namespace

qint16 RandomStartSquare(RandomSource& random) {
    for (;;) {
        const int s = static_cast<int>(std::floor(75.0 * random.next()));
        if (s >= 0 && s < 75 && !board().isSpecial(s)) return static_cast<qint16>(s);
    }
}

// ---------------------------------------------------------------- seats and counters

game::Events PlaceCounter(GameState& state, int seat, qint16 square) {
    game::Events events;
    if (!validSeat(seat) || !validSquare(square)) return events;
    state.positions[static_cast<std::size_t>(seat)] = square;
    recorded(state, events, game::CounterMoved{seat, square});
    return events;
}

void SeatPlayer(GameState& state, int seat, const QString& name, qint16 colour) {
    if (!validSeat(seat)) return;
    rowOf(state, seat).name = name;
    rowOf(state, seat).colour = colour;
}

game::Events PlayerCame(GameState& state, int seat, const QString& name, bool comingBack) {
    game::Events events;
    if (!validSeat(seat)) return events;
    SeatRow& row = rowOf(state, seat);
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

game::Events PlayerLeft(GameState& state, int seat) {
    game::Events events;
    if (!validSeat(seat)) return events;
    rowOf(state, seat).name.clear();
    recorded(state, events, game::PlayerLeft{seat});
    return events;
}

game::Events StartSinglePlayer(GameState& state, qint16 colour, const QString& name,
                               RandomSource& random) {
    SeatPlayer(state, 0, name, colour);
    const qint16 square = RandomStartSquare(random);
    game::Events events = PlaceCounter(state, 0, square);
    append(events, TakeLetter(state, square, board().square(square).caption));
    append(events, BeginLocalTurn(state, false));
    return events;
}

// ---------------------------------------------------------------- the turn

game::Events BeginLocalTurn(GameState& state, bool placeFirst) {
    game::Events events = OfferDice(state);
    TurnTo(state, 0);
    if (placeFirst && MustPlaceFirst(state)) AllowPlacing(state);
    return events;
}

game::Events OfferDice(GameState& state) {
    if (state.phase != TurnPhase::Placing) state.phase = TurnPhase::ReadyToRoll;
    return {game::DiceOffered{}};
}

void AllowPlacing(GameState& state) { state.phase = TurnPhase::Placing; }

bool MustPlaceFirst(const GameState& state) { return state.positions[0] == -1; }

bool DiceOffered(const GameState& state) {
    return state.phase == TurnPhase::ReadyToRoll || state.phase == TurnPhase::Placing;
}

bool StartRoll(GameState& state, bool* offBoard) {
    if (offBoard) *offBoard = false;
    if (!DiceOffered(state)) return false;
    if (state.positions[0] == -1) {
        if (offBoard) *offBoard = true;
        return false;
    }
    state.phase = TurnPhase::Rolling;
    return true;
}

void EndRoll(GameState& state, const std::array<int, Dice::Count>& values) {
    state.dice = values;
    TargetMoves(state, values[0]);
    state.phase = TurnPhase::Moving;
}

void TargetMoves(GameState& state, int n) {
    const int p = state.positions[0];
    ClearTargets(state);
    state.targets.set(static_cast<std::size_t>(stepAlongTrack(p, n)));
    state.targets.set(static_cast<std::size_t>(stepAlongTrack(p, -n)));
}

void TargetAnyVowel(GameState& state) {
    ClearTargets(state);
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isVowelCaption(board().square(i).caption)) state.targets.set(static_cast<std::size_t>(i));
}

void TargetAnyConsonant(GameState& state) {
    ClearTargets(state);
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isConsonantCaption(board().square(i).caption))
            state.targets.set(static_cast<std::size_t>(i));
}

void ClearTargets(GameState& state) { state.targets.reset(); }

game::Events MoveTo(GameState& state, int i) {
    if (!validSquare(i) || !state.carried.isEmpty()) return {};
    if (!state.targets.test(static_cast<std::size_t>(i))) return {};
    const Square& sq = board().square(i);
    const auto square = static_cast<qint16>(i);
    game::Events events = PlaceCounter(state, 0, square);
    switch (sq.kind) {
        case SquareKind::SelectAnyVowel:
            TargetAnyVowel(state);
            state.phase = TurnPhase::Choosing;
            break;
        case SquareKind::SelectAnyConsonant:
            TargetAnyConsonant(state);
            state.phase = TurnPhase::Choosing;
            break;
        case SquareKind::RollAllDiceAgain:
            state.currentDie = 0;
            ClearTargets(state);
            state.phase = TurnPhase::ReadyToRoll;
            append(events, OfferDice(state));
            break;
        case SquareKind::DoubleWordScore:
        case SquareKind::LetterSquare:
            ++state.currentDie;
            events.push_back(game::DieUsed{state.currentDie - 1});
            append(events, TakeLetter(state, square,
                                      sq.kind == SquareKind::DoubleWordScore ? DoubleWordToken
                                                                             : sq.caption));
            nextDie(state);
            break;
    }
    return events;
}

game::Events PlaceRowCounter(GameState& state, int i) {
    if (!validSquare(i) || !state.carried.isEmpty()) return {};
    if (state.phase != TurnPhase::Placing || board().isSpecial(i)) return {};
    const auto square = static_cast<qint16>(i);
    game::Events events = TakeLetter(state, square, board().square(i).caption);
    state.phase = TurnPhase::ReadyToRoll;
    append(events, OfferDice(state));
    append(events, PlaceCounter(state, 0, square));
    return events;
}

game::Events TakeLetter(GameState& state, qint16 square, const QString& text) {
    state.pickupSquare = square;
    state.carried = text;
    return {game::LetterTaken{square, text}};
}

game::Events Land(GameState& state, int slot) {
    if (state.carried.isEmpty() || slot < 0 || slot >= Rack::SlotCount) return {};
    const QString text = std::exchange(state.carried, QString());
    state.rack.setSlot(slot, text);
    return {game::LetterLanded{slot, text}};
}

// ---------------------------------------------------------------- words

WordCheck CheckWord(const GameState& state, const WordList& words) {
    WordCheck check;
    check.word = state.rack.GetArrangedWord();
    if (check.word.isEmpty()) return check;  // a token alone is no word
    if (check.word.contains(QLatin1Char(' '))) {
        check.result = WordCheck::Result::Gap;
    } else if (!words.IsInDictionary(check.word.toLower())) {
        check.result = WordCheck::Result::NotFound;
    } else {
        check.result = WordCheck::Result::Found;
        check.score =
            WordRules::Score(static_cast<int>(check.word.size()), state.rack.isDoubled());
    }
    return check;
}

game::Events PlayWord(GameState& state, bool network) {
    const QString word = state.rack.GetArrangedWord();
    const qint16 score =
        WordRules::Score(static_cast<int>(word.size()), state.rack.isDoubled());
    SeatRow& row = rowOf(state, 0);
    row.total = AddToTotal(row.total, score);
    state.rack.clearArrangingRow();
    game::Events events;
    recorded(state, events, game::WordScored{0, word, score});
    append(events, EndLocalTurn(state, network));
    return events;
}

game::Events EndLocalTurn(GameState& state, bool network) {
    if (network) {
        state.phase = TurnPhase::Waiting;
        return TurnFinished(state, 0, GameState::Nobody);
    }
    game::Events events = TurnFinished(state, 0, 0);
    state.phase = TurnPhase::ReadyToRoll;
    append(events, OfferDice(state));
    return events;
}

game::Events WordPlayed(GameState& state, int seat, const QString& word, qint16 score) {
    game::Events events;
    if (!validSeat(seat)) return events;
    SeatRow& row = rowOf(state, seat);
    row.words.add(word);
    row.lastScore = score;
    row.total = AddToTotal(row.total, score);
    recorded(state, events, game::WordScored{seat, word, score});
    return events;
}

game::Events TurnFinished(GameState& state, int seat, int to) {
    game::Events events;
    if (!validSeat(seat)) return events;
    rowOf(state, seat).turns += 1;
    state.holder = to;
    recorded(state, events, game::TurnPassed{seat, to});
    return events;
}

void TurnTo(GameState& state, int seat) { state.holder = validSeat(seat) ? seat : GameState::Nobody; }

void EndGame(GameState& state) {
    state.phase = TurnPhase::Waiting;
    ClearTargets(state);
    state.holder = GameState::Nobody;
}

}  // namespace GameRules
