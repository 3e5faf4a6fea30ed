// The definitions service on loopback: one lookup, and the time from launch to serving.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include "definitionclient.h"

namespace {

// Starts glyphdefs on a free port; returns "127.0.0.1:port" or empty.
QString StartService(QProcess& service) {
    service.start(QStringLiteral(GLYPHDEFS_PATH), {"--port", "0"});
    if (!service.waitForStarted(5000)) return QString();
    QString out;
    while (!out.contains('\n') && service.waitForReadyRead(10000)) {
        out += QString::fromUtf8(service.readAllStandardOutput());
    }
    const QRegularExpressionMatch m = QRegularExpression(R"(listening on (\S+))").match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

void StopService(QProcess& service) {
    service.terminate();
    service.waitForFinished(5000);
}

void BM_ServiceLookup(benchmark::State& state) {
    QProcess service;
    const QString host = StartService(service);
    if (host.isEmpty()) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    const QByteArray paths[] = {"/browse/CAT", "/browse/CATS", "/browse/GEESE", "/browse/QZXVBNJ"};
    const QByteArray path = paths[state.range(0)];
    for (auto _ : state) {
        const QString reply = HttpGetBlocking(host, path, 4000, 32767);
        if (reply.isEmpty()) state.SkipWithError("empty reply");
        benchmark::DoNotOptimize(reply);
    }
    StopService(service);
}
BENCHMARK(BM_ServiceLookup)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// From launching the program to its first answered lookup.
void BM_ServiceStartToFirstAnswer(benchmark::State& state) {
    for (auto _ : state) {
        QProcess service;
        QElapsedTimer timer;
        timer.start();
        const QString host = StartService(service);
        const QString reply =
            host.isEmpty() ? QString() : HttpGetBlocking(host, "/browse/CAT", 4000, 32767);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (reply.isEmpty()) state.SkipWithError("no answer");
        state.PauseTiming();
        StopService(service);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServiceStartToFirstAnswer)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace
