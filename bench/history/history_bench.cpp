// What one line of the message history costs in a whole copy of the game (its windows shown,
// headless): the line added and the box drawn again, as the event loop does after each line,
// with the history already holding 10, 1,000 or 10,000 lines (the box keeps the latest 1,000).
// The lines are those of a chat line the host passes on to two players: the received frame,
// the chat line and two sent frames. Each benchmark times a fixed number of lines after the
// history has been filled; its figure is the time per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "gamecopy.h"
#include "historyview.h"
#include "mainwindow.h"
#include "setup/inifile.h"
#include "tracetoggle.h"
#include "windowcontrols.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "history_bench";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

// A loaded copy of the game with its main window shown and the trace shown or hidden.
struct Copy {
    explicit Copy(bool traceShown) {
        QFile words(dir.filePath(QStringLiteral("dictionary.dic")));
        words.open(QIODevice::WriteOnly);
        words.write("cat\r\n");
        words.close();
        inifile::writeSetting(dir.filePath(QStringLiteral("Settings.ini")),
                                     QStringLiteral("Definitions"),
                                     QStringLiteral("DefinitionHost"),
                                     QStringLiteral("127.0.0.1:1"));
        game = std::make_unique<GameCopy>(dir.path());
        game->load();
        game->main().show();
        game->main().trace().setTraceShown(traceShown);
        settle();
    }
    MainWindow& main() { return game->main(); }
    void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Line `n` of a relayed chat line's four.
    void addLine(long n, qsizetype chatLength = 0) {
        const QString count = QString::number(n);
        switch (n % 4) {
            case 0:
                main().addHistory(QStringLiteral("\u00A4\u00A6Msg\u00A6Ann\u00A6hello there ") +
                                      count + QStringLiteral("\u00A6255"),
                                  ReceivedTraceColour, true, false);
                break;
            case 1: {
                const QString text = chatLength > 0 ? QString(chatLength, QLatin1Char('w'))
                                                    : QStringLiteral("hello there ") + count;
                main().addChatLine(QStringLiteral("Ann"), text, 255);
                break;
            }
            default:
                main().addHistory(QStringLiteral("Msg\u00A6Ann\u00A6hello there ") + count +
                                      QStringLiteral("\u00A6255"),
                                  SentTraceColour, true, false);
        }
    }
    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
};

// state.range(0): lines already in the history; range(1): 1 with the trace shown.
void BM_HistoryLine(benchmark::State& state) {
    app();
    Copy copy(state.range(1) == 1);
    long n = 0;
    for (; n < state.range(0); ++n) copy.addLine(n);
    copy.settle();
    for (auto _ : state) {
        copy.addLine(n++);
        QApplication::processEvents();
    }
    state.counters["lines_in_box"] = controls(copy.main()).history()->document()->blockCount();
}
BENCHMARK(BM_HistoryLine)
    ->ArgsProduct({{10}, {0, 1}})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryLine)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

// A chat line of 60,000 characters in a full history, then the ordinary lines after it while
// it is in sight: range(0) 1 times the long line itself, 0 the lines that follow it.
void BM_LongChatLine(benchmark::State& state) {
    app();
    Copy copy(true);
    long n = 0;
    for (; n < 1000; ++n) copy.addLine(n);
    copy.settle();
    const bool longLine = state.range(0) == 1;
    for (auto _ : state) {
        if (longLine) {
            copy.addLine(1, 60000);
        } else {
            if (n == 1000) {
                state.PauseTiming();
                copy.addLine(1, 60000);
                copy.settle();
                state.ResumeTiming();
            }
            copy.addLine((n++ % 2) ? 2 : 3);
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LongChatLine)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongChatLine)->Arg(0)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
