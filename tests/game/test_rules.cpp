// The rules over the plain game state, case by case: what a rule changes and what it says
// happened. No event loop, no model, no window.
#include <gtest/gtest.h>

#include <functional>

#include "game/gamerules.h"
#include "game/randomsource.h"
#include "words/wordlist.h"

namespace {

using namespace game;

// A local player's counter on `square` in the movement phase with `dice`, die `current` next.
GameState moving(qint16 square, std::array<int, 5> dice, int current = 0) {
    GameState s;
    s.positions[0] = square;
    s.dice = dice;
    s.currentDie = current;
    s.phase = TurnPhase::Moving;
    s.holder = 0;
    // Targets are worked out from the counter's square and the die, so the position has to be set
    // first. From square 3 with a 2 they are squares 1 and 5.
    gamerules::targetMoves(s, dice[static_cast<std::size_t>(current)]);
    return s;
}

// Listing a square twice does no harm, but one outside the board makes `set` throw
// `std::out_of_range`.
std::bitset<Board::SquareCount> squares(std::initializer_list<int> list) {
    std::bitset<Board::SquareCount> b;
    for (int i : list) b.set(static_cast<std::size_t>(i));
    return b;
}

// A word phase held by row 0, with the word laid one character per slot from the start of the
// arranging row. A blank in `word` is stored as a blank, not as an empty slot.
GameState arranged(const QString& word, bool doubled = false) {
    GameState s;
    s.phase = TurnPhase::WordPhase;
    s.holder = 0;
    for (int i = 0; i < word.size(); ++i) s.rack.setSlot(Rack::FirstArrangingSlot + i, word.mid(i, 1));
    if (doubled) s.rack.setSlot(Rack::DoubleWordSlot, DoubleWordToken);
    // This letter lies outside the arranging row, so a rule that clears more than that row changes
    // it and fails the comparison.
    s.rack.setSlot(0, QStringLiteral("Q"));
    return s;
}

// What the record keeps of `events`: moves, words, turns and seats.
Events recordable(const Events& events) {
    // The four kinds dropped here still count as events a rule returns; they are just not expected
    // in the state's record. The order of the others is kept.
    Events out;
    for (const Event& e : events)
        if (!std::holds_alternative<LetterTaken>(e) && !std::holds_alternative<LetterLanded>(e) &&
            !std::holds_alternative<DieUsed>(e) && !std::holds_alternative<DiceOffered>(e))
            out.push_back(e);
    return out;
}

// `changes` edits a copy of the state from `given`, so a field it doesn't mention is expected to
// stay as it was. A refused action therefore has an empty `changes` and no events.
struct RuleCase {
    const char* name;
    std::function<GameState()> given;
    std::function<Events(GameState&)> when;
    std::function<void(GameState&)> changes;  // applied to the state before: the state after
    Events events;                            // what the rule says happened
};

// The states are built inside lambdas, so nothing touches the board or the rules until a case
// runs. Events are compared in order, so each list must follow the order in which the rule reports
// them.
const RuleCase kCases[] = {
    {"a letter square takes its letter and plays the die", [] { return moving(3, {2, 3, 1, 1, 1}); },
     [](GameState& s) { return gamerules::moveTo(s, 5); },
     [](GameState& s) {
         s.positions[0] = 5;
         s.currentDie = 1;
         // Die 1 shows 3, so from square 5 the next targets are 5 - 3 = 2 and 5 + 3 = 8.
         s.targets = squares({2, 8});
         s.carried = QStringLiteral("G");
         s.pickupSquare = 5;
     },
     {CounterMoved{0, 5}, DieUsed{0}, LetterTaken{5, QStringLiteral("G")}}},
    {"a square that is no target is refused", [] { return moving(3, {2, 3, 1, 1, 1}); },
     [](GameState& s) { return gamerules::moveTo(s, 4); }, [](GameState&) {}, {}},
    {"no move while a letter is on its way",
     [] {
         GameState s = moving(3, {2, 3, 1, 1, 1});
         // The same move succeeds in the first case, so the carried letter is the one thing that
         // can refuse it here.
         s.carried = QStringLiteral("A");
         return s;
     },
     [](GameState& s) { return gamerules::moveTo(s, 5); }, [](GameState&) {}, {}},
    {"a vowel square keeps the die for a pick among the vowels",
     [] { return moving(71, {1, 1, 1, 1, 5}, 4); },
     [](GameState& s) { return gamerules::moveTo(s, 0); },
     [](GameState& s) {
         // The track closes on itself after square 75: 71 + 5 = 76 is square 0. `currentDie` stays
         // at 4 and there is no DieUsed, because the die is played by the pick that follows.
         s.positions[0] = 0;
         s.phase = TurnPhase::Choosing;
         // The expected targets come from the rule function itself, so this case shows that vowels
         // are offered but not which squares they are.
         gamerules::targetAnyVowel(s);
     },
     {CounterMoved{0, 0}}},
    {"the last die opens the word phase",
     [] {
         GameState s = moving(71, {1, 1, 1, 1, 5}, 4);
         s.phase = TurnPhase::Choosing;
         // This replaces the targets `moving` worked out from square 71, giving the state that the
         // case before ends in.
         gamerules::targetAnyVowel(s);
         s.positions[0] = 0;
         return s;
     },
     [](GameState& s) { return gamerules::moveTo(s, 10); },
     [](GameState& s) {
         s.positions[0] = 10;
         s.currentDie = 0;
         s.targets.reset();
         // The word phase opens at once, while the last letter is still carried and has yet to
         // land in the rack.
         s.phase = TurnPhase::WordPhase;
         s.carried = QStringLiteral("A");
         s.pickupSquare = 10;
     },
     {CounterMoved{0, 10}, DieUsed{4}, LetterTaken{10, QStringLiteral("A")}}},
    {"a roll-again square offers every die again", [] { return moving(17, {2, 1, 1, 1, 1}); },
     [](GameState& s) { return gamerules::moveTo(s, 15); },
     [](GameState& s) {
         // Square 15 is reached backwards, 17 - 2. No die is reported as used and no letter is
         // carried; the remaining dice are given up for a fresh roll.
         s.positions[0] = 15;
         s.targets.reset();
         s.phase = TurnPhase::ReadyToRoll;
     },
     {CounterMoved{0, 15}, DiceOffered{}}},
    {"a double-word square takes the token", [] { return moving(47, {2, 1, 1, 1, 1}); },
     [](GameState& s) { return gamerules::moveTo(s, 49); },
     [](GameState& s) {
         s.positions[0] = 49;
         s.currentDie = 1;
         // From 47 a 2 leads to 49, and the next die, a 1, offers the squares on either side. The
         // token travels like a letter and is carried the same way.
         s.targets = squares({48, 50});
         s.carried = DoubleWordToken;
         s.pickupSquare = 49;
     },
     {CounterMoved{0, 49}, DieUsed{0}, LetterTaken{49, DoubleWordToken}}},
    {"placing refuses a special square",
     [] {
         GameState s;
         // The phase must be Placing, so that the refusal comes from the special square 35 and not
         // from the phase.
         s.phase = TurnPhase::Placing;
         return s;
     },
     [](GameState& s) { return gamerules::placeRowCounter(s, 35); }, [](GameState&) {}, {}},
    {"placing puts the counter on a letter square and offers the dice",
     [] {
         GameState s;
         s.phase = TurnPhase::Placing;
         return s;
     },
     [](GameState& s) { return gamerules::placeRowCounter(s, 36); },
     [](GameState& s) {
         s.positions[0] = 36;
         s.phase = TurnPhase::ReadyToRoll;
         // Placing also takes the square's letter, but plays no die. Here CounterMoved is reported
         // last, whereas a move reports it first.
         s.carried = QStringLiteral("E");
         s.pickupSquare = 36;
     },
     {LetterTaken{36, QStringLiteral("E")}, DiceOffered{}, CounterMoved{0, 36}}},
    {"a joining player's first turn begins with placing", [] { return GameState{}; },
     [](GameState& s) { return gamerules::beginLocalTurn(s, true); },
     [](GameState& s) {
         // The counter is at -1 in a fresh state, which is what leads to Placing. The dice are
         // offered all the same, though a roll is refused until the counter is on the board.
         s.phase = TurnPhase::Placing;
         s.holder = 0;
     },
     {DiceOffered{}}},
    {"a turn with the counter on the board begins with the dice",
     [] {
         GameState s;
         // With the counter already on square 12 the same call skips placing.
         s.positions[0] = 12;
         return s;
     },
     [](GameState& s) { return gamerules::beginLocalTurn(s, true); },
     [](GameState& s) {
         s.phase = TurnPhase::ReadyToRoll;
         s.holder = 0;
     },
     {DiceOffered{}}},
    {"a landing letter fills its slot",
     [] {
         GameState s;
         s.carried = QStringLiteral("Z");
         return s;
     },
     [](GameState& s) { return gamerules::land(s, 7); },
     [](GameState& s) {
         // Landing moves the letter: it leaves `carried`, which lets the next move through, and
         // fills the slot.
         s.carried.clear();
         s.rack.setSlot(7, QStringLiteral("Z"));
     },
     {LetterLanded{7, QStringLiteral("Z")}}},
    {"a single player's word scores, empties the row and starts the next turn",
     [] { return arranged(QStringLiteral("CAT")); },
     [](GameState& s) { return gamerules::playWord(s, false); },
     [](GameState& s) {
         // In the player's own row just the total and the turn count change; `lastScore` and
         // `words` stay, unlike in the case for another player's word. The turn passes from row 0
         // back to row 0, so the holder is unchanged.
         s.rows[0].total = 9;
         s.rows[0].turns = 1;
         s.rack.clearArrangingRow();
         s.phase = TurnPhase::ReadyToRoll;
     },
     {WordScored{0, QStringLiteral("CAT"), 9}, TurnPassed{0, 0}, DiceOffered{}}},
    {"a doubled word in a network game scores twice and passes the turn on",
     [] { return arranged(QStringLiteral("CAT"), true); },
     [](GameState& s) { return gamerules::playWord(s, true); },
     [](GameState& s) {
         // CAT is worth 9, and the token makes it 18.
         s.rows[0].total = 18;
         s.rows[0].turns = 1;
         s.rack.clearArrangingRow();
         s.phase = TurnPhase::Waiting;
         // In a network game the rule doesn't choose who comes next; the holder stays Nobody until
         // a turn is passed on.
         s.holder = GameState::Nobody;
     },
     {WordScored{0, QStringLiteral("CAT"), 18}, TurnPassed{0, GameState::Nobody}}},
    {"another player's word goes to its row",
     [] {
         GameState s;
         s.rows[2].total = 20;
         return s;
     },
     [](GameState& s) { return gamerules::wordPlayed(s, 2, QStringLiteral("DOGS"), 16); },
     [](GameState& s) {
         // 20 + 16 = 36. The turn count is left alone, because `turnFinished` counts the turn and
         // would otherwise count it twice.
         s.rows[2].total = 36;
         s.rows[2].lastScore = 16;
         s.rows[2].words.add(QStringLiteral("DOGS"));
     },
     {WordScored{2, QStringLiteral("DOGS"), 16}}},
    {"a finished turn counts once and passes the turn",
     [] {
         GameState s;
         s.holder = 1;
         s.rows[1].turns = 3;
         return s;
     },
     [](GameState& s) { return gamerules::turnFinished(s, 1, 2); },
     [](GameState& s) {
         // The count goes up for the row that finished, 1, and the holder becomes the row given as
         // next, 2.
         s.rows[1].turns = 4;
         s.holder = 2;
     },
     {TurnPassed{1, 2}}},
    {"another player's move sets its counter", [] { return GameState{}; },
     [](GameState& s) { return gamerules::placeCounter(s, 3, 44); },
     [](GameState& s) { s.positions[3] = 44; }, {CounterMoved{3, 44}}},
    {"a square off the track moves nothing", [] { return GameState{}; },
     [](GameState& s) { return gamerules::placeCounter(s, 1, 76); }, [](GameState&) {}, {}},
};

class RuleCases : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleCases, ChangeTheStateAndSayWhatHappened) {
    const RuleCase& c = GetParam();
    GameState state = c.given();
    // The copy must be taken before `when` runs, since the rule changes `state` in place.
    GameState expected = state;
    c.changes(expected);
    const Events events = c.when(state);
    const Events kept = recordable(events);
    // The rule is expected to append its recordable events to the state's own record, so they are
    // added here before the states are compared.
    expected.record.insert(expected.record.end(), kept.begin(), kept.end());
    EXPECT_EQ(events, c.events) << c.name;
    EXPECT_TRUE(state == expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleCases, ::testing::ValuesIn(kCases));

// Being off the board is reported in ReadyToRoll and Placing; in other phases the roll is refused
// without that report. A refused roll leaves the phase as it was.
TEST(Rules, RollNeedsTheCounterOnTheBoard) {
    struct Case { qint16 position; TurnPhase phase; bool rolls, offBoard; TurnPhase after; };
    const Case cases[] = {
        {12, TurnPhase::ReadyToRoll, true, false, TurnPhase::Rolling},
        {-1, TurnPhase::ReadyToRoll, false, true, TurnPhase::ReadyToRoll},
        {-1, TurnPhase::Placing, false, true, TurnPhase::Placing},
        {12, TurnPhase::Moving, false, false, TurnPhase::Moving},
        {12, TurnPhase::Waiting, false, false, TurnPhase::Waiting},
    };
    for (const Case& c : cases) {
        GameState s;
        s.positions[0] = c.position;
        s.phase = c.phase;
        bool offBoard = false;
        EXPECT_EQ(gamerules::startRoll(s, &offBoard), c.rolls);
        EXPECT_EQ(offBoard, c.offBoard);
        EXPECT_EQ(s.phase, c.after);
    }
}

TEST(Rules, RollEndTargetsDieZero) {
    GameState s;
    s.positions[0] = 74;
    s.phase = TurnPhase::Rolling;
    gamerules::endRoll(s, {3, 1, 1, 1, 1});
    EXPECT_EQ(s.phase, TurnPhase::Moving);
    // 74 + 3 = 77 passes the end of the 76 squares and comes to 1; backwards, 74 - 3 = 71.
    EXPECT_EQ(s.targets, squares({1, 71}));
}

TEST(Rules, CheckWordFindsGapsUnknownAndScoredWords) {
    WordList words;
    // The list holds the word in lower case while the rack holds capitals, so the check has to
    // find it whatever the case.
    words.setContent("cat\r\n");
    struct Case { QString row; bool doubled; gamerules::WordCheck::Result result; qint16 score; };
    using R = gamerules::WordCheck::Result;
    // A score goes with Found alone. The last case has the double-word token but no letters, and
    // still counts as Nothing.
    const Case cases[] = {
        {QStringLiteral("CAT"), false, R::Found, 9},
        {QStringLiteral("CAT"), true, R::Found, 18},
        {QStringLiteral("DOG"), false, R::NotFound, 0},
        {QStringLiteral("CA T"), false, R::Gap, 0},
        {QString(), true, R::Nothing, 0},
    };
    for (const Case& c : cases) {
        GameState s = arranged(c.row, c.doubled);
        // `arranged` stored the blank as a character; slot 12, the third of the arranging row, has
        // to be empty to make a real gap between A and T.
        if (c.row.contains(QLatin1Char(' '))) s.rack.setSlot(12, QString());
        const gamerules::WordCheck check = gamerules::checkWord(s, words);
        EXPECT_EQ(check.result, c.result) << c.row.toStdString();
        EXPECT_EQ(check.score, c.score) << c.row.toStdString();
    }
}

TEST(Rules, SinglePlayerStartTakesTheLetterOfALetterSquare) {
    // A single draw is scripted, and 0.5 falls on a letter square, so no second draw is needed.
    ScriptedRandom random({0.5});
    GameState s;
    const Events events = gamerules::startSinglePlayer(s, 6, QStringLiteral("Ann"), random);
    const qint16 square = s.positions[0];
    ASSERT_GE(square, 1);
    ASSERT_LE(square, 74);
    EXPECT_FALSE(Board::instance().isSpecial(square));
    EXPECT_EQ(s.rows[0].name, QStringLiteral("Ann"));
    // On a letter square the caption is the letter itself, so this is the letter the player starts
    // with.
    EXPECT_EQ(s.carried, Board::instance().square(square).caption);
    EXPECT_EQ(s.phase, TurnPhase::ReadyToRoll);
    EXPECT_EQ(s.holder, 0);
    EXPECT_EQ(events.front(), (Event{CounterMoved{0, square}}));
}

TEST(Rules, StateIsAValue) {
    GameState a = moving(3, {2, 3, 1, 1, 1});
    // The copy is taken before the move; if the two shared any data, `b` would change along with
    // `a`.
    const GameState b = a;
    EXPECT_TRUE(a == b);
    gamerules::moveTo(a, 5);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(b.positions[0], 3);
}

}  // namespace
