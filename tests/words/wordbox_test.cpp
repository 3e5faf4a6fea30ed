/*
 * Checks that add keeps texts in order without regard to case and returns the index it used, while
 * findComboItem compares whole texts by exact case.
 */
#include "words/wordbox.h"

#include <gtest/gtest.h>

#include "qtprint.h"

namespace {

TEST(WordBoxList, KeepsEntriesSortedIgnoringCase) {
    WordBoxList box;
    EXPECT_EQ(box.add(QStringLiteral("DOG")), 0);
    EXPECT_EQ(box.add(QStringLiteral("cat")), 0);
    EXPECT_EQ(box.add(QStringLiteral("Bird")), 0);
    EXPECT_EQ(box.add(QStringLiteral("emu")), 3);
    EXPECT_EQ(box.items(), (QStringList{"Bird", "cat", "DOG", "emu"}));
}

// Equal texts keep their order of arrival and duplicates stay: "cat" goes in at 1, behind "CAT",
// and the second "CAT" at 2, behind both.
TEST(WordBoxList, InsertsAfterEqualEntries) {
    WordBoxList box;
    box.add(QStringLiteral("CAT"));
    box.add(QStringLiteral("dog"));
    EXPECT_EQ(box.add(QStringLiteral("cat")), 1);
    EXPECT_EQ(box.add(QStringLiteral("CAT")), 2);
    EXPECT_EQ(box.items(), (QStringList{"CAT", "cat", "CAT", "dog"}));
}

// The later "CAT" at index 2 is not reported, and neither another casing nor a prefix matches.
TEST(WordBoxList, FindsTheFirstExactMatch) {
    WordBoxList box;
    EXPECT_EQ(box.findComboItem(QStringLiteral("CAT")), -1);
    box.add(QStringLiteral("CAT"));
    box.add(QStringLiteral("cat"));
    box.add(QStringLiteral("CAT"));
    EXPECT_EQ(box.findComboItem(QStringLiteral("CAT")), 0);
    EXPECT_EQ(box.findComboItem(QStringLiteral("cat")), 1);
    EXPECT_EQ(box.findComboItem(QStringLiteral("Cat")), -1);
    EXPECT_EQ(box.findComboItem(QStringLiteral("CA")), -1);
}

}  // namespace
