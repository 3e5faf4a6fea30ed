// Putting a saved game back into the plain game state: rows, counters, rack and the turn where
// it stood.
#include <gtest/gtest.h>

#include "game/restoregame.h"

namespace {

// Ann has every row field filled, with her words out of order on purpose for the sorting check;
// Bob has only a name and a colour, so his row shows what a player without a word gets back.
SavedGame twoPlayers() {
    SavedGame game;
    SavedPlayer ann;
    ann.name = QStringLiteral("Ann");
    ann.colour = 3;
    ann.total = 34;
    ann.turns = 3;
    ann.lastWordScore = QStringLiteral("16");
    ann.words = {QStringLiteral("STAR"), QStringLiteral("CAT")};
    ann.square = 12;
    SavedPlayer bob;
    bob.name = QStringLiteral("Bob");
    bob.colour = 5;
    // -1 keeps Bob's counter off the board.
    bob.square = -1;
    game.players = {ann, bob};
    game.rack[0] = QStringLiteral("Q");
    game.rack[Rack::DoubleWordSlot] = DoubleWordToken;
    game.turn.dice = {2, 3, 4, 5, 6};
    game.turn.pickupSquare = 12;
    game.rounds = 3;
    game.playTo = PlayTo{PlayTo::Goal::Points, 100};
    return game;
}

}  // namespace

TEST(RestoreGame, PutsBackRowsCountersRackAndDice) {
    GameState state;
    // The name is set beforehand to show that a row without a saved player keeps what it had.
    state.rows[2].name = QStringLiteral("Player 2");
    gamerules::restoreGame(state, twoPlayers());

    EXPECT_EQ(state.rows[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(state.rows[0].colour, 3);
    EXPECT_EQ(state.rows[0].total, 34);
    EXPECT_EQ(state.rows[0].turns, 3);
    // The saved score is text and comes back as a number; Bob's, never set, comes back as no value
    // rather than 0.
    EXPECT_EQ(state.rows[0].lastScore, std::optional<qint16>(16));
    EXPECT_EQ(state.rows[0].words.items(),
              QStringList({"CAT", "STAR"}));  // the box keeps them sorted
    EXPECT_EQ(state.rows[1].name, QStringLiteral("Bob"));
    EXPECT_FALSE(state.rows[1].lastScore.has_value());          // no word yet
    EXPECT_EQ(state.rows[2].name, QStringLiteral("Player 2"));  // nobody saved there
    // Rows 2 and 3 have no saved player, so their counters are off the board like Bob's.
    EXPECT_EQ(state.positions, (std::array<qint16, 4>{12, -1, -1, -1}));
    EXPECT_EQ(state.rack.slot(0), QStringLiteral("Q"));
    EXPECT_EQ(state.rack.slot(Rack::DoubleWordSlot), DoubleWordToken);
    EXPECT_EQ(state.dice, (std::array<int, 5>{2, 3, 4, 5, 6}));
    EXPECT_EQ(state.pickupSquare, 12);
    EXPECT_EQ(state.rounds, 3);
    EXPECT_EQ(state.playTo, (PlayTo{PlayTo::Goal::Points, 100}));
}

// Row 0 is the local player. Only a turn held there resumes; when row 1 holds it, the state waits,
// the holder is Nobody, and the saved targets and flying letter are left out.
TEST(RestoreGame, TheTurnGoesOnWhereItStood) {
    using Phase = SavedTurn::Phase;
    struct Case {
        const char* name;
        int holder;
        Phase phase;
        int diceUsed;
        QList<int> targets;
        QString flying;
        TurnPhase expected;
        int currentDie;
        int holderAfter;
    };
    // Saved phase Move resumes in one of two phases: these five targets give Choosing, while the
    // pair 10 and 14 gives Moving.
    const QList<int> vowels{1, 5, 9, 15, 21};
    // In a move the number of used dice becomes the index of the next die, held at 4, the last of
    // five, when all are used. In the word phase the index goes back to 0.
    const Case cases[] = {
        {"waiting for the dice", 0, Phase::Waiting, 0, {}, {}, TurnPhase::ReadyToRoll, 0, 0},
        {"in a roll", 0, Phase::Dice, 0, {}, {}, TurnPhase::ReadyToRoll, 0, 0},
        {"moving", 0, Phase::Move, 2, {10, 14}, {}, TurnPhase::Moving, 2, 0},
        {"picking a vowel", 0, Phase::Move, 1, vowels, {}, TurnPhase::Choosing, 1, 0},
        {"past the last die", 0, Phase::Move, 5, {10, 14}, {}, TurnPhase::Moving, 4, 0},
        {"word phase", 0, Phase::Word, 5, {}, {}, TurnPhase::WordPhase, 0, 0},
        {"letter on its way", 0, Phase::Move, 3, {10, 14}, "A", TurnPhase::Moving, 3, 0},
        {"another's turn",
         1,
         Phase::Move,
         2,
         {10, 14},
         "A",
         TurnPhase::Waiting,
         0,
         GameState::Nobody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame game = twoPlayers();
        game.turnHolder = c.holder;
        game.turn.phase = c.phase;
        game.turn.diceUsed = c.diceUsed;
        game.turn.targets = c.targets;
        game.turn.flying = c.flying;
        GameState state;
        state.carried = QStringLiteral("Z");  // whatever was on its way before goes
        // A leftover target that restoring must clear; the count further down would show it if it
        // stayed.
        state.targets.set(40);
        gamerules::restoreGame(state, game);
        EXPECT_EQ(state.phase, c.expected);
        EXPECT_EQ(state.currentDie, c.currentDie);
        EXPECT_EQ(state.holder, c.holderAfter);
        const bool mine = c.holder == 0;
        EXPECT_EQ(state.carried, mine ? c.flying : QString());
        // The count rules out extra targets and the loop after it checks that the right ones are
        // set, so together they compare the whole set.
        EXPECT_EQ(static_cast<int>(state.targets.count()),
                  mine && c.phase == Phase::Move ? c.targets.size() : 0);
        for (const int square : c.targets)
            EXPECT_EQ(state.targets.test(static_cast<std::size_t>(square)),
                      mine && c.phase == Phase::Move);
    }
}
