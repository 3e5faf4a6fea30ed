// glyphbot: a computer player that joins a hosted Glyphquest game.
#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "botoptions.h"
#include "botseat.h"
#include "netlink.h"
#include "setup/language.h"
#include "setup/paths.h"
#include "setup/signalexit.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glyphbot"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLYPHQUEST_VERSION));

    // The word list, the settings and the translations are where the game finds its own.
    const QString programDir = QCoreApplication::applicationDirPath();
    const GamePaths paths = GamePaths::resolve(programDir, PathEnvironment::system());
    installTranslations(app, paths.translationsFolder(), desktopLanguages(systemEnvironment()));

    const BotCommandLine line = parseBotCommandLine(QCoreApplication::arguments());
    if (!line.text.isEmpty()) {
        std::fputs(line.text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!line.options) {
        const QString hint = QCoreApplication::translate("glyphbot", "Try glyphbot --help.");
        std::fprintf(stderr, "glyphbot: %s\n%s\n", line.error.toLocal8Bit().constData(),
                     hint.toLocal8Bit().constData());
        return 2;
    }

    BotSeat seat(programDir, *line.options, paths);
    QString error;
    if (!seat.start(&error)) {
        std::fprintf(stderr, "glyphbot: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    QObject::connect(&seat, &BotSeat::finished, &app, &QCoreApplication::quit);

    // SIGTERM and SIGINT: leave the game as a closing window does, once.
    bool leaving = false;
    const SignalExit signalExit({SIGTERM, SIGINT}, [&seat, &leaving] {
        if (leaving) return;
        leaving = true;
        std::fputs("glyphbot: leaving the game\n", stderr);
        seat.leave();
    });

    // A host that never says "Who?" is not there.
    QTimer::singleShot(15000, &seat, [&seat, &line] {
        if (seat.welcomed()) return;
        //: %1 is the host's name or address, %2 the port.
        const QString said =
            QCoreApplication::translate("glyphbot", "no game answered at %1 port %2")
                .arg(line.options->address)
                .arg(seat.session().setup().port());
        std::fprintf(stderr, "glyphbot: %s\n", said.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    return app.exec();
}
