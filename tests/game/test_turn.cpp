// One local turn as a state machine: roll, moves onto every kind of square, the word phase.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "gamemodel.h"

namespace {

// A draw that makes dieValueFromDraw give v.
double drawFor(int v) { return v == 6 ? 0.99 : (v - 1) / 5.0; }

// Members are initialised in declaration order, so the script exists before the context and the
// context before the model. The constructor body runs last, so ctx.random is assigned only after
// model has been built from ctx. GoogleTest makes a new fixture for each test, so no board, rack
// or dice state carries over.
class TurnTest : public ::testing::Test {
protected:
    TurnTest() : random(std::make_shared<ScriptedRandom>(std::vector<double>{0.5})) {
        ctx.random = random;
    }

    // Rolls the dice to the given five values.
    void rollTo(std::array<int, 5> values) {
        // One draw goes in for each die, in die order: {2, 1, 1, 1, 1} becomes 0.2, 0, 0, 0, 0.
        // The roll is then ticked by hand instead of waiting for a timer. A failed ASSERT here
        // leaves only this helper, not the test that called it.
        std::vector<double> draws;
        for (int v : values) draws.push_back(drawFor(v));
        random->setDraws(draws);
        model.clickDie();
        ASSERT_TRUE(model.rolling());
        for (int t = 0; t < Dice::RollTicksPerRoll; ++t) model.roll().tick();
        ASSERT_FALSE(model.rolling());
    }
    // Lets a running flight reach the rack.
    void land() {
        // Flight::Ticks bounds the loop, so a flight that never ends fails the assertion instead
        // of hanging the test. With no flight running the loop does nothing and the check passes.
        for (int t = 0; t < Flight::Ticks && model.flightRunning(); ++t) model.letterFlight().tick();
        ASSERT_FALSE(model.flightRunning());
    }
    // Squares come back in ascending order, so expected lists must be sorted too, whichever way
    // round the track a target was reached.
    std::vector<int> highlighted() const {
        std::vector<int> out;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (model.isHighlighted(i)) out.push_back(i);
        return out;
    }
    // A counter on `square`, dice offered.
    void startOn(int square) {
        model.placeCounter(0, static_cast<qint16>(square));
        model.offerDice();
    }

    std::shared_ptr<ScriptedRandom> random;
    GameContext ctx;
    GameModel model{ctx};
};

TEST_F(TurnTest, MoveTargetsWrapRoundTheTrack) {
    struct Case { int from, value; std::vector<int> targets; };
    // Each pair is the counter's square plus and minus the die, on a track of 76 squares. From 74
    // with a 3, 77 wraps to 1 and the other way gives 71; from 2 with a 5, -3 wraps to 73.
    const Case cases[] = {{74, 3, {1, 71}}, {2, 5, {7, 73}}, {75, 1, {0, 74}},
                          {5, 5, {0, 10}},  {70, 6, {0, 64}}};
    for (const Case& c : cases) {
        model.placeCounter(0, static_cast<qint16>(c.from));
        model.highlightMoveTargets(c.value);
        EXPECT_EQ(highlighted(), c.targets) << c.from << " + " << c.value;
    }
}

TEST_F(TurnTest, RollOffersDieZeroTargetsAndDisablesDice) {
    startOn(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(model.dice().pictureNumber(i), 12);  // highlighted 6
    EXPECT_TRUE(model.dice().enabled);
    rollTo({2, 1, 1, 1, 1});
    EXPECT_FALSE(model.dice().enabled);
    EXPECT_TRUE(model.counter(0).draggable);
    EXPECT_EQ(model.dice().pictureNumber(0), 2);  // plain face
    // From square 3 with a 2 the counter may go to 3 - 2 = 1 or 3 + 2 = 5.
    EXPECT_EQ(highlighted(), (std::vector<int>{1, 5}));
    model.clickDie();  // disabled dice ignore clicks
    EXPECT_FALSE(model.rolling());
}

TEST_F(TurnTest, LetterSquareMoveCollectsAndReportsOnce) {
    startOn(3);
    // The second die differs from the first, so the new targets after the move show that play has
    // gone on to die 1.
    rollTo({2, 3, 1, 1, 1});
    QSignalSpy moves(&model, &GameModel::moveMade);
    EXPECT_FALSE(model.dropOnSquare(DragSource::BoardCounter, 4));  // not highlighted
    EXPECT_EQ(model.counter(0).position, 3);
    EXPECT_FALSE(model.dropOnSquare(DragSource::RackSlot, 5));  // not a counter
    EXPECT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 5));
    EXPECT_EQ(model.counter(0).position, 5);
    EXPECT_EQ(model.currentDie(), 1);
    EXPECT_EQ(model.dice().pictureNumber(0), 14);  // used face of 2
    // The targets are now counted from the new square with die 1, a three: 5 - 3 = 2 and 5 + 3 =
    // 8. They are shown at once, although the letter is still flying.
    EXPECT_EQ(highlighted(), (std::vector<int>{2, 8}));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).value<qint16>(), 5);
    // A drop during the flight is refused, the same drop afterwards accepted.
    EXPECT_FALSE(model.dropOnSquare(DragSource::BoardCounter, 8));
    land();
    EXPECT_EQ(model.rack().slot(0), QStringLiteral("G"));
    EXPECT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 8));
}

