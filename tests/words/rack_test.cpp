/*
 * Checks a Rack through its public calls: what a drop from one slot to another does, which word
 * the arranging row spells, and what the counting, free-slot, doubling and clearing calls report.
 * Slots 0 to 9 form the collected row and 10 to 19 the arranging row, and the text "x2" is the
 * double word token. The drop and word checks run from tables, with rackWith building the rack for
 * a table row.
 */
#include "words/rack.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "qtprint.h"

namespace {

using Slots = std::initializer_list<std::pair<int, const char*>>;

Rack rackWith(Slots contents) {
    Rack rack;
    for (const auto& [i, text] : contents) rack.setSlot(i, QString::fromLatin1(text));
    return rack;
}

// One drop and the rack it must leave. An initializer_list does not own its pairs: they live as
// long as the namespace-scope table, so the copies GoogleTest takes of a case stay usable. A case
// built from a short-lived list would dangle.
struct DropCase {
    const char* name;
    Slots before;
    int from;
    int to;
    Rack::DropResult result;
    Slots after;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of DropCase.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

using R = Rack::DropResult;

// Ignored and Refused both leave the slots as they were. Refused is the answer for a token dropped
// on an empty slot from 10 to 18, as in 2 to 14; slot 19 takes it, so 2 to 19 is Moved. An
// occupied target gives Ignored even for a token.
const DropCase dropCases[] = {
    {"LetterOntoOccupiedSlot", {{0, "A"}, {12, "B"}}, 0, 12, R::Ignored, {{0, "A"}, {12, "B"}}},
    {"LetterOntoItself", {{3, "A"}}, 3, 3, R::Ignored, {{3, "A"}}},
    {"TokenOntoOccupiedSlot", {{0, "x2"}, {19, "C"}}, 0, 19, R::Ignored, {{0, "x2"}, {19, "C"}}},
    {"EmptySourceStartsNoDrag", {}, 4, 5, R::Ignored, {}},
    {"SourceOutsideRack", {{0, "A"}}, 20, 1, R::Ignored, {{0, "A"}}},
    {"TargetOutsideRack", {{0, "A"}}, 0, -1, R::Ignored, {{0, "A"}}},
    {"TokenIntoArrangingRow", {{2, "x2"}}, 2, 14, R::Refused, {{2, "x2"}}},
    {"TokenIntoFirstArrangingSlot", {{2, "x2"}}, 2, 10, R::Refused, {{2, "x2"}}},
    {"TokenIntoSlot18", {{19, "x2"}}, 19, 18, R::Refused, {{19, "x2"}}},
    {"TokenIntoDoubleWordSlot", {{2, "x2"}}, 2, 19, R::Moved, {{19, "x2"}}},
    {"TokenIntoCollectedRow", {{19, "x2"}}, 19, 9, R::Moved, {{9, "x2"}}},
    {"TokenWithinArrangingRowToCollected", {{13, "x2"}}, 13, 0, R::Moved, {{0, "x2"}}},
    {"LetterIntoDoubleWordSlot", {{0, "Q"}}, 0, 19, R::Moved, {{19, "Q"}}},
    {"LetterIntoArrangingRow", {{5, "Q"}}, 5, 15, R::Moved, {{15, "Q"}}},
    {"LetterBackToCollectedRow", {{15, "Q"}}, 15, 0, R::Moved, {{0, "Q"}}},
};

class RackDrop : public testing::TestWithParam<DropCase> {};

TEST_P(RackDrop, AppliesTheDropRules) {
    const DropCase& c = GetParam();
    Rack rack = rackWith(c.before);
    EXPECT_EQ(rack.drop(c.from, c.to), c.result);
    // Comparing whole racks also catches a drop that changes a slot other than the two it names.
    const Rack expected = rackWith(c.after);
    for (int i = 0; i < Rack::SlotCount; ++i) EXPECT_EQ(rack.slot(i), expected.slot(i)) << i;
}

// The name becomes part of the test name, so it must be unique in its table and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, RackDrop, testing::ValuesIn(dropCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct WordCase {
    const char* name;
    Slots contents;
    const char* word;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

// Empty slots count as spaces only between letters: C, A, empty, T in slots 10 to 13 reads "CA T",
// while a lone Z in slot 18 reads "Z". A token adds neither a letter nor a space.
const WordCase wordCases[] = {
    {"TokenSkipped", {{11, "C"}, {12, "A"}, {13, "T"}, {19, "x2"}}, "CAT"},
    {"GapKeptAsOneSpacePerSlot", {{10, "C"}, {11, "A"}, {13, "T"}}, "CA T"},
    {"TwoSlotGap", {{10, "C"}, {13, "T"}}, "C  T"},
    {"TokenInsideLeavesNoGap", {{10, "C"}, {11, "x2"}, {12, "T"}}, "CT"},
    {"EmptyRow", {}, ""},
    {"OnlyTokens", {{10, "x2"}, {15, "x2"}, {19, "x2"}}, ""},
    {"CollectedRowIgnored", {{0, "A"}, {9, "B"}, {18, "Z"}}, "Z"},
    {"TenLetters",
     {{10, "A"},
      {11, "B"},
      {12, "C"},
      {13, "D"},
      {14, "E"},
      {15, "F"},
      {16, "G"},
      {17, "H"},
      {18, "I"},
      {19, "J"}},
     "ABCDEFGHIJ"},
};

class RackWord : public testing::TestWithParam<WordCase> {};

TEST_P(RackWord, ReadsTheArrangingRow) {
    EXPECT_EQ(rackWith(GetParam().contents).getArrangedWord(),
              QString::fromLatin1(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(Cases, RackWord, testing::ValuesIn(wordCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Rack, QueriesScanTheSlots) {
    Rack rack;
    EXPECT_EQ(rack.getFreeRackSlot(), 0);
    EXPECT_EQ(rack.countRackLetters(), 0);
    for (int i = 0; i < 9; ++i) rack.setSlot(i, QStringLiteral("A"));
    EXPECT_EQ(rack.getFreeRackSlot(), 9);
    // The token counts as a letter here: nine A, the token and B make 11. The free-slot search
    // gives -1 although slot 13 is empty, because it looks at the collected row alone.
    rack.setSlot(9, DoubleWordToken);
    rack.setSlot(12, QStringLiteral("B"));
    EXPECT_EQ(rack.getFreeRackSlot(), -1);
    EXPECT_EQ(rack.countRackLetters(), 11);
    rack.setSlot(4, QString());
    EXPECT_EQ(rack.getFreeRackSlot(), 4);
}

TEST(Rack, DoubledOnlyByTokenInSlot19) {
    Rack rack;
    EXPECT_FALSE(rack.isDoubled());
    rack.setSlot(18, DoubleWordToken);
    EXPECT_FALSE(rack.isDoubled());
    rack.setSlot(19, QStringLiteral("J"));
    EXPECT_FALSE(rack.isDoubled());
    rack.setSlot(19, DoubleWordToken);
    EXPECT_TRUE(rack.isDoubled());
}

TEST(Rack, ClearingTheArrangingRowKeepsTheCollectedRow) {
    // Slots 10, 15 and 19 are emptied, which leaves a count of 2 and takes the doubling token
    // away; the token in slot 9 stays.
    Rack rack = rackWith({{0, "A"}, {9, "x2"}, {10, "C"}, {15, "D"}, {19, "x2"}});
    rack.clearArrangingRow();
    EXPECT_EQ(rack.countRackLetters(), 2);
    EXPECT_EQ(rack.slot(0), QStringLiteral("A"));
    EXPECT_EQ(rack.slot(9), DoubleWordToken);
    EXPECT_FALSE(rack.isDoubled());
}

}  // namespace
