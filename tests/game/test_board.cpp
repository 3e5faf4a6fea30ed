// The board, counters, dice odds and the letter flight.
#include <gtest/gtest.h>

#include <QSet>
#include <array>
#include <map>

#include "game/board.h"
#include "game/dice.h"
#include "game/flight.h"
#include "game/gamerules.h"
#include "gamemodel.h"

namespace {

// The tests share this one board and only read from it.
const Board& board() { return Board::instance(); }

TEST(Board, SpecialSquaresAndLetterCounts) {
    // Squares named here are checked for their kind and the larger size; the loop expects every
    // other index to be a letter square whose caption is just its letter.
    const std::map<int, SquareKind> special{
        {0, SquareKind::SelectAnyVowel},       {35, SquareKind::SelectAnyVowel},
        {15, SquareKind::RollAllDiceAgain},    {46, SquareKind::RollAllDiceAgain},
        {18, SquareKind::DoubleWordScore},     {49, SquareKind::DoubleWordScore},
        {29, SquareKind::SelectAnyConsonant},  {64, SquareKind::SelectAnyConsonant}};
    std::map<QChar, int> counts;
    for (int i = 0; i < Board::SquareCount; ++i) {
        const Square& s = board().square(i);
        if (auto it = special.find(i); it != special.end()) {
            EXPECT_EQ(s.kind, it->second) << i;
            EXPECT_EQ(s.size, 855) << i;
        } else {
            EXPECT_EQ(s.kind, SquareKind::LetterSquare) << i;
            EXPECT_EQ(s.size, 375) << i;
            EXPECT_EQ(s.caption, QString(s.letter));
            ++counts[s.letter];
        }
    }
    EXPECT_EQ(counts[QLatin1Char('E')], 5);
    for (char c : {'A', 'I', 'O', 'S'}) EXPECT_EQ(counts[QLatin1Char(c)], 4) << c;
    for (char c : {'J', 'K', 'Q', 'V', 'W', 'Y', 'Z'}) EXPECT_EQ(counts[QLatin1Char(c)], 1) << c;
    // Captions of one kind differ in their leading blanks, three on square 0 and one on square 35,
    // so they are compared in full.
    EXPECT_EQ(board().square(0).caption, QStringLiteral("   SELECT ANY VOWEL"));
    EXPECT_EQ(board().square(35).caption, QStringLiteral(" SELECT ANY VOWEL"));
    EXPECT_EQ(board().square(64).caption, QStringLiteral(" SELECT ANY CONSONANT"));
}

// The cases take the corners and the squares beside them, where the track turns or the step
// between neighbours changes because a special square is larger than a letter square.
TEST(Board, SquareGeometry) {
    struct Case { int square; double left, top; };
    const Case cases[] = {{0, 120, 120},     {1, 960, 600},     {14, 5640, 600},
                          {15, 6000, 120},   {16, 6000, 960},   {17, 6000, 1320},
                          {18, 6000, 1680},  {19, 5640, 1680},  {28, 2400, 1680},
                          {29, 1560, 1200},  {30, 2040, 2040},  {34, 2040, 3480},
                          {35, 1560, 3840},  {36, 2400, 3840},  {45, 5640, 3840},
                          {46, 6000, 3360},  {47, 6000, 4200},  {48, 6000, 4560},
                          {49, 6000, 4920},  {50, 5640, 4920},  {63, 960, 4920},
                          {64, 120, 4920},   {65, 600, 4560},   {75, 600, 960}};
    for (const Case& c : cases) {
        EXPECT_EQ(board().square(c.square).left, c.left) << c.square;
        EXPECT_EQ(board().square(c.square).top, c.top) << c.square;
    }
}

// A special square is 855 wide and a letter square 375, so the counter is shifted by (855 - 375) /
// 2 = 240: square 0 at (120, 120) puts it at (360, 360). On a letter square such as 14 the shift
// is 0 and the counter stands at the square's own corner.
TEST(Board, CounterStandsCentredOnItsSquare) {
    struct Case { int square; QPointF at; };
    const Case cases[] = {{0, {360, 360}}, {14, {5640, 600}}, {49, {6240, 5160}},
                          {75, {600, 960}}};
    for (const Case& c : cases) EXPECT_EQ(board().counterPosition(c.square), c.at) << c.square;
}

TEST(Board, VowelAndConsonantSquares) {
    int vowels = 0, consonants = 0;
    for (int i = 0; i < Board::SquareCount; ++i) {
        vowels += isVowelCaption(board().square(i).caption);
        consonants += isConsonantCaption(board().square(i).caption);
    }
    // 19 + 49 = 68, which is squares 0 to 75 less the eight special ones.
    EXPECT_EQ(vowels, 19);
    EXPECT_EQ(consonants, 49);
}

// Position -1 means the counter is off the board. The second placing of counter 0 replaces the
// first, and counter 2 may share square 20 with it.
TEST(Counters, PlacingMovesOnlyThatCounter) {
    GameContext ctx;
    GameModel model(ctx);
    EXPECT_EQ(model.counter(0).position, -1);
    EXPECT_FALSE(model.counter(0).visible);
    model.placeCounter(0, 14);
    model.placeCounter(0, 20);
    model.placeCounter(2, 20);
    EXPECT_EQ(model.counter(0).position, 20);
    EXPECT_TRUE(model.counter(0).visible);
    EXPECT_EQ(model.counter(2).position, 20);
    EXPECT_EQ(model.counter(1).position, -1);
    EXPECT_FALSE(model.counter(0).draggable);
}

TEST(Counters, RandomStartSquareIsAlwaysALetterSquareBelow75) {
    TwisterRandom random(1234);
    QSet<int> seen;
    for (int n = 0; n < 20000; ++n) {
        const int s = gamerules::randomStartSquare(random);
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 74);
        ASSERT_FALSE(board().isSpecial(s)) << s;
        seen.insert(s);
    }
    // Squares 1 to 74 hold seven special ones, since square 0 is out of range, which leaves 74 - 7
    // = 67. With 20000 draws each square comes up about 300 times, so a square that can be drawn
    // is not missed by chance.
    EXPECT_EQ(seen.size(), 67);
    // Draws landing on special squares are drawn again.
    ScriptedRandom scripted(std::vector<double>{0.0, 15.0 / 75, 0.5});
    // 0.0 gives square 0 and 15.0 / 75 gives square 15, both special and passed over; 0.5 * 75 =
    // 37.5 is cut to 37.
    EXPECT_EQ(gamerules::randomStartSquare(scripted), 37);
}

