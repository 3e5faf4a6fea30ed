// The index's best word against a plain search over the whole list.
#include <gtest/gtest.h>

#include "botfixture.h"
#include "bot/plainsearch.h"

namespace {

RackTally rackOf(const char* letters, int tokens = 0) {
    RackTally rack;
    for (const char* c = letters; *c; ++c) rack.add(*c - 'A');
    for (int t = 0; t < tokens; ++t) rack.add(RackTally::Token);
    return rack;
}

void expectSame(const WordChoice& got, const WordChoice& want, const RackTally& rack) {
    EXPECT_EQ(got.word, want.word) << describe(rack).toStdString();
    EXPECT_EQ(got.score, want.score) << describe(rack).toStdString();
    EXPECT_EQ(got.doubled, want.doubled) << describe(rack).toStdString();
    EXPECT_EQ(got.entry, want.entry) << describe(rack).toStdString();
}

TEST(WordIndex, EqualsPlainSearchOverTheWholeListForRandomRacks) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    ASSERT_EQ(full.list.count(), 254862);
    std::mt19937 engine(20261218);
    int words = 0;
    int doubled = 0;
    for (int round = 0; round < 600; ++round) {
        const int items = 1 + round % 10;  // full racks of ten items every tenth round
        const bool token = round % 3 == 0;
        const RackTally rack = dealBoardRack(engine, items, token);
        const WordChoice want = plainBestWord(full.list, rack);
        expectSame(full.index.best(rack), want, rack);
        EXPECT_EQ(full.index.bestScore(rack), want.score);
        words += want.isWord();
        doubled += want.doubled;
    }
    EXPECT_GT(words, 500);
    EXPECT_GT(doubled, 100);
}

TEST(WordIndex, RacksBeyondTheArrangingRowAndEdgeRacks) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    std::mt19937 engine(7);
    const RackTally cases[] = {
        rackOf(""), rackOf("", 2), rackOf("QZ"), rackOf("XQJ", 1), rackOf("ZZZZQ"),
        // Ten letters and a token: nine doubled (162) beats ten plain (100).
        rackOf("ETAOINSRLD", 1), rackOf("ETAOINSRLDU"), rackOf("CAT", 1), rackOf("CAT", 3),
        dealBoardRack(engine, 14, false), dealBoardRack(engine, 16, true), dealBoardRack(engine, 20, true)};
    for (const RackTally& rack : cases) expectSame(full.index.best(rack), plainBestWord(full.list, rack), rack);
    EXPECT_FALSE(full.index.best(rackOf("")).isWord());
    EXPECT_FALSE(full.index.best(rackOf("", 2)).isWord());
    EXPECT_EQ(full.index.best(rackOf("CAT", 1)).score, 18);
}

TEST(WordIndex, OnlyWhatTheListAcceptsAndTheEarliestOfEqualWords) {
    // "tac" is out of order: a scan stops at "tca" first, so the list does not accept it.
    WordList list;
    list.setContent(QByteArrayLiteral("act\r\ncat\r\ntca\r\ntac\r\nBat\r\ntab\r\ncaf\xe9\r\n"
                                      "abcdefghijk\r\ndog's\r\n"));
    WordIndex index;
    index.build(list);
    EXPECT_EQ(index.wordCount(), 5);  // act cat tca tac tab
    EXPECT_EQ(index.best(rackOf("TCA")).word, QStringLiteral("ACT"));
    EXPECT_FALSE(index.best(rackOf("TAB")).isWord());  // "tab" sorts before "tca"
    EXPECT_FALSE(index.best(rackOf("CAFE")).isWord());
    EXPECT_FALSE(index.best(rackOf("ABCDEFGHIJK")).isWord());

    WordList shuffled;
    shuffled.setContent(QByteArrayLiteral("tca\r\ntac\r\nzz\r\nact\r\n"));
    index.build(shuffled);
    // act and tac sort before tca, where the scan stops: only tca is accepted.
    EXPECT_EQ(index.best(rackOf("ACT")).word, QStringLiteral("TCA"));
    for (const WordList* l : {&list, &shuffled}) {
        index.build(*l);
        for (const char* letters : {"TCA", "TAB", "TCAB", "ZZ", "Z"})
            expectSame(index.best(rackOf(letters)), plainBestWord(*l, rackOf(letters)), rackOf(letters));
    }
}

}  // namespace
