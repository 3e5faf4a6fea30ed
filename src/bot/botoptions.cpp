#include "botoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "setup/hostport.h"

BotCommandLine ParseBotCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A computer player for Glyphquest: joins a hosted game as a joining player does\n"
        "and plays its turns. It reads dictionary.dic beside itself in a build tree or a\n"
        "portable folder, else from PREFIX/share/glyphquest (/usr/share/glyphquest).\n"
        "Without :PORT it joins on Port in [Network] of the game's Settings.ini, else it\n"
        "tries 101 and then 10101, as the game's own join does."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption host({QStringLiteral("host")},
                                  QStringLiteral("The hosting game: name or IP address, with "
                                                 ":PORT when it is not the game's port."),
                                  QStringLiteral("ADDRESS[:PORT]"));
    const QCommandLineOption name({QStringLiteral("name")}, QStringLiteral("The player's name."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption colour({QStringLiteral("colour")},
                                    QStringLiteral("Counter colour 1..6 (default 5)."),
                                    QStringLiteral("1..6"), QStringLiteral("5"));
    const QCommandLineOption level({QStringLiteral("level")},
                                   QStringLiteral("easy, normal or hard (default normal)."),
                                   QStringLiteral("LEVEL"), QStringLiteral("normal"));
    const QCommandLineOption seed({QStringLiteral("seed")},
                                  QStringLiteral("Seed for its dice and choices (default: the clock)."),
                                  QStringLiteral("N"));
    const QCommandLineOption pace({QStringLiteral("pace")},
                                  QStringLiteral("Pause between its moves in ms (default 400)."),
                                  QStringLiteral("MS"), QStringLiteral("400"));
    parser.addOptions({host, name, colour, level, seed, pace});

    BotCommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program, not the path it was started by.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        const QString usage = text.left(end);
        const qsizetype options = usage.indexOf(QLatin1String(" ["));
        text.replace(0, options < 0 ? end : options,
                     QStringLiteral("Usage: ") + QCoreApplication::applicationName());
        result.text = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("Unexpected argument: %1.").arg(parser.positionalArguments().front());
        return result;
    }
    BotOptions options;
    const hostport::Parsed address = hostport::Parse(parser.value(host).trimmed());
    if (!parser.isSet(host) || !address.address) {
        result.error = QStringLiteral("--host needs ADDRESS or ADDRESS:PORT (port 1..65535).");
        return result;
    }
    options.address = address.address->host;
    options.port = address.address->port;
    options.name = parser.value(name);
    if (options.name.trimmed().isEmpty()) {
        result.error = QStringLiteral("--name needs the player's name.");
        return result;
    }
    bool ok = false;
    const int c = parser.value(colour).toInt(&ok);
    if (!ok || c < 1 || c > 6) {
        result.error = QStringLiteral("--colour must be a number 1..6.");
        return result;
    }
    options.colour = static_cast<qint16>(c);
    const auto l = BotLevelFromName(parser.value(level));
    if (!l) {
        result.error = QStringLiteral("--level must be easy, normal or hard.");
        return result;
    }
    options.level = *l;
    if (parser.isSet(seed)) {
        const quint64 s = parser.value(seed).toULongLong(&ok);
        if (!ok) {
            result.error = QStringLiteral("--seed must be a whole number.");
            return result;
        }
        options.seed = s;
    }
    const int p = parser.value(pace).toInt(&ok);
    if (!ok || p < 0 || p > 60000) {
        result.error = QStringLiteral("--pace must be 0..60000 milliseconds.");
        return result;
    }
    options.paceMs = p;
    result.options = options;
    return result;
}
