// Every level plays whole turns by the rules: only targets the board offers, only words it
// can spell, scored as the rules score them.
#include <gtest/gtest.h>

#include "botfixture.h"
#include "bot/botplayer.h"
#include "bot/plainsearch.h"
#include "selfplay.h"
#include "gamemodel.h"

namespace {

struct LevelCase {
    BotLevel level;
    // Seeds the game's own draws; the brain gets this value plus one, so the two do not run
    // through the same sequence.
    unsigned seed;
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

// selfPlayTurns carries out the player's actions on the model and reports each one to the
// callback, which is where the rules are checked. The totals after the run make sure enough steps
// were seen.
TEST_P(Levels, PlayOnlyLegalTargetsAndRealWords) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    const LevelCase c = GetParam();
    GameContext ctx;
    ctx.random = std::make_shared<TwisterRandom>(c.seed);
    GameModel model(ctx);
    ASSERT_TRUE(model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr));
    BotBrain brain(full.index, c.level, std::make_shared<TwisterRandom>(c.seed + 1));
    BotPlayer player(brain);
    model.startSinglePlayerGame(3, QStringLiteral("Robot"));

    int moves = 0;
    int words = 0;
    ScoreTotal totalBefore = 0;
    const int turns = selfPlayTurns(model, player, 12, [&](const SelfPlayStep& step) {
        EXPECT_TRUE(step.accepted) << static_cast<int>(step.action.kind);
        if (step.action.kind == BotAction::Kind::Move) ++moves;
        if (step.action.kind == BotAction::Kind::Check) {
            const WordChoice& w = *player.plannedWord();
            EXPECT_TRUE(model.words().playEnabled()) << w.word.toStdString();
            // Check comes before Play in a turn, so this is the total without the new word. With
            // 40 here and a word worth 18, the total must be 58 when Play is reported.
            totalBefore = model.row(0).total;
        }
        if (step.action.kind == BotAction::Kind::Play) {
            const WordChoice& w = *player.plannedWord();
            EXPECT_EQ(model.row(0).total - totalBefore, w.score);
            ++words;
        }
    });
    EXPECT_EQ(turns, 12);
    // A turn has five dice and each must be moved at least once, so twelve turns give 60 moves or
    // more.
    EXPECT_GE(moves, 12 * 5);
    EXPECT_GT(words, 6);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Levels,
                         ::testing::Values(LevelCase{BotLevel::Easy, 11}, LevelCase{BotLevel::Easy, 12},
                                           LevelCase{BotLevel::Normal, 21}, LevelCase{BotLevel::Normal, 22},
                                           LevelCase{BotLevel::Hard, 31}, LevelCase{BotLevel::Hard, 32}));

TEST(Levels, NormalAndHardPlayTheBestWordOfTheirRack) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    for (BotLevel level : {BotLevel::Normal, BotLevel::Hard}) {
        GameContext ctx;
        ctx.random = std::make_shared<TwisterRandom>(5);
        GameModel model(ctx);
        ASSERT_TRUE(model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr));
        BotBrain brain(full.index, level, std::make_shared<TwisterRandom>(6));
        BotPlayer player(brain);
        model.startSinglePlayerGame(2, QStringLiteral("Robot"));
        int checked = 0;
        // At each check (or skip) the planned word scores what the plain search of the
        // same rack finds.
        selfPlayTurns(model, player, 8, [&](const SelfPlayStep& step) {
            // Skip is compared as well: a player that gives up although the plain search finds a
            // word fails on the score.
            if (step.action.kind == BotAction::Kind::Check || step.action.kind == BotAction::Kind::Skip) {
                const WordChoice plain = plainBestWord(full.list, RackTally::of(model.rack()));
                EXPECT_EQ(player.plannedWord()->score, plain.score);
                ++checked;
            }
        });
        // Each turn must reach exactly one Check or Skip. This also fails if the comparison above
        // never ran.
        EXPECT_EQ(checked, 8);
    }
}

TEST(Levels, EasyPicksOnlyNearlyBestTargetsAndSometimesAShorterWord) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    BotBrain easy(full.index, BotLevel::Easy, std::make_shared<TwisterRandom>(1));
    RackTally rack;
    // Letters are added by index, A being 0, so S goes in as 18. Looping over the byte array
    // leaves out the closing zero byte, which a bare string literal would pass on as a letter.
    for (const char c : QByteArrayLiteral("STRANGE")) rack.add(c - 'A');
    int shorter = 0;
    for (int i = 0; i < 200; ++i) {
        const WordChoice w = easy.chooseWord(rack);
        ASSERT_TRUE(w.isWord());
        // Chosen words are in capitals, while the list is asked in lower case.
        EXPECT_TRUE(full.list.isInDictionary(w.word.toLower()));
        // The score depends on the word's length and the rack, not on which letters are used, so a
        // shorter choice must carry its own lower score.
        EXPECT_EQ(w.score, WordIndex::scoreOf(static_cast<int>(w.word.size()), rack));
        // Adds one for a word that leaves at least one of the seven letters unused.
        shorter += w.word.size() < 7;
    }
    EXPECT_GT(shorter, 60);
    EXPECT_LT(shorter, 190);  // and still its best now and then

    // Counter on 16 (F) with a 1: 17 (V) or 15 (roll again). Only legal targets come back.
    TurnView view;
    view.position = 16;
    view.rack = rack;
    view.dice = {1, 2, 3, 4, 5};
    view.targets = {15, 17};
    // The easy level draws at random, so one call could miss a wrong target; fifty make that
    // unlikely.
    for (int i = 0; i < 50; ++i) {
        const int t = easy.chooseTarget(view);
        EXPECT_TRUE(t == 15 || t == 17);
    }
}

