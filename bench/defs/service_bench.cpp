// The definitions service on loopback: one lookup, and the time from launch to serving.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fetchnow.h"

namespace {

// The service program: GLYPHDEFS_PATH, or the program named by $GLYPHDEFS (to compare builds).
QString serviceProgram() {
    const QString chosen = qEnvironmentVariable("GLYPHDEFS");
    return chosen.isEmpty() ? QStringLiteral(GLYPHDEFS_PATH) : chosen;
}

// Starts glyphdefs on a free port; returns "127.0.0.1:port" or empty.
QString startService(QProcess& service) {
    service.start(serviceProgram(), {"--port", "0"});
    if (!service.waitForStarted(5000)) return QString();
    QString out;
    while (!out.contains('\n') && service.waitForReadyRead(10000)) {
        out += QString::fromUtf8(service.readAllStandardOutput());
    }
    const QRegularExpressionMatch m = QRegularExpression(R"(listening on (\S+))").match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

void stopService(QProcess& service) {
    service.terminate();
    service.waitForFinished(5000);
}

// glyphdefs on a free loopback port for one benchmark, stopped when it goes.
struct Service {
    Service() : host(startService(process)), port(host.section(':', 1).toInt()) {}
    ~Service() { stopService(process); }
    QProcess process;
    QString host;  // "127.0.0.1:port"; empty when it did not start
    int port;
};

// A loopback connection to `port`, or -1.
int connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void BM_ServiceLookup(benchmark::State& state) {
    const Service service;
    if (service.host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const QString& host = service.host;
    const QByteArray paths[] = {"/browse/CAT", "/browse/CATS", "/browse/GEESE", "/browse/QZXVBNJ"};
    const QByteArray path = paths[state.range(0)];
    for (auto _ : state) {
        const QString reply = fetchNow(host, path, 4000, 32767);
        if (reply.isEmpty()) state.SkipWithError("empty reply");
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_ServiceLookup)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One lookup after another on one kept-alive HTTP/1.1 connection (raw requests; the answer is
// read to the end its Content-Length gives).
void BM_ServiceLookupKeptAlive(benchmark::State& state) {
    const Service service;
    if (service.host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const int fd = connect(service.port);
    const std::string request = "GET /browse/CAT HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::string pending;
    for (auto _ : state) {
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        size_t whole = std::string::npos;
        while (whole == std::string::npos || pending.size() < whole) {
            char buffer[8192];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            pending.append(buffer, static_cast<size_t>(n));
            const size_t head = pending.find("\r\n\r\n");
            const size_t length = pending.find("Content-Length: ");
            if (head != std::string::npos && length < head)
                whole = head + 4 + std::stoul(pending.substr(length + 16));
        }
        if (whole == std::string::npos || pending.size() < whole) {
            state.SkipWithError("the connection was not kept");
            break;
        }
        pending.erase(0, whole);
    }
    ::close(fd);
}
BENCHMARK(BM_ServiceLookupKeptAlive)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// From launching the program to its first answered lookup.
void BM_ServiceStartToFirstAnswer(benchmark::State& state) {
    for (auto _ : state) {
        QProcess service;
        QElapsedTimer timer;
        timer.start();
        const QString host = startService(service);
        const QString reply =
            host.isEmpty() ? QString() : fetchNow(host, "/browse/CAT", 4000, 32767);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (reply.isEmpty()) state.SkipWithError("no answer");
        state.PauseTiming();
        stopService(service);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServiceStartToFirstAnswer)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

// The yardstick of the start: `wc` launched the same way, reading the WordNet files the
// service loads (index, data and exception list of the four parts of speech) from
// $GLYPHDEFS_WORDNET (default /usr/share/wordnet). Argument 0: `wc -l` (lines only), 1: `wc`
// (lines, words and bytes).
void BM_WcOverWordNetFiles(benchmark::State& state) {
    const QString dir = qEnvironmentVariableIsSet("GLYPHDEFS_WORDNET")
                            ? qEnvironmentVariable("GLYPHDEFS_WORDNET")
                            : QStringLiteral("/usr/share/wordnet");
    QStringList args;
    if (state.range(0) == 0) args << QStringLiteral("-l");
    for (const char* pos : {"noun", "verb", "adj", "adv"}) {
        args << dir + "/index." + pos << dir + "/data." + pos << dir + "/" + pos + ".exc";
    }
    for (auto _ : state) {
        QProcess wc;
        QElapsedTimer timer;
        timer.start();
        wc.start(QStringLiteral("wc"), args);
        const bool ran = wc.waitForFinished(30000) && wc.exitCode() == 0;
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!ran) state.SkipWithError("wc failed");
    }
}
BENCHMARK(BM_WcOverWordNetFiles)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

// Room for the held-open connections' descriptors in this process.
void raiseDescriptorLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

// Whether the server has closed `fd` (data it sent is read and dropped).
bool closedByServer(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char buffer[4096];
    return ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0;
}

// Hostile clients held open while lookups run: `idle` ones send nothing, dripping ones send
// one byte of a request head a second. A client the service drops connects again at once.
class Pressure {
public:
    Pressure(int port, int count, bool drip) : m_port(port), m_drip(drip) {
        for (int i = 0; i < count; ++i) m_fds.push_back(connect(port));
        m_thread = std::thread([this] { loop(); });
    }
    ~Pressure() {
        m_running = false;
        m_thread.join();
        for (const int fd : m_fds) {
            if (fd >= 0) ::close(fd);
        }
    }
    int reconnects() const { return m_reconnects; }

private:
    void loop() {
        static const char kHead[] =
            "GET /browse/CAT HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Drip: "
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
        std::vector<size_t> sent(m_fds.size(), 0);
        auto nextDrip = std::chrono::steady_clock::now();
        while (m_running) {
            for (size_t i = 0; i < m_fds.size(); ++i) {
                if (m_fds[i] >= 0 && !closedByServer(m_fds[i])) continue;
                if (m_fds[i] >= 0) ::close(m_fds[i]);
                m_fds[i] = connect(m_port);
                sent[i] = 0;
                ++m_reconnects;
            }
            if (m_drip && std::chrono::steady_clock::now() >= nextDrip) {
                nextDrip += std::chrono::seconds(1);
                for (size_t i = 0; i < m_fds.size(); ++i) {
                    if (m_fds[i] < 0 || sent[i] + 1 >= sizeof kHead) continue;
                    ::send(m_fds[i], kHead + sent[i], 1, MSG_NOSIGNAL);
                    ++sent[i];
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    int m_port;
    bool m_drip;
    std::vector<int> m_fds;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_reconnects{0};
    std::thread m_thread;
};

// One lookup's time while range(0) hostile clients hang on (range(1): 0 idle, 1 dripping;
// 1,000 idle ones: connections held open).
// Lookups are spaced 250 ms apart, so a run spans several of the service's request deadlines.
// A lookup that is not answered within 10 s counts 10 s. Counters: the slowest lookup and the
// share of lookups the game (which waits 4 s) would have given up on.
void BM_LookupUnderHostileClients(benchmark::State& state) {
    raiseDescriptorLimit();
    const Service service;
    if (service.host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const QString& host = service.host;
    const int port = service.port;
    double slowest = 0;
    int givenUp = 0;
    int lookups = 0;
    {
        Pressure pressure(port, static_cast<int>(state.range(0)), state.range(1) == 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            const QString reply = fetchNow(host, "/browse/CAT", 10000, 32767);
            const double seconds = reply.isEmpty() ? 10.0 : static_cast<double>(timer.nsecsElapsed()) / 1e9;
            state.SetIterationTime(seconds);
            slowest = std::max(slowest, seconds);
            if (seconds > 4.0) ++givenUp;
            ++lookups;
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            state.ResumeTiming();
        }
        state.counters["reconnects"] = pressure.reconnects();
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["given_up"] = lookups ? static_cast<double>(givenUp) / lookups : 0;
}
BENCHMARK(BM_LookupUnderHostileClients)
    ->ArgNames({"clients", "drip"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({1000, 0})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// How long a request that never ends may hold its connection: one byte of a head every 50 ms
// until the service closes. Counter: the time it took.
void BM_DrippingRequestIsCut(benchmark::State& state) {
    const Service service;
    if (service.host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const int port = service.port;
    for (auto _ : state) {
        const int fd = connect(port);
        QElapsedTimer timer;
        timer.start();
        const std::string head = "GET /browse/CAT HTTP/1.1\r\nX-Drip: " + std::string(100000, 'a');
        size_t at = 0;
        while (timer.elapsed() < 30000 && !closedByServer(fd)) {
            if (at < head.size()) ::send(fd, head.data() + at++, 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["bytes_sent"] = static_cast<double>(at);
        ::close(fd);
    }
}
BENCHMARK(BM_DrippingRequestIsCut)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The status a request head of range(0) bytes (sent at once) is answered with.
void BM_HeadOfSize(benchmark::State& state) {
    const Service service;
    if (service.host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const int port = service.port;
    const std::string start = "GET /browse/CAT HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
    const size_t size = static_cast<size_t>(state.range(0));
    const std::string head = start + std::string(size - start.size() - 4, 'a') + "\r\n\r\n";
    int status = 0;
    for (auto _ : state) {
        const int fd = connect(port);
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        char buffer[16] = {};
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) > 0 && ::recv(fd, buffer, 12, MSG_WAITALL) == 12)
            status = std::atoi(buffer + 9);
        ::close(fd);
    }
    state.counters["status"] = status;
}
BENCHMARK(BM_HeadOfSize)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(8193)
    ->Arg(10240)
    ->Arg(12288)
    ->Arg(16384)
    ->Arg(65536)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
