// A host with its windows (shown, headless) while one player sends large frames that the host
// ignores ("Move" naming another player, with a 60,000-character square field) at a steady
// rate, and another player chats every 100 ms: the host's CPU over the attack, how long each
// chat line takes to reach the third player, and the memory before and after. The three
// players are hand-driven from threads of their own, so a busy host cannot slow them down.
// Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "threadpeer.h"
#include "uicopy.h"

namespace {

using benchcopy::Clock;
using benchcopy::ThreadPeer;
using benchcopy::threadCpuSeconds;

// Arguments: ignored frames a second, how many of them, the length of their square field (0:
// the player sends nothing, for the chat's way without an attack).
void BM_HostUnderIgnoredFrames(benchmark::State& state) {
    const int perSecond = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const int length = static_cast<int>(state.range(2));
    const auto attack = std::chrono::milliseconds(1000LL * count / perSecond);
    constexpr auto kChatEvery = std::chrono::milliseconds(100);
    for (auto _ : state) {
        benchcopy::UiCopy hal(QStringLiteral("Hal"), 1, 2, NetSession::DefaultSendPause);
        hal.game->main().show();  // its history is laid out as a player's is
        hal.net().host();
        const quint16 port = hal.net().listeningPort();
        HostSession& host = *hal.net().hostSession();

        std::mutex lock;
        std::vector<Clock::time_point> written, arrived;  // by chat line number
        std::atomic<int> ignoredSent{0};
        Clock::time_point start;
        const auto chatNumber = [](const QString& frame) {
            const wire::ReceivedMessage m(frame);
            if (m.keyword() != QLatin1String("Msg") || m.field(1) != QStringLiteral("Ann")) return -1;
            const QString text = m.field(2).value_or(QString());
            return text.startsWith(QStringLiteral("chat ")) ? text.mid(5).toInt() : -1;
        };
        ThreadPeer ann(port, QStringLiteral("Ann"), QStringLiteral("3"), [&](ThreadPeer& p) {
            for (int i = 0; Clock::now() < start + attack && !p.stopping(); ++i) {
                std::this_thread::sleep_until(start + i * kChatEvery);
                {
                    std::lock_guard<std::mutex> g(lock);
                    written.push_back(Clock::now());
                }
                p.write(benchcopy::frameOf({"Msg", "Ann", QStringLiteral("chat %1").arg(i), "255"}));
                p.readFor(0);
            }
        });
        if (!benchcopy::waitFor([&] { return host.isRegistered(1); }, 10000))
            state.SkipWithError("Ann did not join");
        const QByteArray ignored =
            benchcopy::frameOf({"Move", "Ann", QString(length, QLatin1Char('7'))});
        ThreadPeer bob(port, QStringLiteral("Bob"), QStringLiteral("4"), [&](ThreadPeer& p) {
            for (int i = 0; length > 0 && i < count && !p.stopping(); ++i) {
                std::this_thread::sleep_until(start + i * std::chrono::milliseconds(1000) / perSecond);
                if (!p.write(ignored)) break;
                ++ignoredSent;
                p.readFor(0);
            }
        });
        if (!benchcopy::waitFor([&] { return host.isRegistered(2); }, 10000))
            state.SkipWithError("Bob did not join");
        ThreadPeer cy(port, QStringLiteral("Cy"), QStringLiteral("6"), [&](ThreadPeer& p) {
            while (!p.stopping())
                p.readFor(20, [&](const QString& frame) {
                    const int n = chatNumber(frame);
                    if (n < 0) return;
                    std::lock_guard<std::mutex> g(lock);
                    if (arrived.size() <= static_cast<std::size_t>(n))
                        arrived.resize(static_cast<std::size_t>(n) + 1);
                    arrived[static_cast<std::size_t>(n)] = Clock::now();
                });
        });
        if (!benchcopy::waitFor([&] { return host.isRegistered(3); }, 10000))
            state.SkipWithError("Cy did not join");
        hal.net().SendGameStarted();

        const double rss0 = benchcopy::rssMegabytes();
        const double cpu0 = threadCpuSeconds();
        start = Clock::now() + std::chrono::milliseconds(50);
        ann.go();
        bob.go();
        cy.go();
        benchcopy::waitFor([&] { return ann.done() && Clock::now() > start + attack; }, 600000);
        const double attackSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = (threadCpuSeconds() - cpu0) / attackSeconds;
        const auto countArrived = [&] {
            std::lock_guard<std::mutex> g(lock);
            return static_cast<int>(std::count_if(arrived.begin(), arrived.end(),
                                                   [](Clock::time_point t) { return t != Clock::time_point{}; }));
        };
        const int lines = [&] {
            std::lock_guard<std::mutex> g(lock);
            return static_cast<int>(written.size());
        }();
        const int lateAtStop = lines - countArrived();
        // What was still on its way when the attack stopped: how long until it all arrives.
        const auto stopped = Clock::now();
        benchcopy::waitFor([&] { return countArrived() == lines; }, 30000);
        const double drainMs = std::chrono::duration<double, std::milli>(Clock::now() - stopped).count();
        std::vector<double> latencies;
        {
            std::lock_guard<std::mutex> g(lock);
            for (std::size_t i = 0; i < written.size() && i < arrived.size(); ++i)
                if (arrived[i] != Clock::time_point{})
                    latencies.push_back(
                        std::chrono::duration<double, std::milli>(arrived[i] - written[i]).count());
        }
        if (qEnvironmentVariableIsSet("GQ_BENCH_TRACE"))
            for (std::size_t i = 0; i < latencies.size(); ++i)
                qInfo("chat %zu: %.1f ms", i, latencies[i]);
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double q) {
            if (latencies.empty()) return -1.0;
            return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
        };
        state.counters["ignored_sent"] = ignoredSent.load();
        state.counters["chat_lines"] = lines;
        state.counters["host_cpu_share"] = cpu;
        state.counters["chat_median_ms"] = at(0.5);
        state.counters["chat_max_ms"] = at(1.0);
        state.counters["not_relayed_at_stop"] = lateAtStop;
        state.counters["not_relayed_30s_later"] = lines - countArrived();
        state.counters["drain_ms"] = drainMs;
        state.counters["attacker_dropped"] = length > 0 && ignoredSent.load() < count ? 1 : 0;
        state.counters["rss_before_MB"] = rss0;
        state.counters["rss_after_MB"] = benchcopy::rssMegabytes();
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