// Four ones walk the counter back from 75 to 71, and the five then gives 76, which wraps to square
// 0. The landing after each step is needed because a drop is refused while a flight runs.
TEST_F(TurnTest, VowelSquareKeepsTheDieUntilAVowelIsPicked) {
    startOn(75);
    rollTo({1, 1, 1, 1, 5});
    for (int sq : {74, 73, 72, 71}) {
        ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, sq)) << sq;
        land();
    }
    // Die 4 (a five) takes the counter from 71 round to square 0.
    QSignalSpy moves(&model, &GameModel::moveMade);
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 0));
    // Reaching square 0 starts no flight and spends no die: the 19 vowel squares light up and the
    // counter stays draggable for the pick.
    EXPECT_EQ(highlighted().size(), 19u);
    EXPECT_EQ(model.currentDie(), 4);
    EXPECT_EQ(model.dice().pictureNumber(4), 5);  // still unplayed
    EXPECT_TRUE(model.counter(0).draggable);
    EXPECT_FALSE(model.flightRunning());
    EXPECT_FALSE(model.dropOnSquare(DragSource::BoardCounter, 12));  // P is no vowel
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 10));
    EXPECT_EQ(model.counter(0).position, 10);
    // The last die reports two moves, one for arriving on square 0 and one for the vowel picked on
    // square 10.
    EXPECT_EQ(moves.count(), 2);
    land();
    EXPECT_EQ(model.rack().slot(4), QStringLiteral("A"));
    EXPECT_EQ(model.dice().pictureNumber(4), 17);  // used face of 5
    // Movement over: word phase.
    EXPECT_TRUE(model.words().checkEnabled());
    EXPECT_TRUE(model.words().skipEnabled());
    EXPECT_FALSE(model.words().playEnabled());
    EXPECT_TRUE(highlighted().empty());
    EXPECT_FALSE(model.counter(0).draggable);
    // Once the fifth die is used, the index goes back to 0 instead of standing at 5.
    EXPECT_EQ(model.currentDie(), 0);
}

TEST_F(TurnTest, ConsonantSquareHighlightsEveryConsonant) {
    startOn(31);
    rollTo({2, 1, 1, 1, 1});
    // 31 - 2 = 29 is the consonant square. As with the vowel square, arriving leaves die 0 current
    // until a letter has been picked, and square 0 is not among the choices.
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 29));
    EXPECT_EQ(highlighted().size(), 49u);
    EXPECT_FALSE(model.isHighlighted(0));
    EXPECT_EQ(model.currentDie(), 0);
}

TEST_F(TurnTest, RollAgainSquareOffersAllDiceAgain) {
    startOn(17);
    rollTo({2, 1, 1, 1, 1});
    QSignalSpy moves(&model, &GameModel::moveMade);
    // 17 - 2 = 15 is the roll-again square. Arriving ends movement with four dice unplayed: the
    // targets go, the counter is locked and the dice can be clicked again.
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 15));
    EXPECT_EQ(moves.count(), 1);
    EXPECT_TRUE(highlighted().empty());
    EXPECT_FALSE(model.counter(0).draggable);
    EXPECT_FALSE(model.flightRunning());
    EXPECT_EQ(model.currentDie(), 0);
    EXPECT_TRUE(model.dice().enabled);
    // The faces keep the values of the last roll and only change to the highlighted picture, which
    // is the value plus 6.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(model.dice().pictureNumber(i), model.dice().values[i] + 6);
    EXPECT_EQ(model.counter(0).position, 15);
    rollTo({1, 1, 1, 1, 1});
    EXPECT_EQ(highlighted(), (std::vector<int>{14, 16}));
}

TEST_F(TurnTest, DoubleWordSquareSendsTheTokenAndUsesTheDie) {
    startOn(47);
    rollTo({2, 1, 1, 1, 1});
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 49));
    // The die counts as used as soon as the token sets off, before it reaches the rack.
    EXPECT_EQ(model.currentDie(), 1);
    land();
    EXPECT_EQ(model.rack().slot(0), QStringLiteral("x2"));
}

