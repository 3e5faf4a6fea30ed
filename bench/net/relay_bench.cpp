// The host with its window (shown, headless) in a running game with Ann, Bob and Cy, each
// driven from a thread of its own: the host's CPU idle and while it relays Ann's chat lines or
// moves, and how long each of them takes from Ann's write until Cy has it; memory before and
// after. Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "benchwait.h"
#include "threadpeer.h"
#include "uicopy.h"

namespace {

using benchcopy::Clock;
using benchcopy::ThreadPeer;
using benchcopy::threadCpuSeconds;
using benchwait::waitFor;

// Arguments: what Ann sends (0 "Move" in her turn, 1 "Msg"), how many a second (0: nothing,
// the host idle), for how many seconds.
void BM_HostRelay(benchmark::State& state) {
    const bool moves = state.range(0) == 0;
    const int perSecond = static_cast<int>(state.range(1));
    const auto span = std::chrono::seconds(state.range(2));
    for (auto _ : state) {
        benchcopy::UiCopy hal(QStringLiteral("Hal"), 1, 2, NetTuning::DefaultSendPause);
        hal.game->main().show();
        hal.net().host();
        const quint16 port = hal.net().listeningPort();
        HostSession& host = *hal.net().hostSession();

        std::mutex lock;
        std::vector<Clock::time_point> written, arrived;  // by number
        Clock::time_point start;
        const QString keyword = moves ? QStringLiteral("Move") : QStringLiteral("Msg");
        // A move's square is its number (fewer than 76 are sent); a chat line carries its number.
        const auto numberOf = [&](const QString& frame) {
            const wire::ReceivedMessage m(frame);
            if (m.keyword() != keyword || m.field(1) != QStringLiteral("Ann")) return -1;
            const QString text = m.field(2).value_or(QString());
            if (moves) return text.toInt();
            if (!m.field(3)) return -1;  // the colour has not come yet
            return text.startsWith(QStringLiteral("line ")) ? text.mid(5).toInt() : -1;
        };
        ThreadPeer ann(port, QStringLiteral("Ann"), QStringLiteral("3"), [&](ThreadPeer& p) {
            for (int i = 0; perSecond > 0 && Clock::now() < start + span && !p.stopping(); ++i) {
                std::this_thread::sleep_until(start + i * std::chrono::milliseconds(1000) / perSecond);
                {
                    std::lock_guard<std::mutex> g(lock);
                    written.push_back(Clock::now());
                }
                p.write(moves ? benchcopy::frameOf({"Move", "Ann", QString::number(i % 76)})
                              : benchcopy::frameOf({"Msg", "Ann", QStringLiteral("line %1").arg(i), "255"}));
                p.readFor(0);
            }
            while (Clock::now() < start + span && !p.stopping()) p.readFor(20);
        });
        if (!waitFor([&] { return host.isRegistered(1); }, 10000))
            state.SkipWithError("Ann did not join");
        ThreadPeer bob(port, QStringLiteral("Bob"), QStringLiteral("4"), [&](ThreadPeer& p) {
            while (!p.stopping()) p.readFor(20);
        });
        if (!waitFor([&] { return host.isRegistered(2); }, 10000))
            state.SkipWithError("Bob did not join");
        ThreadPeer cy(port, QStringLiteral("Cy"), QStringLiteral("6"), [&](ThreadPeer& p) {
            while (!p.stopping())
                p.readFor(20, [&](const QString& frame) {
                    const int n = numberOf(frame);
                    if (n < 0) return;
                    std::lock_guard<std::mutex> g(lock);
                    const auto i = static_cast<std::size_t>(n);
                    if (arrived.size() <= i) arrived.resize(i + 1);
                    if (arrived[i] == Clock::time_point{}) arrived[i] = Clock::now();
                });
        });
        cy.seesPending = true;
        if (!waitFor([&] { return host.isRegistered(3); }, 10000))
            state.SkipWithError("Cy did not join");
        hal.net().sendStartSquare(QStringLiteral("Hal"), 7);
        hal.net().sendGameStarted();
        hal.net().sendTurnOver();  // Ann's turn: the host takes her moves
        QElapsedTimer settle;
        settle.start();
        waitFor([&] { return settle.elapsed() > 1000; }, 2000);

        const double rss0 = benchcopy::rssMegabytes(), heap0 = benchcopy::heapMegabytes();
        const double cpu0 = threadCpuSeconds();
        start = Clock::now() + std::chrono::milliseconds(50);
        ann.go();
        bob.go();
        cy.go();
        waitFor([&] { return ann.done(); }, 600000);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = (threadCpuSeconds() - cpu0) / seconds;
        const auto countArrived = [&] {
            std::lock_guard<std::mutex> g(lock);
            return static_cast<int>(std::count_if(arrived.begin(), arrived.end(), [](Clock::time_point t) {
                return t != Clock::time_point{};
            }));
        };
        const int sent = [&] {
            std::lock_guard<std::mutex> g(lock);
            return static_cast<int>(written.size());
        }();
        waitFor([&] { return countArrived() == sent; }, 30000);
        std::vector<double> latencies;
        {
            std::lock_guard<std::mutex> g(lock);
            for (std::size_t i = 0; i < written.size() && i < arrived.size(); ++i)
                if (arrived[i] != Clock::time_point{})
                    latencies.push_back(std::chrono::duration<double, std::milli>(arrived[i] - written[i]).count());
        }
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double q) {
            if (latencies.empty()) return -1.0;
            return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
        };
        state.counters["sent"] = sent;
        state.counters["relayed"] = countArrived();
        state.counters["host_cpu_pct"] = 100 * cpu;
        state.counters["latency_median_ms"] = at(0.5);
        state.counters["latency_max_ms"] = at(1.0);
        state.counters["rss_before_MB"] = rss0;
        state.counters["rss_after_MB"] = benchcopy::rssMegabytes();
        state.counters["heap_before_MB"] = heap0;
        state.counters["heap_after_MB"] = benchcopy::heapMegabytes();
    }
}
BENCHMARK(BM_HostRelay)
    ->Args({1, 0, 10})  // idle in a game
    ->Args({1, 5, 10})  // relaying 5 chat lines a second
    ->Args({1, 1, 10})  // a lone chat line, one a second
    ->Args({0, 1, 10})  // a lone move, one a second
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
