// Arranging the chosen word with the drops a person could make, and what Check Word says.
#include <gtest/gtest.h>

#include "botfixture.h"
#include "bot/arrange.h"
#include "gamemodel.h"

namespace {

// A rack of `items` board letters (a token first when asked) scattered over all twenty places.
Rack scatteredRack(std::mt19937& engine, int items, bool token) {
    // The tally lists letters from A up and then tokens, so the pieces come out in a fixed order
    // and only their places are random.
    const RackTally tally = dealBoardRack(engine, items, token);
    std::vector<QString> pieces;
    for (int l = 0; l < RackTally::LetterKinds; ++l)
        for (int n = 0; n < tally.letters[static_cast<std::size_t>(l)]; ++n) pieces.push_back(QChar(u'A' + l));
    for (int n = 0; n < tally.tokens; ++n) pieces.push_back(DoubleWordToken);
    std::vector<int> places(Rack::SlotCount);
    for (int i = 0; i < Rack::SlotCount; ++i) places[static_cast<std::size_t>(i)] = i;
    // Every place from 0 up occurs once, so no piece overwrites another. The loop below reads one
    // place per piece, so there must be no more pieces than Rack::SlotCount.
    std::shuffle(places.begin(), places.end(), engine);
    Rack rack;
    for (std::size_t i = 0; i < pieces.size(); ++i) rack.setSlot(places[i], pieces[i]);
    return rack;
}

TEST(Arrange, TheBestWordOfAnyRackOfUpToTenItemsIsSpelledAndScoredByTheRules) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    GameContext ctx;
    GameModel model(ctx);
    ASSERT_TRUE(model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr));
    std::mt19937 engine(99);
    int played = 0;
    for (int round = 0; round < 300; ++round) {
        // Tokens are asked for in even rounds only, so those racks are dealt with an odd item
        // count: round 4 asks for 5 items, round 8 for 9.
        const Rack rack = scatteredRack(engine, 1 + round % 10, round % 4 == 0);
        const WordChoice choice = full.index.best(RackTally::of(rack));
        if (!choice.isWord()) continue;
        const auto steps = arrangeSteps(rack, choice.word, choice.doubled);
        ASSERT_TRUE(steps) << choice.word.toStdString();
        // The model is shared by all rounds, so empty slots are copied too; otherwise pieces of
        // the round before would stay on the rack.
        for (int s = 0; s < Rack::SlotCount; ++s) model.words().setRackSlot(s, rack.slot(s));
        for (const RackDrop& d : *steps) {
            ASSERT_TRUE(model.words().beginRackDrag(d.first));
            // Each drop must go to a place that is empty at that moment, so a plan whose drops are
            // in the wrong order fails here.
            ASSERT_TRUE(model.rack().slot(d.second).isEmpty());
            model.words().dropOnRackSlot(d.first, d.second);
            ASSERT_FALSE(model.rack().slot(d.second).isEmpty()) << d.first << "->" << d.second;
        }
        EXPECT_EQ(model.rack().getArrangedWord(), choice.word);
        model.words().checkWord();
        EXPECT_EQ(model.wordPanel().resultLine(),
                  QStringLiteral("\"%1\" was found in spellchecker & scores %2 points.")
                      .arg(choice.word)
                      .arg(choice.score));
        ++played;
    }
    // Racks that spell nothing are skipped above; this bound keeps the test from passing on a
    // handful of words.
    EXPECT_GT(played, 250);
}

TEST(Arrange, StrayItemsLeaveTheArrangingRowAndTheTokenGoesLast) {
    Rack rack;
    rack.setSlot(12, DoubleWordToken);  // a token can land in the row by a replacement
    rack.setSlot(10, QStringLiteral("Q"));
    rack.setSlot(0, QStringLiteral("T"));
    rack.setSlot(19, QStringLiteral("A"));
    rack.setSlot(5, QStringLiteral("C"));
    const auto steps = arrangeSteps(rack, QStringLiteral("CAT"), true);
    ASSERT_TRUE(steps);
    Rack after = rack;
    // The drops are replayed on a copy, because the calls below still need the untouched rack. Any
    // result but a plain move, such as a replacement, fails.
    for (const RackDrop& d : *steps) ASSERT_EQ(after.drop(d.first, d.second), Rack::DropResult::Moved);
    EXPECT_EQ(after.getArrangedWord(), QStringLiteral("CAT"));
    EXPECT_TRUE(after.isDoubled());
    // No plan exists when letters are missing: the rack holds only Q, T, A, C and the token.
    EXPECT_FALSE(arrangeSteps(rack, QStringLiteral("DOG"), false));
    EXPECT_FALSE(arrangeSteps(rack, QStringLiteral("ABCDEFGHIJ"), true));
}

}  // namespace