TEST_F(TurnTest, RowCounterPlacesTheCounterOnALetterSquareOnly) {
    QSignalSpy messages(&model, &GameModel::messageBox);
    model.offerDice();
    model.clickDie();  // counter still off the board
    ASSERT_EQ(messages.count(), 1);
    // The designed sentence first, then how to do it.
    EXPECT_TRUE(messages.at(0).at(0).toString().startsWith("Put your counter on the board! Drag"));
    EXPECT_FALSE(model.rolling());
    EXPECT_TRUE(model.dice().enabled);

    EXPECT_FALSE(model.dropOnSquare(DragSource::RowCounter, 36));  // not draggable yet
    model.setRowCounterDraggable(true);
    // Dragging is allowed by now, so this refusal comes from the square itself. A refused drop
    // leaves the row counter draggable for another try.
    EXPECT_FALSE(model.dropOnSquare(DragSource::RowCounter, 35));
    EXPECT_TRUE(model.rowCounterDraggable());
    QSignalSpy moves(&model, &GameModel::moveMade);
    EXPECT_TRUE(model.dropOnSquare(DragSource::RowCounter, 36));
    EXPECT_EQ(model.counter(0).position, 36);
    EXPECT_TRUE(model.counter(0).visible);
    EXPECT_FALSE(model.rowCounterDraggable());
    // Placing the counter costs no die: the dice stay on offer, though the placement is reported
    // as a move and the square's letter flies to the rack.
    EXPECT_TRUE(model.dice().enabled);
    EXPECT_EQ(moves.count(), 1);
    land();
    EXPECT_EQ(model.rack().slot(0), QStringLiteral("E"));
}

TEST_F(TurnTest, ArrivingLetterTakesTheFreeSlotOrReplacesARandomOne) {
    struct Case { std::vector<int> filled; double draw; int expectedSlot; };
    // With nine letters the next one goes to free slot 9, although a draw of 0.0 would point at
    // slot 0. From ten letters on, one is replaced even though later slots are empty: 20 * 0.56 =
    // 11.2 gives slot 11.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 0.0, 9},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.36, 7},  // floor(20 * 0.36) = 7, occupied
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.56, 11},
    };
    for (const Case& c : cases) {
        GameContext ctx2;
        auto r = std::make_shared<ScriptedRandom>(std::vector<double>{c.draw});
        ctx2.random = r;
        GameModel m(ctx2);
        for (int s : c.filled) m.words().setRackSlot(s, QStringLiteral("Q"));
        m.takeLetter(QStringLiteral("Z"));
        for (int t = 0; t < Flight::Ticks; ++t) m.letterFlight().tick();
        EXPECT_EQ(m.rack().slot(c.expectedSlot), QStringLiteral("Z")) << c.expectedSlot;
        const int n = static_cast<int>(c.filled.size());
        // Nine letters grow to ten; with ten or twelve the count stays the same, because the new
        // letter overwrites an old one.
        EXPECT_EQ(m.rack().countRackLetters(), n < 10 ? n + 1 : n);
    }
}

TEST_F(TurnTest, ReplacementSkipsEmptySlotsWhenDrawing) {
    for (int s = 0; s < 10; ++s) model.words().setRackSlot(s, QStringLiteral("Q"));
    // First draw lands on empty slot 15, second on occupied slot 3.
    random->setDraws({0.75, 0.15});
    // Ten letters force a replacement. An empty slot that is drawn is not filled but drawn again,
    // so 15 must still be empty at the end.
    model.takeLetter(QStringLiteral("Z"));
    for (int t = 0; t < Flight::Ticks; ++t) model.letterFlight().tick();
    EXPECT_EQ(model.rack().slot(3), QStringLiteral("Z"));
    EXPECT_TRUE(model.rack().slot(15).isEmpty());
}

TEST_F(TurnTest, ArrivalOverwritingTheArrangedWordDisablesPlayWord) {
    model.wordList().setContent("cat\r\n");
    // Nine Qs and the three letters of CAT make twelve, so the arriving letter has to replace one
    // of them.
    for (int s = 0; s < 9; ++s) model.words().setRackSlot(s, QStringLiteral("Q"));
    model.words().setRackSlot(10, QStringLiteral("C"));
    model.words().setRackSlot(11, QStringLiteral("A"));
    model.words().setRackSlot(12, QStringLiteral("T"));
    model.placeCounter(0, 20);
    // Highlighting the targets directly stands in for a roll: from 20 with a 1, square 21 accepts
    // the drop.
    model.highlightMoveTargets(1);
    random->setDraws({0.5});  // the last die's flight starts
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 21));
    // Checked while the letter still flies: CAT is found.
    model.words().checkWord();
    ASSERT_TRUE(model.words().playEnabled());
    // The script is changed while the letter is in the air, and the new value decides the slot, so
    // the slot is drawn on landing and not at take-off.
    random->setDraws({0.6});  // floor(20 * 0.6) = 12: the T is replaced
    land();
    EXPECT_EQ(model.rack().slot(12), QStringLiteral("S"));
    EXPECT_FALSE(model.words().playEnabled());
}

