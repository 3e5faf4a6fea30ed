// A host with its windows (shown, headless) while one player sends chat lines of 60,000
// characters at a steady rate and another chats every 100 ms: the host's CPU over the long
// lines (and per long line), how long each short chat line takes to reach a third player,
// whether the long lines reach that player whole, and the memory before and after. The three
// players are hand-driven from threads of their own, so a busy host cannot slow them down.
// Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "threadpeer.h"
#include "uicopy.h"

namespace {

using Clock = std::chrono::steady_clock;

using benchcopy::ThreadPeer;
using benchcopy::threadCpuSeconds;

// Arguments: long chat lines a second, how many of them, their length (0: the player sends
// nothing, for the chat's way without long lines).
void BM_HostUnderLongChat(benchmark::State& state) {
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
        std::atomic<int> longSent{0};
        std::atomic<int> longRelayed{0};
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
        const QByteArray longLine =
            benchcopy::frameOf({"Msg", "Bob", QString(length, QLatin1Char('w')), "255"});
        ThreadPeer bob(port, QStringLiteral("Bob"), QStringLiteral("4"), [&](ThreadPeer& p) {
            for (int i = 0; length > 0 && i < count && !p.stopping(); ++i) {
                std::this_thread::sleep_until(start + i * std::chrono::milliseconds(1000) / perSecond);
                if (!p.write(longLine)) break;
                ++longSent;
                p.readFor(0);
            }
        });
        if (!benchcopy::waitFor([&] { return host.isRegistered(2); }, 10000))
            state.SkipWithError("Bob did not join");
        ThreadPeer cy(port, QStringLiteral("Cy"), QStringLiteral("6"), [&](ThreadPeer& p) {
            while (!p.stopping())
                p.readFor(20, [&](const QString& frame) {
                    if (frame.size() > length && length > 0) ++longRelayed;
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
            for (const HistoryLine& l : hal.game->main().history().lines())
                if (l.colour == ErrorColour) qInfo("red: %s", qPrintable(l.text.left(200)));
        if (qEnvironmentVariableIsSet("GQ_BENCH_TRACE"))
            for (std::size_t i = 0; i < latencies.size(); ++i)
                qInfo("chat %zu: %.1f ms", i, latencies[i]);
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double q) {
            if (latencies.empty()) return -1.0;
            return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
        };
        state.counters["long_sent"] = longSent.load();
        state.counters["long_relayed_whole"] = longRelayed.load();
        state.counters["host_ms_per_long_line"] =
            longSent.load() > 0 ? 1000.0 * cpu * attackSeconds / longSent.load() : 0.0;
        state.counters["chat_lines"] = lines;
        state.counters["host_cpu_share"] = cpu;
        state.counters["chat_median_ms"] = at(0.5);
        state.counters["chat_max_ms"] = at(1.0);
        state.counters["not_relayed_at_stop"] = lateAtStop;
        state.counters["not_relayed_30s_later"] = lines - countArrived();
        state.counters["drain_ms"] = drainMs;
        state.counters["sender_dropped"] = length > 0 && longSent.load() < count ? 1 : 0;
        state.counters["rss_before_MB"] = rss0;
        state.counters["rss_after_MB"] = benchcopy::rssMegabytes();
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
    const QString raw = wire::FrameText(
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
