#include <QApplication>
#include <QDir>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "commandline.h"
#include "fonts.h"
#include "gamecopy.h"
#include "gamestart.h"
#include "mainwindow.h"
#include "screenfit.h"
#include "setup/language.h"
#include "setup/paths.h"
#include "setup/signalexit.h"
#include "windowslot.h"

namespace {

// The game's texts in the desktop's language, from where this copy finds its files.
void installLanguage(QCoreApplication& app) {
    const GamePaths paths = GamePaths::resolve(QCoreApplication::applicationDirPath(),
                                               PathEnvironment::system());
    installTranslations(app, paths.translationsFolder(), desktopLanguages(systemEnvironment()));
}

// Answers --help, --version and a wrong option without a display; -1 when the game is to run.
int answerEarly(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    installLanguage(app);
    QStringList early;
    for (int i = 1; i < argc; ++i) early << QString::fromLocal8Bit(argv[i]);
    QString wrong;
    const commandline::Request request = commandline::read(early, &wrong);
    if (request == commandline::Request::Wrong) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(commandline::wrongOptionText(wrong)),
                     qPrintable(commandline::helpText()));
        return 2;
    }
    if (request == commandline::Request::Help) {
        std::fputs(qPrintable(commandline::helpText()), stdout);
        return 0;
    }
    if (request == commandline::Request::Version) {
        std::fputs(qPrintable(commandline::versionText()), stdout);
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            if (const int answered = answerEarly(argc, argv); answered >= 0) return answered;
            break;
        }
    }

    QApplication app(argc, argv);
    installLanguage(app);
    app.setApplicationName(QStringLiteral("Glyphquest"));
    app.setDesktopFileName(QStringLiteral("org.glyphquest.Glyphquest"));
    app.setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    // The windows fit the screen, a step off those of any other copy on this desktop.
    const WindowSlot windowSlot;
    screenfit::fitWindows(QGuiApplication::primaryScreen(), windowSlot.number());

    GameStart::Options options;
    options.programDir = QCoreApplication::applicationDirPath();
    GameStart start(options);
    for (const QString& notice : start.notices()) {
        std::fprintf(stderr, "glyphquest: %s\n", qPrintable(notice));
    }
    QObject::connect(&start.game(), &GameCopy::programEnded, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (!start.load()) {
        // The box that says why is open: the program ends with 1 once it is closed.
        QObject::connect(
            &start.game().main(), &MainWindow::loadFailureClosed, &app, [&app] { app.exit(1); },
            Qt::QueuedConnection);
    }
    // A saved game named on the command line opens once the setup dialog is up.
    QString savedGame;
    QString wrong;
    commandline::read(QCoreApplication::arguments().mid(1), &wrong, &savedGame);
    if (!savedGame.isEmpty()) {
        QTimer::singleShot(0, &start.game(), [&start, savedGame] {
            start.game().openSavedGame(savedGame);
        });
    }
    // The session logging out ends the game as File > Exit does.
    const SignalExit signalExit({SIGTERM, SIGHUP}, [&start] { start.game().main().closeGame(); });
    return app.exec();
}
