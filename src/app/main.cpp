#include <QApplication>
#include <QDir>

#include "fonts.h"
#include "frmglyphquest.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Glyphquest"));
    fonts::installSubstitutes();

    GameContext context;
    context.programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());

    frmGlyphquest main(context);
    QObject::connect(&main, &frmGlyphquest::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!main.Load()) return 1;
    return app.exec();
}
