#pragma once

#include <QString>
#include <memory>

#include "game/colours.h"
#include "game/randomsource.h"

// The values shared by both windows of one running game. Each copy of the game (and each
// copy inside one test process) has its own.
struct GameContext {
    // 0 single player, 1 host, 2 joining player.
    qint16 NetworkRole = 0;
    // The local player's name as the other players know it.
    QString MyPlayerName;
    // The local player's text colour in the history and chat.
    ColourValue MyChatColour = 255;
    // The local player's counter colour number 1..6.
    qint16 MyCounterColour = 5;
    // The folder that holds dictionary.dic, Settings.ini and Cache (no trailing separator).
    QString programDir;
    // The game's one random generator.
    std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>();

    // Full path of a file in the program's folder.
    QString pathOf(const QString& fileName) const { return programDir + QLatin1Char('/') + fileName; }
    QString settingsPath() const { return pathOf(QStringLiteral("Settings.ini")); }
    QString dictionaryPath() const { return pathOf(QStringLiteral("dictionary.dic")); }
};
