// A computer player while it waits: how often a glyphbot process wakes, and how much of a core
// it uses, while it sits in the lobby and while another player holds the turn. The host is a
// headless game session in this process that does nothing during the measured stretch; the
// computer player is a real glyphbot process (bin/glyphbot) started as the game starts it.
// Each benchmark runs once (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "benchwait.h"
#include "botprocesses.h"
#include "gamesession.h"
#include "netlink.h"

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "bot_wait_bench";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QCoreApplication(argc, argv);
    return *instance;
}

using benchwait::waitFor;

// What the kernel has counted for every thread of process `pid`: times it gave up the core
// (waiting for something: a timer, a socket) and was taken off it, and its CPU time.
struct ProcessCounts {
    qint64 voluntary = 0;
    qint64 involuntary = 0;
    double cpuSeconds = 0;
    bool ok = false;

    static ProcessCounts of(qint64 pid) {
        ProcessCounts c;
        const QString base = QStringLiteral("/proc/%1").arg(pid);
        const QStringList tasks = QDir(base + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& task : tasks) {
            QFile status(base + QStringLiteral("/task/") + task + QStringLiteral("/status"));
            if (!status.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    c.voluntary += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                else if (line.startsWith("nonvoluntary_ctxt_switches:"))
                    c.involuntary += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
        QFile stat(base + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) return c;
        const QByteArray text = stat.readAll();
        // pid (name) state ...: fields after the name; utime and stime are the 14th and 15th.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return c;
        const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
        c.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / ticks;
        c.ok = !tasks.isEmpty();
        return c;
    }
};

// The computer player's wakeups a second and CPU share over `seconds` of doing nothing.
bool measure(benchmark::State& state, qint64 pid, int seconds, const char* prefix) {
    const ProcessCounts before = ProcessCounts::of(pid);
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() >= seconds * 1000; }, seconds * 1000 + 1000);
    const ProcessCounts after = ProcessCounts::of(pid);
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (!before.ok || !after.ok || wall <= 0) return false;
    const QByteArray p(prefix);
    state.counters[(p + "_wakeups_per_s").toStdString()] =
        static_cast<double>(after.voluntary - before.voluntary) / wall;
    state.counters[(p + "_preempted_per_s").toStdString()] =
        static_cast<double>(after.involuntary - before.involuntary) / wall;
    state.counters[(p + "_cpu_pct").toStdString()] =
        100 * (after.cpuSeconds - before.cpuSeconds) / wall;
    return true;
}

// One glyphbot joins a headless host; then `seconds` in the lobby, the game starts with the
// host's turn, and `seconds` more while the host holds it and does nothing.
void BM_ComputerPlayerWhileWaiting(benchmark::State& state) {
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        app();
        QTemporaryDir dir;
        if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/dictionary.dic"),
                         dir.filePath(QStringLiteral("dictionary.dic"))))
            return state.SkipWithError("no compiled word list beside the benchmark");
        GameSession host(dir.path(), std::make_shared<TwisterRandom>(1));
        if (!host.loadWordList()) return state.SkipWithError("the host has no word list");
        host.net().setLoopbackOnly(true);
        host.net().setPortOverride(0);
        host.setup().takeRole(NetworkRole::Host, QStringLiteral("Hal"));
        if (!host.setup().host()) return state.SkipWithError("the host did not listen");

        BotProcesses bots;
        QString error;
        if (!bots.start(QStringLiteral("Computer 1"), 3, BotLevel::Normal,
                        host.net().listeningPort(), &error))
            return state.SkipWithError(qPrintable(error));
        if (!waitFor([&] { return bots.allInLobby(host.lobby()); }, 20000))
            return state.SkipWithError("the computer player did not join");
        const qint64 pid = bots.processIds().value(0);
        // It has read its word list and answered; what follows is waiting only.
        waitFor([] { return false; }, 500);
        if (!measure(state, pid, seconds, "lobby"))
            return state.SkipWithError("the computer player's counts cannot be read");

        if (!host.startGame()) return state.SkipWithError("the game did not start");
        waitFor([&] { return host.localTurn().phase() == TurnPhase::ReadyToRoll; }, 5000);
        waitFor([] { return false; }, 500);  // "GameStarted" and the host's square have arrived
        if (!measure(state, pid, seconds, "others_turn"))
            return state.SkipWithError("the computer player's counts cannot be read");
        if (bots.runningCount() != 1) return state.SkipWithError("the computer player ended");
        host.leave();
        bots.stopAll();
    }
}
BENCHMARK(BM_ComputerPlayerWhileWaiting)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
