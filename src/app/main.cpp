#include <QApplication>
#include <QDir>

#include "fonts.h"
#include "frmglyphquest.h"
#include "frmsinglemulti.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Glyphquest"));
    app.setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();

    GameContext context;
    context.programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());

    frmGlyphquest main(context);
    frmSingleMulti setup(context, main);
    QObject::connect(&main, &frmGlyphquest::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!setup.Load()) return 1;
    return app.exec();
}