// The total a player of `level` reaches in `turns` turns on its own, the board and dice drawn
// from `seed`.
int selfPlayTotal(BotLevel level, unsigned seed, int turns) {
    // Whether the list is loaded is not checked here, so the caller must do it first. GoogleTest's
    // ASSERT macros need a function returning void, which is why a failed load below is returned
    // as -1.
    FullList& full = FullList::get();
    GameContext ctx;
    ctx.random = std::make_shared<TwisterRandom>(seed);
    GameModel model(ctx);
    if (!model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr)) return -1;
    // The offset keeps the brain's seeds clear of the small game seeds: game 1 goes with brain
    // 1001.
    BotBrain brain(full.index, level, std::make_shared<TwisterRandom>(seed + 1000));
    BotPlayer player(brain);
    model.startSinglePlayerGame(3, QStringLiteral("Robot"));
    selfPlayTurns(model, player, turns, [](const SelfPlayStep&) {});
    return static_cast<int>(model.row(0).total);
}

TEST(Levels, HardOutscoresEasyOverThirtyTurns) {
    ASSERT_TRUE(FullList::get().loaded);
    int easy = 0;
    int hard = 0;
    // Both levels start from the same three seeds, and 90 turns each are added up so that one
    // lucky game weighs less.
    for (unsigned seed : {1u, 2u, 3u}) {
        easy += selfPlayTotal(BotLevel::Easy, seed, 30);
        hard += selfPlayTotal(BotLevel::Hard, seed, 30);
    }
    EXPECT_GT(hard, easy) << hard << " against " << easy;
}

TEST(Levels, HardIsTheSameForTheSameSeed) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    std::vector<int> first;
    // The model, the brain and both random sources are made anew for each run, so nothing but the
    // word index carries over from the first run to the second.
    for (int run = 0; run < 2; ++run) {
        GameContext ctx;
        ctx.random = std::make_shared<TwisterRandom>(77);
        GameModel model(ctx);
        ASSERT_TRUE(model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr));
        BotBrain brain(full.index, BotLevel::Hard, std::make_shared<TwisterRandom>(78));
        BotPlayer player(brain);
        model.startSinglePlayerGame(2, QStringLiteral("Robot"));
        std::vector<int> squares;
        selfPlayTurns(model, player, 4, [&](const SelfPlayStep& step) {
            if (step.action.kind == BotAction::Kind::Move) squares.push_back(step.action.square);
        });
        // The first run is the pattern for the second. Comparing whole lists also catches a
        // different order or number of moves.
        if (run == 0) first = squares;
        else EXPECT_EQ(squares, first);
    }
}

// A long game does not make the hard level's memory grow: what its move search remembers
// lasts one turn.
TEST(Levels, HardRemembersTheRacksOfOneTurnOnly) {
    FullList& full = FullList::get();
    ASSERT_TRUE(full.loaded);
    GameContext ctx;
    ctx.random = std::make_shared<TwisterRandom>(41);
    GameModel model(ctx);
    ASSERT_TRUE(model.wordList().loadFile(QStringLiteral(GQ_DICTIONARY_FILE), nullptr));
    BotBrain brain(full.index, BotLevel::Hard, std::make_shared<TwisterRandom>(42));
    BotPlayer player(brain);
    model.startSinglePlayerGame(2, QStringLiteral("Robot"));
    std::size_t most = 0;
    int wordPhases = 0;
    const int turns = selfPlayTurns(model, player, 30, [&](const SelfPlayStep& step) {
        using Kind = BotAction::Kind;
        // The peak is taken at moves, when the search has racks to remember. It must end above
        // zero, or the zeros expected below would prove nothing.
        if (step.action.kind == Kind::Move) most = std::max(most, brain.rememberedRacks());
        if (step.action.kind == Kind::Check || step.action.kind == Kind::Skip) {
            ++wordPhases;
            // The memory has to be empty by the time the turn reaches its word, not just when the
            // next turn begins.
            EXPECT_EQ(brain.rememberedRacks(), 0u) << "turn " << model.row(0).turns;
        }
    });
    EXPECT_EQ(turns, 30);
    // At least one Check or Skip per turn, so the emptiness was tested throughout the game.
    EXPECT_GE(wordPhases, 30);
    EXPECT_GT(most, 0u);
}

}  // namespace
