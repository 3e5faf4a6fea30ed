// Crafted WordNet files: every count is checked against what its line holds.
#include "wordnetfiles.h"

#include <gtest/gtest.h>

#include "defpages.h"
#include "wordnetdb.h"

namespace {

struct BadLineCase {
    const char* name;
    const char* indexLine;  // "@" stands for the offset of the data line below, or of dog's
    const char* dataLine;   // a data line ("@" for its own offset), or empty
    const char* message;    // what the one message says
};
// Names the case in test listings.
inline void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kIndexLine2 = "index.noun line 2 is malformed and skipped";
constexpr const char* kDataLine3 = "data.noun line 3 is malformed and skipped";

class CraftedWordNet : public ::testing::TestWithParam<BadLineCase> {};

std::string withOffset(std::string line, const std::string& offset) {
    for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@'))
        line.replace(at, 1, offset);
    return line;
}

TEST_P(CraftedWordNet, SkipsTheBadLineWithOneMessageAndServesTheRest) {
    const BadLineCase& c = GetParam();
    TinyWordNet files;
    const std::string dog = files.addNounData("05 n 01 dog 0 000 | a loyal animal");
    const std::string own = *c.dataLine ? files.nextNounOffset() : dog;
    if (*c.dataLine) files.addRawNounData(withOffset(c.dataLine, own));
    files.addNounIndex("cat " + withOffset(c.indexLine, own));
    files.addNounIndex("dog n 1 0 1 0 " + dog);

    wordnet::Database db;
    std::string error;
    ASSERT_TRUE(db.load(files.write(), error)) << error;
    // Lines are checked when a lookup reads them, not at load.
    EXPECT_TRUE(db.warnings().empty()) << c.name;

    const std::vector<wordnet::Entry> dogs = db.lookup("dog");
    ASSERT_EQ(dogs.size(), 1u);
    ASSERT_EQ(dogs.front().senses.size(), 1u);
    EXPECT_EQ(dogs.front().senses.front().gloss, "a loyal animal");
    // "cat" is either not in the index or its senses do not hold: no entry at all.
    EXPECT_TRUE(db.lookup("cat").empty()) << c.name;
    EXPECT_NE(defpages::handleTarget(db, "/browse/cat").body.find("No entry found for cat"),
              std::string::npos);
    // The bad line is told once, however often it is met.
    ASSERT_EQ(db.warnings().size(), 1u) << c.name;
    EXPECT_EQ(db.warnings().front(), c.message) << db.warnings().front();
}

INSTANTIATE_TEST_SUITE_P(
    WordNet, CraftedWordNet,
    ::testing::Values(
        BadLineCase{"index counts that wrap a size_t",
                    "n 18446744073709551615 18446744073709551614 1 2 3", "", kIndexLine2},
        BadLineCase{"index pointer count past the line", "n 1 9 1 0 @", "", kIndexLine2},
        BadLineCase{"index synset count past the line", "n 3 0 3 0 @", "", kIndexLine2},
        BadLineCase{"index synset count short of the line", "n 1 0 1 0 @ @", "", kIndexLine2},
        BadLineCase{"index offset not a number", "n 1 0 1 0 0000x000", "", kIndexLine2},
        BadLineCase{"index line cut short", "n 1", "", kIndexLine2},
        BadLineCase{"data word count that wraps a size_t", "n 1 0 1 0 @",
                    "@ 05 n 8000000000000000 cat 0 | x", kDataLine3},
        BadLineCase{"data word count past the line", "n 1 0 1 0 @", "@ 05 n 09 cat 0 | x",
                    kDataLine3},
        BadLineCase{"data word count of nothing", "n 1 0 1 0 @", "@ 05 n 00 | x", kDataLine3},
        BadLineCase{"data offset not its place", "n 1 0 1 0 @", "00000000 05 n 01 cat 0 | x",
                    kDataLine3}));

TEST(CraftedWordNet, ADataLineThatLiesAboutItsOffsetIsNeverShown) {
    TinyWordNet files;
    const std::string dog = files.addNounData("05 n 01 dog 0 000 | a loyal animal");
    // The cat line claims the dog line's offset; an index pointing at it finds nothing.
    files.addRawNounData(dog + " 05 n 01 cat 0 000 | impostor");
    files.addNounIndex("dog n 1 0 1 0 " + dog);
    wordnet::Database db;
    std::string error;
    ASSERT_TRUE(db.load(files.write(), error)) << error;
    const std::vector<wordnet::Entry> dogs = db.lookup("dog");
    ASSERT_EQ(dogs.size(), 1u);
    EXPECT_EQ(dogs.front().senses.front().gloss, "a loyal animal");
    // No lookup reads the impostor's line, so nothing is told of it.
    EXPECT_TRUE(db.warnings().empty());
}

TEST(CraftedWordNet, ManyBadLinesGiveAFewMessagesAndACount) {
    TinyWordNet files;
    const std::string dog = files.addNounData("05 n 01 dog 0 000 | a loyal animal");
    files.addNounIndex("dog n 1 0 1 0 " + dog);
    for (int i = 0; i < 25; ++i) files.addNounIndex("bad n 99 99");
    wordnet::Database db;
    std::string error;
    ASSERT_TRUE(db.load(files.write(), error)) << error;
    std::vector<std::string> told;
    db.setWarningSink([&](const std::string& message) { told.push_back(message); });
    EXPECT_TRUE(db.lookup("bad").empty());
    EXPECT_EQ(told.size(), 10u);
    ASSERT_EQ(db.warnings().size(), 11u);
    EXPECT_EQ(db.warnings().back(), "index.noun: 15 more malformed lines skipped");
}

TEST(CraftedWordNet, ALargeDatabaseReadsAsFromTheTopInOneGo) {
    // Files of a few megabytes, read in pieces: lemmas out of order, a lemma twice (the first
    // line holds) and one bad line each, far down.
    constexpr int kWords = 40000;
    TinyWordNet files;
    std::vector<std::string> offsets;
    const auto word = [](int i) {
        char text[16];
        std::snprintf(text, sizeof text, "w%05d", i);
        return std::string(text);
    };
    std::string broken;
    for (int i = 0; i < kWords; ++i) {
        if (i == 30000) {
            broken = files.nextNounOffset();
            files.addRawNounData("00000001 05 n 09 broken 0 | x");
        }
        offsets.push_back(files.addNounData("05 n 01 " + word(i) + " 0 000 | gloss of " + word(i)));
    }
    files.addNounIndex(word(20000) + " n 1 0 1 0 " + offsets[1]);
    for (int i = kWords - 1; i >= 0; --i) {
        if (i == 5000) files.addNounIndex("bad n 3 0 3 0 " + offsets[0]);
        files.addNounIndex(word(i) + " n 1 0 1 0 " + offsets[i]);
    }
    files.addNounIndex("broken n 1 0 1 0 " + broken);
    wordnet::Database db;
    std::string error;
    ASSERT_TRUE(db.load(files.write(), error)) << error;
    // The bad lines are met by lookups of the lemma "bad" and of a word whose index line
    // points at the broken data line.
    EXPECT_TRUE(db.lookup("broken").empty());
    EXPECT_TRUE(db.lookup("bad").empty());
    // Line 1 is the licence, line 2 the early w20000; w05000 stands on line 35002. The index
    // comes before the data, whatever order the lookups met them in.
    const std::vector<std::string> expected = {"index.noun line 35002 is malformed and skipped",
                                               "data.noun line 30002 is malformed and skipped"};
    EXPECT_EQ(db.warnings(), expected);
    for (int i = 0; i < kWords; i += 997) {
        const std::vector<wordnet::Entry> entries = db.lookup(word(i));
        ASSERT_EQ(entries.size(), 1u) << word(i);
        ASSERT_EQ(entries.front().senses.size(), 1u) << word(i);
        EXPECT_EQ(entries.front().senses.front().gloss, "gloss of " + word(i == 20000 ? 1 : i));
    }
    const std::vector<wordnet::Entry> twice = db.lookup(word(20000));
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice.front().senses.front().gloss, "gloss of " + word(1));
    EXPECT_TRUE(db.hasLemma(word(kWords - 1), wordnet::Pos::Noun));
    EXPECT_FALSE(db.hasLemma("bad", wordnet::Pos::Noun));
    EXPECT_FALSE(db.hasLemma("w40000", wordnet::Pos::Noun));
}

TEST(CraftedWordNet, TheRealDatabaseHasNoBadLine) {
    wordnet::Database db;
    std::string error;
    ASSERT_TRUE(db.load("/usr/share/wordnet", error)) << error;
    EXPECT_TRUE(db.warnings().empty()) << db.warnings().front();
}

}  // namespace