// The expected values follow 1 + 5 * r rounded to the nearest whole number, halves to the even
// one: 0.1 gives 1.5 and so 2, 0.3 gives 2.5 and also 2, 0.9 gives 5.5 and so 6.
TEST(Dice, ValueFromDrawRoundsHalvesToEven) {
    struct Case { double r; int value; };
    const Case cases[] = {{0.0, 1},  {0.0999, 1}, {0.1, 2},  {0.2999, 2}, {0.3, 2},
                          {0.5, 4},  {0.7, 4},    {0.8999, 5}, {0.9, 6},  {0.999999, 6}};
    for (const Case& c : cases) EXPECT_EQ(dieValueFromDraw(c.r), c.value) << c.r;
}

TEST(Dice, OddsOverAFixedSeed) {
    TwisterRandom random(42);
    std::array<int, 7> counts{};
    const int n = 200000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(dieValueFromDraw(random.next()))];
    // Rounding leaves the end values 1 and 6 half the range of the others. Entry 0 is a filler, so
    // that a die value is its own index.
    const std::array<double, 7> expected{0, 0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
    for (int v = 1; v <= 6; ++v) {
        const double p = expected[static_cast<std::size_t>(v)];
        // The allowance is five standard deviations of a binomial count: for p = 0.2 that is 5 *
        // 179, about 894 either side of 40000.
        const double sigma = std::sqrt(n * p * (1 - p));
        EXPECT_NEAR(counts[static_cast<std::size_t>(v)], n * p, 5 * sigma) << v;
    }
}

// The number is the die's value plus 0 for a plain face, 6 for a highlighted one and 12 for a used
// one, as in 2 + 6 = 8 and 3 + 12 = 15.
TEST(Dice, PictureNumbers) {
    Dice d;
    d.values = {1, 2, 3, 6, 6};
    d.faces = {DieFace::Plain, DieFace::Highlighted, DieFace::Used, DieFace::Used,
               DieFace::Highlighted};
    EXPECT_EQ(d.pictureNumber(0), 1);
    EXPECT_EQ(d.pictureNumber(1), 8);
    EXPECT_EQ(d.pictureNumber(2), 15);
    EXPECT_EQ(d.pictureNumber(3), 18);
    EXPECT_EQ(d.pictureNumber(4), 12);
}

TEST(Flight, StepsRoundHalvesToEven) {
    // From square 50 to slot 0.
    EXPECT_EQ(flightStep({5640, 4920}, rackSlotPosition(0)), QPoint(-27, 7));
    // Slots 9 and 19 end the two rows of the rack: same left edge, 480 apart in height.
    EXPECT_EQ(rackSlotPosition(9), QPointF(10800, 4440));
    EXPECT_EQ(rackSlotPosition(19), QPointF(10800, 4920));
    // 35 / 70 = 0.5 goes to 0, 105 / 70 = 1.5 goes to 2.
    EXPECT_EQ(flightStep({35, 105}, {0, 0}), QPoint(0, 2));
    // The step is start minus end over 70, so the tile subtracts it on each tick. Halves go to
    // even below zero too: -0.5 to 0 and -1.5 to -2.
    EXPECT_EQ(flightStep({0, 0}, {35, 105}), QPoint(0, -2));
}

TEST(Flight, TileTravelsSeventyTicksFromSquare50ToSlot0) {
    GameContext ctx;
    GameModel model(ctx);
    model.placeCounter(0, 50);
    for (int i = 0; i < Board::SquareCount; ++i) model.setHighlighted(i, i == 50);
    model.setCounterColour(0, 6);
    // Collect square 50's letter by a move onto it.
    ASSERT_TRUE(model.dropOnSquare(DragSource::BoardCounter, 50));
    // The position is read through `flight()` next, so the test must stop here if no flight is
    // running.
    ASSERT_TRUE(model.flightRunning());
    EXPECT_EQ(model.letterFlight().flight()->position, QPointF(5640, 4920));
    // After 69 ticks of step (-27, 7) the tile is at 5640 + 69 * 27 = 7503 and 4920 - 69 * 7 =
    // 4437.
    for (int t = 0; t < 69; ++t) model.letterFlight().tick();
    ASSERT_TRUE(model.flightRunning());
    // One step short of the end: the last step lands at (7530, 4430).
    EXPECT_EQ(model.letterFlight().flight()->position, QPointF(7503, 4437));
    model.letterFlight().tick();
    EXPECT_FALSE(model.flightRunning());
    // The rack slot is read after the seventieth tick, when the flight has ended and the letter
    // has landed.
    EXPECT_EQ(model.rack().slot(0), QStringLiteral("N"));
}

}  // namespace
