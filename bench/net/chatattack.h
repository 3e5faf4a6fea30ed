#pragma once
// A host with its windows (shown, headless) while one player (Bob) sends frames at a steady
// rate and another (Ann) chats every 100 ms; a third (Cy) reads. The three players are
// hand-driven from threads of their own, so a busy host cannot slow them down.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchwait.h"
#include "threadpeer.h"
#include "uicopy.h"

namespace benchcopy {

// What Bob sends: `count` copies of `frame`, `perSecond` of them a second (none when `sends`
// is false: the chat's way without them). `onCyFrame` sees each frame Cy reads.
struct ChatAttack {
    int perSecond = 1;
    int count = 0;
    QByteArray frame;
    bool sends = true;
    std::function<void(const QString&)> onCyFrame;
};

// The figures of one attack: Bob's frames written, Ann's chat lines, the host's CPU share
// over the attack, how long each chat line took to reach Cy, and the memory before and after.
struct ChatAttackFigures {
    int sent = 0;
    int lines = 0;
    double attackSeconds = 0;
    double cpu = 0;
    double medianMs = -1;
    double maxMs = -1;
    int lateAtStop = 0;
    int late30sLater = 0;
    double drainMs = 0;
    double rssBefore = 0;
    double rssAfter = 0;
};

// Runs the attack on a fresh host and returns its figures; a player who cannot join is
// reported on `state`.
inline ChatAttackFigures runChatAttack(benchmark::State& state, const ChatAttack& a) {
    constexpr auto kChatEvery = std::chrono::milliseconds(100);
    const auto attack = std::chrono::milliseconds(1000LL * a.count / a.perSecond);
    UiCopy hal(QStringLiteral("Hal"), 1, 2, NetTuning::DefaultSendPause);
    hal.game->main().show();  // its history is laid out as a player's is
    hal.net().host();
    const quint16 port = hal.net().listeningPort();
    HostSession& host = *hal.net().hostSession();

    std::mutex lock;
    std::vector<Clock::time_point> written, arrived;  // by chat line number
    std::atomic<int> sent{0};
    Clock::time_point start;
    const auto chatNumber = [](const QString& frame) {
        const wire::ReceivedMessage m(frame);
        if (m.keyword() != QLatin1String("Msg") || m.field(1) != QStringLiteral("Ann")) return -1;
        const QString text = m.field(2).value_or(QString());
        if (!m.field(3)) return -1;  // the colour has not come yet
        return text.startsWith(QStringLiteral("chat ")) ? text.mid(5).toInt() : -1;
    };
    ThreadPeer ann(port, QStringLiteral("Ann"), QStringLiteral("3"), [&](ThreadPeer& p) {
        for (int i = 0; Clock::now() < start + attack && !p.stopping(); ++i) {
            std::this_thread::sleep_until(start + i * kChatEvery);
            {
                std::lock_guard<std::mutex> g(lock);
                written.push_back(Clock::now());
            }
            p.write(frameOf({"Msg", "Ann", QStringLiteral("chat %1").arg(i), "255"}));
            p.readFor(0);
        }
    });
    if (!benchwait::waitFor([&] { return host.isRegistered(1); }, 10000)) state.SkipWithError("Ann did not join");
    ThreadPeer bob(port, QStringLiteral("Bob"), QStringLiteral("4"), [&](ThreadPeer& p) {
        for (int i = 0; a.sends && i < a.count && !p.stopping(); ++i) {
            std::this_thread::sleep_until(start + i * std::chrono::milliseconds(1000) / a.perSecond);
            if (!p.write(a.frame)) break;
            ++sent;
            p.readFor(0);
        }
    });
    if (!benchwait::waitFor([&] { return host.isRegistered(2); }, 10000)) state.SkipWithError("Bob did not join");
    // A chat line has arrived once its frame has (the last one of a run is still pending
    // then: only the next frame's marker or the quiet gap ends it, on Cy's side as well).
    const auto chatArrived = [&](const QString& frame) {
        const int n = chatNumber(frame);
        if (n < 0) return;
        std::lock_guard<std::mutex> g(lock);
        const auto i = static_cast<std::size_t>(n);
        if (arrived.size() <= i) arrived.resize(i + 1);
        if (arrived[i] == Clock::time_point{}) arrived[i] = Clock::now();
    };
    ThreadPeer cy(port, QStringLiteral("Cy"), QStringLiteral("6"), [&](ThreadPeer& p) {
        while (!p.stopping())
            p.readFor(
                20,
                [&](const QString& frame) {
                    if (a.onCyFrame) a.onCyFrame(frame);
                    chatArrived(frame);
                },
                chatArrived);
    });
    if (!benchwait::waitFor([&] { return host.isRegistered(3); }, 10000)) state.SkipWithError("Cy did not join");
    hal.net().sendGameStarted();

    ChatAttackFigures f;
    f.rssBefore = rssMegabytes();
    const double cpu0 = threadCpuSeconds();
    start = Clock::now() + std::chrono::milliseconds(50);
    ann.go();
    bob.go();
    cy.go();
    benchwait::waitFor([&] { return ann.done() && Clock::now() > start + attack; }, 600000);
    f.attackSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.cpu = (threadCpuSeconds() - cpu0) / f.attackSeconds;
    const auto countArrived = [&] {
        std::lock_guard<std::mutex> g(lock);
        return static_cast<int>(std::count_if(arrived.begin(), arrived.end(),
                                               [](Clock::time_point t) { return t != Clock::time_point{}; }));
    };
    f.lines = [&] {
        std::lock_guard<std::mutex> g(lock);
        return static_cast<int>(written.size());
    }();
    f.lateAtStop = f.lines - countArrived();
    // What was still on its way when the attack stopped: how long until it all arrives.
    const auto stopped = Clock::now();
    benchwait::waitFor([&] { return countArrived() == f.lines; }, 30000);
    f.drainMs = std::chrono::duration<double, std::milli>(Clock::now() - stopped).count();
    std::vector<double> latencies;
    {
        std::lock_guard<std::mutex> g(lock);
        for (std::size_t i = 0; i < written.size() && i < arrived.size(); ++i)
            if (arrived[i] != Clock::time_point{})
                latencies.push_back(std::chrono::duration<double, std::milli>(arrived[i] - written[i]).count());
    }
    if (qEnvironmentVariableIsSet("GQ_BENCH_TRACE"))
        for (const HistoryLine& l : hal.game->main().history().lines())
            if (l.colour == ErrorColour || l.colour == StatusColour)
                qInfo("%s: %s", l.colour == ErrorColour ? "red" : "status", qPrintable(l.text.left(200)));
    if (qEnvironmentVariableIsSet("GQ_BENCH_TRACE"))
        for (std::size_t i = 0; i < latencies.size(); ++i) qInfo("chat %zu: %.1f ms", i, latencies[i]);
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) {
        if (latencies.empty()) return -1.0;
        return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
    };
    f.medianMs = at(0.5);
    f.maxMs = at(1.0);
    f.sent = sent.load();
    f.late30sLater = f.lines - countArrived();
    f.rssAfter = rssMegabytes();
    return f;
}

// The counters both attacks report under the same names.
inline void reportChatFigures(benchmark::State& state, const ChatAttackFigures& f) {
    state.counters["chat_lines"] = f.lines;
    state.counters["host_cpu_share"] = f.cpu;
    state.counters["chat_median_ms"] = f.medianMs;
    state.counters["chat_max_ms"] = f.maxMs;
    state.counters["not_relayed_at_stop"] = f.lateAtStop;
    state.counters["not_relayed_30s_later"] = f.late30sLater;
    state.counters["drain_ms"] = f.drainMs;
    state.counters["rss_before_MB"] = f.rssBefore;
    state.counters["rss_after_MB"] = f.rssAfter;
}

}  // namespace benchcopy
