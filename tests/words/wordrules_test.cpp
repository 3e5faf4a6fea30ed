// The rules of a played word: its length, the token's reach and the scores the host accepts.
#include "words/wordrules.h"

#include <gtest/gtest.h>

#include "words/scoring.h"

// Ten letters can be played but not doubled, since the token takes one of the ten arranging slots.
// Zero, negative and eleven fail both checks.
TEST(WordRules, TenLettersAtMostAndTheTokenDoublesNine) {
    EXPECT_EQ(wordrules::LongestWord, 10);
    EXPECT_EQ(wordrules::LongestDoubledWord, 9);
    const struct {
        int length;
        bool playable, doubles;
    } cases[] = {{0, false, false}, {1, true, true},   {9, true, true},
                 {10, true, false}, {11, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(wordrules::isPlayableLength(c.length), c.playable) << c.length;
        EXPECT_EQ(wordrules::canDouble(c.length), c.doubles) << c.length;
    }
}

// A length n may claim n * n, or twice that up to nine letters: 3 accepts 9 and 18 but not 10. Ten
// letters accept 100 and not 200, and 121 fails although it is 11 * 11, because eleven letters
// cannot be played.
TEST(WordRules, ScoresAndTheScoresAWordMayClaim) {
    EXPECT_EQ(wordrules::score(3, false), 9);
    EXPECT_EQ(wordrules::score(3, true), 18);
    EXPECT_EQ(wordrules::score(9, true), 162);
    EXPECT_EQ(wordrules::score(10, true), 100);  // the token cannot double ten letters
    const struct {
        int length;
        qint16 score;
        bool accepted;
    } cases[] = {{3, 9, true},    {3, 18, true},    {3, 10, false},   {3, 0, false},
                 {3, -9, false},  {1, 1, true},     {9, 162, true},   {10, 100, true},
                 {10, 200, false}, {11, 121, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(wordrules::isWordScore(c.length, c.score), c.accepted)
            << c.length << " " << c.score;
    // Ties the undoubled score to wordScore, so the two cannot drift apart for a playable length.
    for (int n = 1; n <= wordrules::LongestWord; ++n)
        EXPECT_EQ(wordrules::score(n, false), wordScore(n, false));
}
