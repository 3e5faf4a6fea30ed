// The saved game's file: what is written reads back equal, an older file is read, and a file
// that is damaged, cut short, foreign or from a newer version is refused with its reason and
// left as it was.
#include "game/savedgame.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

SavedGame sampleGame() {
    SavedGame game;
    game.kind = SavedGame::Kind::Computer;
    game.playTo = PlayTo{PlayTo::Goal::Rounds, 5};
    game.pace = BotPace::Fast;
    game.rounds = 2;
    game.turnHolder = 1;
    SavedPlayer me;
    me.name = QStringLiteral("Zoë");
    me.colour = 2;
    me.total = 41;
    me.turns = 3;
    me.average = QStringLiteral("13.67");
    me.lastWordScore = QStringLiteral("16");
    me.words = {QStringLiteral("STAR"), QStringLiteral("ON"), QStringLiteral("RAT")};
    me.square = 12;
    me.hints = 2;
    SavedPlayer bot;
    bot.name = QStringLiteral("Computer 1");
    bot.colour = 5;
    bot.square = 70;
    bot.computer = SavedComputer{BotLevel::Hard, {}};
    bot.computer->rack[0] = QStringLiteral("Q");
    bot.computer->rack[19] = DoubleWordToken;
    game.players = {me, bot};
    game.rack[0] = QStringLiteral("A");
    game.rack[11] = QStringLiteral("T");
    game.turn.phase = SavedTurn::Phase::Move;
    game.turn.dice = {1, 2, 3, 4, 5};
    game.turn.diceUsed = 2;
    game.turn.targets = {9, 15};
    game.turn.pickupSquare = 12;
    game.turn.flying = QStringLiteral("E");
    game.history = {{QStringLiteral("Zoë: hello"), 255}, {QStringLiteral("Move"), 48896}};
    return game;
}

TEST(SavedGame, ReadsBackWhatItWrote) {
    const SavedGame game = sampleGame();
    const SavedGameRead read = readSavedGame(game.toJson());
    ASSERT_TRUE(read.game) << read.reason.toStdString();
    EXPECT_EQ(*read.game, game);
}

TEST(SavedGame, WritesAtomicallyAndReadsTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/Game.glyphquest"));
    ASSERT_TRUE(writeSavedGameFile(path, sampleGame()));
    EXPECT_EQ(*readSavedGameFile(path).game, sampleGame());
}

TEST(SavedGame, AFolderThatCannotBeMadeSaysWhy) {
    // Below a file no folder can be made, whoever runs the test.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(writeSavedGameFile(dir.filePath(QStringLiteral("file/sub/Game.glyphquest")),
                                    sampleGame(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot be made"))) << error.toStdString();
}

TEST(SavedGame, AnOlderFileIsReadWithDefaults) {
    // The first format's smallest file: only the players.
    const SavedGameRead read = readSavedGame(
        R"({"format":"glyphquest-saved-game","version":1,"players":[{"name":"Ann"}]})");
    ASSERT_TRUE(read.game) << read.reason.toStdString();
    EXPECT_EQ(read.game->players.front().name, QStringLiteral("Ann"));
    EXPECT_EQ(read.game->kind, SavedGame::Kind::Single);
    EXPECT_EQ(read.game->turn.phase, SavedTurn::Phase::Dice);
}

struct RefusedCase {
    const char* what;
    QByteArray bytes;
    SavedGameProblem problem;
    const char* reasonHolds;
};

TEST(SavedGame, RefusesWhatItCannotTakeUp) {
    const QByteArray good = sampleGame().toJson();
    QByteArray badColour = good;
    badColour.replace("\"colour\": 2", "\"colour\": 9");
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 7");
    QByteArray badRack = good;
    badRack.replace("\"T\"", "\"TT\"");
    const RefusedCase cases[] = {
        {"empty", QByteArray(), SavedGameProblem::Truncated, "empty"},
        {"cut short", good.left(good.size() / 2), SavedGameProblem::Truncated, "too early"},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n"), SavedGameProblem::Foreign, "not a saved"},
        {"other JSON", R"({"name":"x"})", SavedGameProblem::Foreign, "not a saved"},
        {"garbled", R"({"format": 1 2})", SavedGameProblem::Damaged, "damaged"},
        {"bad colour", badColour, SavedGameProblem::Damaged, "players[0].colour"},
        {"bad rack slot", badRack, SavedGameProblem::Damaged, "rack"},
        {"no players", R"({"format":"glyphquest-saved-game","version":1})",
         SavedGameProblem::Damaged, "players"},
        {"newer", newer, SavedGameProblem::Newer, "format 7"},
    };
    for (const RefusedCase& c : cases) {
        const SavedGameRead read = readSavedGame(c.bytes);
        EXPECT_FALSE(read.game) << c.what;
        EXPECT_EQ(read.problem, c.problem) << c.what << ": " << read.reason.toStdString();
        EXPECT_TRUE(read.reason.contains(QLatin1String(c.reasonHolds))) << c.what << ": "
                                                                        << read.reason.toStdString();
    }
}

}  // namespace
