/*
 * Checks the score arithmetic: the points for a word, the running total, the average as text and
 * the rounding to a whole number. The average cases run from a parameter list, the others directly
 * on the functions. Together they pin down the edges: zero turns, ties, negative values and the
 * ends of the 64-bit range.
 */
#include "words/scoring.h"

#include <gtest/gtest.h>

#include <limits>

#include "qtprint.h"

namespace {

TEST(WordScore, SquaresTheLengthAndDoubles) {
    EXPECT_EQ(wordScore(1, false), 1);
    EXPECT_EQ(wordScore(3, false), 9);
    EXPECT_EQ(wordScore(3, true), 18);
    EXPECT_EQ(wordScore(10, false), 100);
    EXPECT_EQ(wordScore(9, true), 162);
    EXPECT_EQ(wordScore(0, true), 0);
}

// Totals pass the 16-bit and 32-bit limits without wrapping, as in 32700 + 162 = 32862. At the
// ends of ScoreTotal the sum is held instead: 10 below the maximum plus 162 gives the maximum.
TEST(AddToTotal, AddsPastSixteenAndThirtyTwoBitsAndHoldsAtTheLimits) {
    constexpr ScoreTotal most = std::numeric_limits<ScoreTotal>::max();
    constexpr ScoreTotal least = std::numeric_limits<ScoreTotal>::min();
    EXPECT_EQ(addToTotal(20, 16), 36);
    EXPECT_EQ(addToTotal(32700, 67), 32767);
    EXPECT_EQ(addToTotal(32700, 162), 32862);
    EXPECT_EQ(addToTotal(32767, 1), 32768);
    EXPECT_EQ(addToTotal(-32760, -100), -32860);
    EXPECT_EQ(addToTotal(2147483647, 200), 2147483847LL);
    EXPECT_EQ(addToTotal(-5, 5), 0);
    EXPECT_EQ(addToTotal(most - 10, 162), most);
    EXPECT_EQ(addToTotal(least + 10, -162), least);
}

struct AverageCase {
    ScoreTotal total;
    qint32 turns;
    const char* text;
};

void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.total << "/" << c.turns; }

class Average : public testing::TestWithParam<AverageCase> {};

TEST_P(Average, RoundsHalvesToEvenInShortestForm) {
    const AverageCase& c = GetParam();
    EXPECT_EQ(formatAverage(c.total, c.turns), QString::fromLatin1(c.text))
        << c.total << " / " << c.turns;
}

// Zero turns gives "0" whatever the total. Ties at the third decimal go to the even digit: 1/8 =
// 0.125 becomes 0.12 and 3/8 = 0.375 becomes 0.38. Trailing zeros are dropped, and -1/200 rounds
// to "0" without a minus sign. The largest total over 3 keeps all its digits, more than a double
// can hold. The smallest values are written as a subtraction because their positive literals do
// not fit the type.
INSTANTIATE_TEST_SUITE_P(
    Cases, Average,
    testing::Values(AverageCase{0, 0, "0"}, AverageCase{25, 0, "0"}, AverageCase{0, 1, "0"},
                    AverageCase{1, 8, "0.12"}, AverageCase{3, 8, "0.38"}, AverageCase{5, 8, "0.62"},
                    AverageCase{10, 3, "3.33"}, AverageCase{20, 3, "6.67"},
                    AverageCase{5, 2, "2.5"}, AverageCase{9, 2, "4.5"}, AverageCase{36, 2, "18"},
                    AverageCase{30, 3, "10"}, AverageCase{1, 200, "0"}, AverageCase{3, 200, "0.02"},
                    AverageCase{-1, 8, "-0.12"}, AverageCase{-10, 3, "-3.33"},
                    AverageCase{-1, 200, "0"}, AverageCase{-5, 2, "-2.5"},
                    AverageCase{32767, 1, "32767"}, AverageCase{-32768, 3, "-10922.67"},
                    AverageCase{2147483647, 1, "2147483647"},
                    AverageCase{-2147483647 - 1, 7, "-306783378.29"},
                    AverageCase{32862, 470, "69.92"},
                    AverageCase{9223372036854775807LL, 1, "9223372036854775807"},
                    AverageCase{-9223372036854775807LL - 1, 1, "-9223372036854775808"},
                    AverageCase{9223372036854775807LL, 3, "3074457345618258602.33"}));

TEST(FormatAverage, UsesTheGivenDecimalPoint) {
    EXPECT_EQ(formatAverage(10, 3, QLatin1Char(',')), QStringLiteral("3,33"));
}

// Ties go to the even neighbour on both sides of zero: 2.5 gives 2 and -1.5 gives -2. A double
// still holds 1e15 + 0.5 exactly, so that row is a true tie too.
TEST(RoundHalfEven, TakesNearestAndHalvesToEven) {
    const struct {
        double value;
        qint64 rounded;
    } cases[] = {{0.0, 0},   {0.4, 0},  {0.5, 0},     {1.5, 2},   {2.5, 2},
                 {3.5, 4},   {2.51, 3}, {-0.5, 0},    {-1.5, -2}, {-2.5, -2},
                 {-2.6, -3}, {-0.4, 0}, {-27.4, -27}, {6.857, 7}, {1e15 + 0.5, 1000000000000000}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
