#include "commandline.h"

#include <QCoreApplication>

#include "aboutinfo.h"

namespace commandline {

namespace {

// Qt's own options, without their dashes, and whether each takes a value.
bool qtOption(const QString& argument, bool* takesValue) {
    static const QStringList withValue = {
        "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",     "geometry",           "title",         "name",   "qmljsdebugger"};
    static const QStringList alone = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    QString name = argument;
    while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    if (name.isEmpty() || argument.size() - name.size() > 2) return false;
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    const bool inlineValue = eq >= 0;
    if (inlineValue) name.truncate(eq);
    *takesValue = withValue.contains(name) && !inlineValue;
    return withValue.contains(name) || (!inlineValue && alone.contains(name));
}

}  // namespace

Request read(const QStringList& arguments, QString* wrongArgument, QString* savedGame) {
    Request request = Request::Play;
    bool fileGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        bool takesValue = false;
        if (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-h") &&
            a != QLatin1String("-v") && qtOption(a, &takesValue)) {
            if (takesValue) ++i;
            continue;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            request = Request::Help;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            if (request != Request::Help) request = Request::Version;
        } else if (!a.startsWith(QLatin1Char('-')) && !fileGiven) {
            fileGiven = true;
            if (savedGame) *savedGame = a;
        } else {
            if (wrongArgument) *wrongArgument = a;
            return Request::Wrong;
        }
    }
    return request;
}

QString helpText() {
    const QString usage =
        //: The first line of glyphquest --help; the program's name and options stay as they
        //: are.
        QCoreApplication::translate("commandline", "Usage: glyphquest [--help] [--version]");
    //: A paragraph of glyphquest --help: keep its lines under 80 characters.
    const QString game = QCoreApplication::translate(
        "commandline",
        "Glyphquest is a board-and-word game for one to four players: move your counter\n"
        "round a lettered track by five dice, collect letters and spell words. Play\n"
        "against the computer (glyphbot), or up to four copies play together over TCP\n"
        "(port 101, or 10101 when the host may not use 101).");
    //: The heading of the options in glyphquest --help.
    const QString options = QCoreApplication::translate("commandline", "Options:");
    //: What glyphquest's option --help does, in its --help.
    const QString help = QCoreApplication::translate("commandline", "show this help and exit");
    //: What glyphquest's option --version does, in its --help.
    const QString version = QCoreApplication::translate("commandline", "show the version and exit");
    //: A paragraph of glyphquest --help: keep its lines under 80 characters; the file and
    //: folder names stay as they are.
    const QString files = QCoreApplication::translate(
        "commandline",
        "Files: a build tree or portable folder keeps Settings.ini, Cache/ and\n"
        "dictionary.dic beside the program. An installed game keeps Settings.ini in\n"
        "$XDG_CONFIG_HOME/glyphquest (~/.config/glyphquest), the definition cache in\n"
        "$XDG_CACHE_HOME/glyphquest/Cache (~/.cache/glyphquest/Cache) and reads\n"
        "dictionary.dic from PREFIX/share/glyphquest.");
    //: A paragraph of glyphquest --help: keep its lines under 80 characters.
    const QString definitions = QCoreApplication::translate(
        "commandline",
        "When nothing answers at the definitions host (by default an address of this\n"
        "user's own, 127.B.C.D:8466 from the user id), or the service in use stops\n"
        "answering, the game starts its own glyphdefs from its folder and stops it when\n"
        "it ends.");
    //: A paragraph of glyphquest --help: keep its lines under 80 characters; FILE and the
    //: folder names stay as they are.
    const QString saved = QCoreApplication::translate(
        "commandline",
        "glyphquest FILE opens a saved game. A game that is still running when the\n"
        "program ends is kept in $XDG_DATA_HOME/glyphquest (~/.local/share/glyphquest)\n"
        "for Continue Game.");
    return usage + QStringLiteral("\n\n") + game + QStringLiteral("\n\n") + saved +
           QStringLiteral("\n\n") + options +
           QStringLiteral("\n  -h, --help     ") + help + QStringLiteral("\n  -v, --version  ") +
           version + QStringLiteral("\n\n") + files + QStringLiteral("\n\n") + definitions +
           QLatin1Char('\n');
}

QString wrongOptionText(const QString& option) {
    //: glyphquest's answer to an option it does not know (%1), followed by its --help.
    return QCoreApplication::translate("commandline", "glyphquest: unknown option '%1'")
        .arg(option);
}

QString versionText() {
    //: The second line of glyphquest --version.
    const QString sources = QCoreApplication::translate(
        "commandline",
        "Word lists: SCOWL (wamerican-huge, wbritish-huge, wcanadian-huge); definitions: "
        "WordNet 3.0 (Princeton University).");
    //: The last line of glyphquest --version; Help > About is the menu item of that name.
    const QString notices =
        QCoreApplication::translate("commandline", "See Help > About for their licence notices.");
    return QStringLiteral("glyphquest ") + about::version() + QLatin1Char('\n') + sources +
           QLatin1Char('\n') + notices + QLatin1Char('\n');
}

}  // namespace commandline
