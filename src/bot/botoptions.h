#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "bot/botlevel.h"

// What glyphbot was asked to do on its command line.
struct BotOptions {
    QString address;              // the host's name or IP address
    std::optional<quint16> port;  // nothing: the game's configured port
    QString name;
    qint16 colour = 5;
    BotLevel level = BotLevel::Normal;
    bool levelGiven = false;      // --level was on the command line: it wins over --state's
    std::optional<quint64> seed;  // nothing: seeded from the clock
    int paceMs = 400;             // pause between its moves
    // Its own state (level and rack) for a game taken up again: read when it starts (its
    // level unless --level says otherwise) and taken back when it comes back to the game, kept
    // up to date as it plays. Empty: none.
    QString stateFile;
};

// The result of reading a command line: options, or a sentence saying what is wrong, or a
// request for the help or version text (already in `text`).
struct BotCommandLine {
    std::optional<BotOptions> options;
    QString error;
    QString text;  // --help or --version output
};

// Reads glyphbot's arguments (arguments[0] is the program).
BotCommandLine parseBotCommandLine(const QStringList& arguments);
