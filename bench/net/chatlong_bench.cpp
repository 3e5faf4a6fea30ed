// A host with its windows (shown, headless) while one player sends chat lines of 60,000
// characters at a steady rate and another chats every 100 ms: the host's CPU over the long
// lines (and per long line), how long each short chat line takes to reach a third player,
// whether the long lines reach that player whole, and the memory before and after. The three
// players are hand-driven from threads of their own, so a busy host cannot slow them down.
// Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include <atomic>

#include "chatattack.h"
#include "uicopy.h"

namespace {

// Arguments: long chat lines a second, how many of them, their length (0: the player sends
// nothing, for the chat's way without long lines).
void BM_HostUnderLongChat(benchmark::State& state) {
    const int length = static_cast<int>(state.range(2));
    for (auto _ : state) {
        std::atomic<int> longRelayed{0};
        benchcopy::ChatAttack a;
        a.perSecond = static_cast<int>(state.range(0));
        a.count = static_cast<int>(state.range(1));
        a.frame = benchcopy::frameOf({"Msg", "Bob", QString(length, QLatin1Char('w')), "255"});
        a.sends = length > 0;
        a.onCyFrame = [&](const QString& frame) {
            if (frame.size() > length && length > 0) ++longRelayed;
        };
        const benchcopy::ChatAttackFigures f = benchcopy::runChatAttack(state, a);
        benchcopy::reportChatFigures(state, f);
        state.counters["long_sent"] = f.sent;
        state.counters["long_relayed_whole"] = longRelayed.load();
        state.counters["host_ms_per_long_line"] = f.sent > 0 ? 1000.0 * f.cpu * f.attackSeconds / f.sent : 0.0;
        state.counters["sender_dropped"] = length > 0 && f.sent < a.count ? 1 : 0;
    }
}
BENCHMARK(BM_HostUnderLongChat)
    ->Args({10, 10, 0})
    ->Args({1, 10, 60000})
    ->Args({5, 50, 60000})
    ->Args({20, 200, 60000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One chat line of `length` characters handled by the host (window shown, no send pause):
// the frame read as a message, its history line, its trace and the relay to the two others.
// The time of one line, as the host's thread spends it.
void BM_HostRelaysOneChatLine(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    benchcopy::UiCopy hal(QStringLiteral("Hal"), 1, 2, std::chrono::microseconds{0});
    hal.game->main().show();
    hal.net().host();
    auto ann = benchcopy::joinRaw(hal, QStringLiteral("Ann"), QStringLiteral("3"), 1);
    auto bob = benchcopy::joinRaw(hal, QStringLiteral("Bob"), QStringLiteral("4"), 2);
    const QString raw = wire::frameText(
        benchcopy::msg({"Msg", "Ann", QString(length, QLatin1Char('w')), "255"}));
    HostSession& host = *hal.net().hostSession();
    for (auto _ : state) {
        host.handleFrame(1, raw);
        state.PauseTiming();
        QCoreApplication::processEvents();  // Bob reads what was passed on
        state.ResumeTiming();
    }
    if (!host.isRegistered(1) || !host.isRegistered(2)) state.SkipWithError("a player was dropped");
    state.counters["line_chars"] = length;
}
BENCHMARK(BM_HostRelaysOneChatLine)->Arg(1000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
