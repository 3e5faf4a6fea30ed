// Saving and continuing a long game: a single-player game whose row holds 1,000 played words
// (and 50 history lines), saved as the program ends (the game taken out of the session and
// written to its file) and continued (the file read and the game put back into a new
// session).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "game/savedgame.h"
#include "gamesession.h"
#include "savedgameadapter.h"

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "saved_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// A game of `words` played words: a running total, every word in the row's box.
SavedGame longGame(int words) {
    SavedGame game;
    SavedPlayer me;
    me.name = QStringLiteral("Ann");
    me.colour = 4;
    me.square = 40;
    me.turns = words;
    for (int i = 0; i < words; ++i) {
        QString word;
        for (int n = i; word.size() < 7; n = n / 26 + 7) word += QChar('A' + n % 26);
        me.words.append(word);
        me.total += 49;
    }
    me.words.sort();
    game.players = {me};
    game.rack[0] = QStringLiteral("E");
    for (int i = 0; i < SavedGame::HistoryLines; ++i)
        game.history.append({QStringLiteral("Ann played WORD%1 for 16 points.").arg(i), 255});
    return game;
}

void BM_SaveOnLeaving(benchmark::State& state) {
    app();
    QTemporaryDir dir;
    GameSession session(dir.path());
    const SavedGame game = longGame(static_cast<int>(state.range(0)));
    SavedGameAdapter::restore(session, game);
    const QString file = dir.filePath(QStringLiteral("Continue.glyphquest"));
    for (auto _ : state) {
        const SavedGame now = SavedGameAdapter::capture(session, nullptr, nullptr, game.history);
        benchmark::DoNotOptimize(writeSavedGameFile(file, now));
    }
}
BENCHMARK(BM_SaveOnLeaving)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Continue(benchmark::State& state) {
    app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Continue.glyphquest"));
    writeSavedGameFile(file, longGame(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<GameSession>(dir.path());
        state.ResumeTiming();
        const SavedGameRead read = readSavedGameFile(file);
        SavedGameAdapter::restore(*session, *read.game);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Continue)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
