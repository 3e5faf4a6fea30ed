#include <QApplication>
#include <QDir>

#include "fonts.h"
#include "frmglyphquest.h"
#include "gamecopy.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Glyphquest"));
    app.setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();

    GameCopy game(QDir::cleanPath(QCoreApplication::applicationDirPath()));
    QObject::connect(&game.main(), &frmGlyphquest::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!game.Load()) return 1;
    return app.exec();
}