TEST_F(TurnTest, TurnHandedBackDuringTheEndOfTurnSendStaysLocal) {
    ctx.networkRole = NetworkRole::Host;
    model.setMyTurn(true);
    // The send's pause lets the turn come straight back (every other player has gone).
    QObject::connect(&model, &GameModel::turnPassed, &model, [this] { model.setMyTurn(true); });
    model.words().endTurn();
    EXPECT_TRUE(model.myTurn());
    EXPECT_EQ(model.row(0).turns, 1);
}

}  // namespace

// A saved game put back shows every part of it as it now stands.
TEST_F(TurnTest, RestoredGameShowsItsWholeState) {
    using Phase = SavedTurn::Phase;
    struct Case {
        Phase phase;
        int diceUsed;
        QString flying;
        std::array<int, 5> pictures;  // dice 2,3,4,5,6: plain 1..6, highlighted +6, used +12
        bool diceEnabled, counterDraggable, checkOpen;
    };
    // The dice are 2 to 6 throughout. With two used, the first two show 2 + 12 = 14 and 3 + 12 =
    // 15 and the rest stay plain. The die whose letter is still flying already counts as used.
    const Case cases[] = {
        {Phase::Dice, 0, {}, {8, 9, 10, 11, 12}, true, false, false},
        {Phase::Move, 2, {}, {14, 15, 4, 5, 6}, false, true, false},
        {Phase::Move, 3, QStringLiteral("A"), {14, 15, 16, 5, 6}, false, true, false},
        {Phase::Word, 5, {}, {14, 15, 16, 17, 18}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase) * 10 + c.diceUsed);
        SavedGame game;
        SavedPlayer ann;
        ann.name = QStringLiteral("Ann");
        ann.colour = 3;
        ann.words = {QStringLiteral("CAT")};
        ann.square = 20;
        game.players = {ann};
        game.rack[Rack::FirstArrangingSlot] = QStringLiteral("C");
        game.turn.phase = c.phase;
        game.turn.dice = {2, 3, 4, 5, 6};
        game.turn.diceUsed = c.diceUsed;
        // Both Move cases save the same targets. With three dice used the next die is a 5, which
        // would give 15 and 25 from square 20, so the highlights must come from the save and not
        // be worked out afresh.
        if (c.phase == Phase::Move) game.turn.targets = {16, 24};
        game.turn.pickupSquare = 20;
        game.turn.flying = c.flying;

        GameContext context;
        context.random = random;
        GameModel restored(context);
        // The spies must exist before restoreGame, as they count only later signals. Every row and
        // every rack slot is expected to be announced, including the empty ones.
        QSignalSpy rows(&restored, &GameModel::rowChanged);
        QSignalSpy racks(&restored, &GameModel::rackChanged);
        restored.restoreGame(game);

        EXPECT_EQ(restored.row(0).name, QStringLiteral("Ann"));
        EXPECT_EQ(restored.row(0).words.items(), QStringList{QStringLiteral("CAT")});
        EXPECT_EQ(restored.counter(0).colour, 3);
        EXPECT_EQ(restored.counter(0).position, 20);
        EXPECT_TRUE(restored.counter(0).visible);
        EXPECT_EQ(restored.counter(0).draggable, c.counterDraggable);
        EXPECT_EQ(rows.count(), GameModel::PlayerCount);
        EXPECT_EQ(racks.count(), Rack::SlotCount);
        EXPECT_EQ(restored.rack().slot(Rack::FirstArrangingSlot), QStringLiteral("C"));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(restored.dice().pictureNumber(i), c.pictures[i]);
        EXPECT_EQ(restored.dice().enabled, c.diceEnabled);
        EXPECT_EQ(restored.words().checkEnabled(), c.checkOpen);
        EXPECT_FALSE(restored.words().playEnabled());
        EXPECT_EQ(restored.isHighlighted(16), c.phase == Phase::Move);
        EXPECT_EQ(restored.isHighlighted(24), c.phase == Phase::Move);
        EXPECT_EQ(restored.flightRunning(), !c.flying.isEmpty());
        // The flight is looked into only when one is running, which the check above ties to a
        // saved caption.
        if (restored.flightRunning()) {
            EXPECT_EQ(restored.letterFlight().flight()->caption, c.flying);
        }
    }
}
