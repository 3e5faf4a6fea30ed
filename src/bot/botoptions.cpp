/*
 * Turns glyphbot's arguments into one of three outcomes: a filled BotOptions, a sentence saying
 * what is wrong, or a text to print. The options are declared first, then the arguments are
 * parsed, then requests for help or the version are answered, and only after that are the values
 * checked one by one. The first check that fails ends the reading, so one error is told at a time.
 * Nothing is printed and the program is not ended here; both are left to the caller.
 */
#include "botoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "setup/hostport.h"

namespace {

// Two of the help texts Qt's own French lacks: the game's translations carry them.
[[maybe_unused]] constexpr const char* kQtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

}  // namespace

BotCommandLine parseBotCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    //: ADDRESS, :PORT, Port, [Network], Settings.ini, dictionary.dic and the folders are names:
    //: keep them. Lines of up to 80 characters.
    parser.setApplicationDescription(QCoreApplication::translate(
        "BotCommandLine",
        "A computer player for Glyphquest: joins a hosted game as a joining player does\n"
        "and plays its turns. It reads dictionary.dic beside itself in a build tree or a\n"
        "portable folder, else from PREFIX/share/glyphquest (/usr/share/glyphquest).\n"
        "Without :PORT it joins on Port in [Network] of the game's Settings.ini, else it\n"
        "tries 101 and then 10101, as the game's own join does."));
    // This call and the next register their options with the parser themselves, so the two are
    // left out of addOptions below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption host(
        {QStringLiteral("host")},
        QCoreApplication::translate("BotCommandLine",
                                    "The hosting game: name or IP address, with :PORT when "
                                    "it is not the game's port."),
        QStringLiteral("ADDRESS[:PORT]"));
    const QCommandLineOption name(
        {QStringLiteral("name")},
        QCoreApplication::translate("BotCommandLine", "The player's name."),
        QStringLiteral("NAME"));
    // The default is text and passes through the same number and range check as a typed value.
    const QCommandLineOption colour(
        {QStringLiteral("colour")},
        QCoreApplication::translate("BotCommandLine", "Counter colour 1..6 (default 5)."),
        QStringLiteral("1..6"), QStringLiteral("5"));
    const QCommandLineOption level(
        {QStringLiteral("level")},
        //: easy, normal and hard are the option's values: keep them.
        QCoreApplication::translate("BotCommandLine", "easy, normal or hard (default normal)."),
        QStringLiteral("LEVEL"), QStringLiteral("normal"));
    const QCommandLineOption seed(
        {QStringLiteral("seed")},
        QCoreApplication::translate("BotCommandLine",
                                    "Seed for its dice and choices (default: the clock)."),
        QStringLiteral("N"));
    const QCommandLineOption pace(
        {QStringLiteral("pace")},
        QCoreApplication::translate("BotCommandLine",
                                    "Pause between its moves in ms (default 400)."),
        QStringLiteral("MS"), QStringLiteral("400"));
    const QCommandLineOption state(
        {QStringLiteral("state")},
        QCoreApplication::translate("BotCommandLine",
                                    "A file for its rack in a saved game: read when it comes "
                                    "back, then kept up to date."),
        QStringLiteral("FILE"));
    parser.addOptions({host, name, colour, level, seed, pace, state});

    BotCommandLine result;
    // parse() only reports a failure, where process() would print and end the program itself. An
    // unknown option beside --help therefore yields the error, not the help.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Answered before the checks below, so --help works without --host and --name. addHelpOption
    // also registers help-all, which the returned option does not cover, hence the question by
    // name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program, not the path it was started by.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        const QString usage = text.left(end);
        // For "Usage: /opt/bin/glyphbot [options]" the part before " [" is replaced, which gives
        // "Usage: glyphbot [options]". With no " [" the whole first line is replaced.
        const qsizetype options = usage.indexOf(QLatin1String(" ["));
        text.replace(0, options < 0 ? end : options,
                     //: %1 is the program's name, glyphbot.
                     QCoreApplication::translate("BotCommandLine", "Usage: %1")
                         .arg(QCoreApplication::applicationName()));
        result.text = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QCoreApplication::translate("BotCommandLine", "Unexpected argument: %1.")
                           .arg(parser.positionalArguments().front());
        return result;
    }
    BotOptions options;
    const hostport::Parsed address = hostport::parse(parser.value(host).trimmed());
    if (!parser.isSet(host) || !address.address) {
        result.error = QCoreApplication::translate(
            "BotCommandLine", "--host needs ADDRESS or ADDRESS:PORT (port 1..65535).");
        return result;
    }
    options.address = address.address->host;
    // Stays empty when the argument names no port, which leaves the choice to the game's
    // configured port.
    options.port = address.address->port;
    options.name = parser.value(name);
    // Trimmed for the test only: a name of nothing but spaces is refused, but spaces around a real
    // name are kept.
    if (options.name.trimmed().isEmpty()) {
        result.error =
            QCoreApplication::translate("BotCommandLine", "--name needs the player's name.");
        return result;
    }
    bool ok = false;
    const int c = parser.value(colour).toInt(&ok);
    // The range is checked on the int, before the narrowing to qint16: 65537 would otherwise
    // become 1 and pass.
    if (!ok || c < 1 || c > 6) {
        result.error =
            QCoreApplication::translate("BotCommandLine", "--colour must be a number 1..6.");
        return result;
    }
    options.colour = static_cast<qint16>(c);
    const auto l = botLevelFromName(parser.value(level));
    if (!l) {
        //: easy, normal and hard are the option's values: keep them.
        result.error =
            QCoreApplication::translate("BotCommandLine", "--level must be easy, normal or hard.");
        return result;
    }
    options.level = *l;
    // The value reads "normal" both when typed and by default, so only isSet tells them apart.
    // BotSeat takes the level from the state file only when this is false.
    options.levelGiven = parser.isSet(level);
    // Without --seed the option stays empty, which differs from --seed 0, a fixed seed like any
    // other.
    if (parser.isSet(seed)) {
        const quint64 s = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            result.error =
                QCoreApplication::translate("BotCommandLine", "--seed must be a whole number.");
            return result;
        }
        options.seed = s;
    }
    const int p = parser.value(pace).toInt(&ok);
    // 0 is allowed: the next step then waits only for the event loop.
    if (!ok || p < 0 || p > 60000) {
        result.error =
            QCoreApplication::translate("BotCommandLine", "--pace must be 0..60000 milliseconds.");
        return result;
    }
    options.paceMs = p;
    options.stateFile = parser.value(state);
    // Set only here, after the last check, so a result with an error never carries half-filled
    // options.
    result.options = options;
    return result;
}
