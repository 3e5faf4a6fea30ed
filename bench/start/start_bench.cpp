// The program's start as a player meets it: the time from the start of the game until its
// setup dialog is on screen, with a definitions service already answering and with the game
// starting its own; and the time until a definition asked for at once is shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>

#include "fonts.h"
#include "gamecopy.h"
#include "gamestart.h"
#include "mainwindow.h"
#include "setupdialog.h"

namespace {

quint16 freePort() {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// A program folder with the real word list and a definitions host on `port`.
class ProgramFolder {
public:
    explicit ProgramFolder(quint16 port) {
        m_dir = m_root.filePath(QStringLiteral("game folder"));
        m_home = m_root.filePath(QStringLiteral("home"));
        QDir().mkpath(m_dir);
        QDir().mkpath(m_home);
        QFile::copy(QStringLiteral(DICTIONARY_PATH), m_dir + QStringLiteral("/dictionary.dic"));
        QFile settings(m_dir + QStringLiteral("/Settings.ini"));
        if (settings.open(QIODevice::WriteOnly)) {
            settings.write("[Definitions]\r\nDefinitionHost=127.0.0.1:" +
                           QByteArray::number(port) + "\r\n");
        }
    }
    GameStart::Options options() const {
        GameStart::Options o;
        o.programDir = m_dir;
        o.environment.home = m_home;
        o.definitionsProgram = QStringLiteral(GLYPHDEFS_PATH);
        return o;
    }

private:
    QTemporaryDir m_root;
    QString m_dir;
    QString m_home;
};

// A definitions service someone else started on `port`.
bool startTheirService(QProcess& service, quint16 port) {
    service.start(QStringLiteral(GLYPHDEFS_PATH), {QStringLiteral("--port"), QString::number(port)});
    QByteArray said;
    while (!said.contains("listening on") && service.waitForReadyRead(10000)) {
        said += service.readAllStandardOutput();
    }
    return said.contains("listening on");
}

// Seconds from the game's start until its setup dialog is shown and painted.
double secondsToDialog(const ProgramFolder& folder, bool lookUpAtOnce) {
    QElapsedTimer timer;
    timer.start();
    GameStart start(folder.options());
    if (!start.load()) return -1;
    QCoreApplication::processEvents();
    double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (!start.game().setup().isVisible()) return -1;
    if (lookUpAtOnce) {
        start.game().main().requestLookup(QStringLiteral("cats"));
        auto* view = start.game().main().findChild<QTextBrowser*>(QStringLiteral("webDictionary"));
        QElapsedTimer limit;
        limit.start();
        while (!view->toPlainText().contains(QStringLiteral("feline")) && limit.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (!view->toPlainText().contains(QStringLiteral("feline"))) return -1;
        seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    start.game().setup().close();
    return seconds;
}

void run(benchmark::State& state, bool serviceAnswers, bool lookUpAtOnce) {
    const quint16 port = freePort();
    const ProgramFolder folder(port);
    QProcess theirs;
    if (serviceAnswers && !startTheirService(theirs, port)) {
        state.SkipWithError("glyphdefs did not start");
        return;
    }
    for (auto _ : state) {
        const double seconds = secondsToDialog(folder, lookUpAtOnce);
        if (seconds < 0) {
            state.SkipWithError("the setup dialog or the definition did not show");
            break;
        }
        state.SetIterationTime(seconds);
    }
    theirs.terminate();
    theirs.waitForFinished(5000);
}

// Until the setup dialog shows, while a definitions service already answers.
void BM_DialogWithServiceAnswering(benchmark::State& state) { run(state, true, false); }
// Until the setup dialog shows, when the game starts its own definitions service.
void BM_DialogStartingOwnService(benchmark::State& state) { run(state, false, false); }
// Until the definition of a word asked for as the dialog shows is on screen (own service).
void BM_FirstDefinitionStartingOwnService(benchmark::State& state) { run(state, false, true); }

BENCHMARK(BM_DialogWithServiceAnswering)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DialogStartingOwnService)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstDefinitionStartingOwnService)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
