#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "game/colours.h"
#include "game/randomsource.h"
#include "setup/paths.h"

// What this copy is in a network game; chosen when the player hosts or joins, then kept for
// the rest of the run.
enum class NetworkRole : qint16 {
    SinglePlayer = 0,
    Host = 1,
    Joining = 2,
};

// The values shared by both windows of one running game. Each copy of the game (and each
// copy inside one test process) has its own.
struct GameContext {
    // Single player, host or joining player.
    ::NetworkRole networkRole = ::NetworkRole::SinglePlayer;
    // The local player's name as the other players know it.
    QString myPlayerName;
    // The local player's text colour in the history and chat.
    ColourValue myChatColour = 255;
    // The local player's counter colour number 1..6.
    qint16 myCounterColour = 5;
    // The folder that holds dictionary.dic, Settings.ini and Cache (no trailing separator).
    QString programDir;
    // The game's one random generator.
    std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>();

    // Where Settings.ini, the definition cache and dictionary.dic live; unset means all of them
    // in `programDir`.
    std::optional<GamePaths> paths;

    // The places of the game's files: `paths` when set, else beside the program.
    GamePaths files() const { return paths ? *paths : GamePaths::beside(programDir); }
    QString settingsPath() const { return files().settingsFile(); }
    QString dictionaryPath() const { return files().dictionaryFile(); }
    // The folder of the racks kept for network games left while running; empty when the game
    // has no folder at all.
    QString racksFolder() const {
        return paths || !programDir.isEmpty() ? files().racksFolder : QString();
    }
    // The table of best games; empty when the game has no folder at all.
    QString bestGamesPath() const {
        return paths || !programDir.isEmpty() ? files().bestGamesFile() : QString();
    }
    // The definition cache folder; empty when the game has no folder at all.
    QString cacheFolder() const {
        return paths || !programDir.isEmpty() ? files().cacheFolder : QString();
    }
};
