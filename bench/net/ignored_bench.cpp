// A host with its windows (shown, headless) while one player sends large frames that the host
// ignores ("Move" naming another player, with a 60,000-character square field) at a steady
// rate, and another player chats every 100 ms: the host's CPU over the attack, how long each
// chat line takes to reach the third player, and the memory before and after. The three
// players are hand-driven from threads of their own, so a busy host cannot slow them down.
// Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include "chatattack.h"

namespace {

// Arguments: ignored frames a second, how many of them, the length of their square field (0:
// the player sends nothing, for the chat's way without an attack).
void BM_HostUnderIgnoredFrames(benchmark::State& state) {
    const int length = static_cast<int>(state.range(2));
    for (auto _ : state) {
        benchcopy::ChatAttack a;
        a.perSecond = static_cast<int>(state.range(0));
        a.count = static_cast<int>(state.range(1));
        a.frame = benchcopy::frameOf({"Move", "Ann", QString(length, QLatin1Char('7'))});
        a.sends = length > 0;
        const benchcopy::ChatAttackFigures f = benchcopy::runChatAttack(state, a);
        benchcopy::reportChatFigures(state, f);
        state.counters["ignored_sent"] = f.sent;
        state.counters["attacker_dropped"] = length > 0 && f.sent < a.count ? 1 : 0;
    }
}
BENCHMARK(BM_HostUnderIgnoredFrames)
    ->Args({10, 10, 0})
    ->Args({10, 10, 60000})
    ->Args({2, 20, 60000})
    ->Args({10, 100, 60000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
