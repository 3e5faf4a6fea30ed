// Whole copies of the game (windows included, headless) under pressure over loopback:
// how long a burst of 2,000 hostile frames in one write takes to be dealt with, and the memory
// before and after, on the host and on a joining copy; and the memory of a long game, turn by
// turn. Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <string>
#include <vector>

#include "uicopy.h"

namespace {

using namespace benchcopy;

QByteArray burst(const QString& sender, bool valid) {
    const QByteArray one = frameOf({"Move", sender, valid ? QStringLiteral("7") : "x"});
    QByteArray all;
    for (int i = 0; i < 2000; ++i) all += one;
    return all;
}

void report(benchmark::State& state, double seconds, double rss0, double rss1, double heap0,
            double heap1, int boxes) {
    state.counters["seconds"] = seconds;
    state.counters["rss_before_MB"] = rss0;
    state.counters["rss_after_MB"] = rss1;
    state.counters["heap_before_MB"] = heap0;
    state.counters["heap_after_MB"] = heap1;
    state.counters["boxes"] = boxes;
}

// The host, Hal, in a running game with Ann and Bob (Ann's turn), at the full send pause;
// Ann writes 2,000 frames at once: receive errors (0) or valid moves (1). Dealt with: Ann has
// been dropped and handled as leaving.
void BM_HostBurstOf2000(benchmark::State& state) {
    const bool valid = state.range(0) == 1;
    for (auto _ : state) {
        UiCopy hal(QStringLiteral("Hal"), 1, 2, NetTuning::DefaultSendPause);
        hal.net().host();
        auto ann = joinRaw(hal, QStringLiteral("Ann"), QStringLiteral("3"), 1);
        auto bob = joinRaw(hal, QStringLiteral("Bob"), QStringLiteral("4"), 2);
        hal.net().sendGameStarted();
        hal.net().sendTurnOver();
        waitFor([&] { return ann->got(QStringLiteral("YourTurn")); });
        const double rss0 = rssMegabytes(), heap0 = heapMegabytes();
        QElapsedTimer clock;
        clock.start();
        ann->write(burst(QStringLiteral("Ann"), valid));
        const bool ok = waitFor([&] {
            return hal.net().hostSession()->getNextFreeSocket() == 1 &&
                   bob->got(msg({"Leaving", "Ann"}));
        });
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (!ok) state.SkipWithError("the burst was not dealt with");
        if (qEnvironmentVariableIsSet("GQ_BENCH_TRACE"))
            for (const HistoryLine& l : hal.game->main().history().lines())
                if (l.colour != SentTraceColour) qInfo("%s", qPrintable(l.text.left(100)));
        report(state, seconds, rss0, rssMegabytes(), heap0, heapMegabytes(), hal.boxes);
    }
}
BENCHMARK(BM_HostBurstOf2000)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A joining copy, Ann, in a running game at a hand-driven host; the host writes 2,000 frames
// at once. Dealt with: Ann has dropped the host and run the leave procedure.
void BM_JoiningCopyBurstOf2000(benchmark::State& state) {
    const bool valid = state.range(0) == 1;
    for (auto _ : state) {
        UiCopy ann(QStringLiteral("Ann"), 2, 3, NetTuning::DefaultSendPause);
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        ann.net().setPortOverride(server.serverPort());
        ann.net().join(QStringLiteral("127.0.0.1"));
        waitFor([&] { return server.hasPendingConnections(); });
        RawEnd host(server.nextPendingConnection());
        host.write(frameOf({"Who?"}));
        waitFor([&] { return host.got(msg({"IAm", "Ann", "3"})); });
        host.write(frameOf({"IAm", "Hal", "2"}));
        host.write(frameOf({"GameStarted"}));
        waitFor([&] { return !ann.game->setup().isVisible() && ann.boxes == 0; }, 2000);
        const double rss0 = rssMegabytes(), heap0 = heapMegabytes();
        QElapsedTimer clock;
        clock.start();
        host.write(burst(QStringLiteral("Hal"), valid));
        const bool ok = waitFor([&] { return ann.ended; });
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (!ok) state.SkipWithError("the burst was not dealt with");
        report(state, seconds, rss0, rssMegabytes(), heap0, heapMegabytes(), ann.boxes);
    }
}
BENCHMARK(BM_JoiningCopyBurstOf2000)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A long game of three copies (Hal hosting, Ann and Bob joining): every turn five moves, a
// word (unless the second argument is 0), a chat line and the end of the turn. Memory is taken
// at turn 100, every 200 turns after and at the end; the history stays at its cap of lines on every copy.
void BM_SoakTurns(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(0));
    const bool words = state.range(1) != 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<UiCopy>> copies;
        copies.push_back(std::make_unique<UiCopy>(QStringLiteral("Hal"), 1, 2, std::chrono::microseconds{305}));
        copies.push_back(std::make_unique<UiCopy>(QStringLiteral("Ann"), 2, 3, std::chrono::microseconds{305}));
        copies.push_back(std::make_unique<UiCopy>(QStringLiteral("Bob"), 2, 4, std::chrono::microseconds{305}));
        UiCopy& hal = *copies[0];
        hal.net().host();
        for (int i = 1; i <= 2; ++i) {
            copies[i]->net().setPortOverride(hal.net().listeningPort());
            copies[i]->net().join(QStringLiteral("127.0.0.1"));
            waitFor([&] { return hal.net().hostSession()->isRegistered(i); });
        }
        waitFor([&] { return copies[1]->game->setup().lobby().slot(2).name == "Bob"; });
        hal.net().stopListening();
        hal.game->session().startGame();
        bool ok = true;
        for (int t = 0; t < turns && ok; ++t) {
            if (t % 200 == 100) {
                state.counters["heap_at_" + std::to_string(t) + "_MB"] = heapMegabytes();
                state.counters["rss_at_" + std::to_string(t) + "_MB"] = rssMegabytes();
            }
            UiCopy& c = *copies[static_cast<std::size_t>(t % 3)];
            ok = waitFor([&] { return c.model().myTurn(); }, 10000);
            for (int m = 0; m < 5; ++m) c.net().sendMove(static_cast<qint16>((t * 5 + m) % 76));
            if (words) c.net().sendMadeWord(QStringLiteral("QUIZ"), 16);
            c.net().sendChat(QStringLiteral("turn %1 is over").arg(t));
            c.model().setMyTurn(false);
            c.net().sendTurnOver();
        }
        if (!ok) state.SkipWithError("a turn did not come round");
        state.counters["turns"] = turns;
        state.counters["rss_at_end_MB"] = rssMegabytes();
        state.counters["heap_at_end_MB"] = heapMegabytes();
        state.counters["host_history_lines"] =
            static_cast<double>(hal.game->main().history().lines().size());
    }
}
BENCHMARK(BM_SoakTurns)
    ->Args({300, 1})
    ->Args({900, 1})
    ->Args({900, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
