#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "defservice.h"
#include "setup/paths.h"

class GameCopy;

// The start of the program: where its files are, its own definitions service when needed,
// and the game itself.
class GameStart {
public:
    struct Options {
        // The folder that holds the program.
        QString programDir;
        // The system the files are placed on.
        PathEnvironment environment = PathEnvironment::system();
        // The definitions service to start when none answers; empty: glyphdefs beside the
        // program.
        QString definitionsProgram;
    };

    explicit GameStart(Options options);
    // Stops the definitions service the game started.
    ~GameStart();

    // Starts the game's own definitions service when needed (without waiting for it), loads
    // the game (the setup dialog, then the main window) and shows every notice in the message
    // history, later ones as they come. False when the main window could not load.
    bool load();

    GameCopy& game() { return *m_game; }
    const GamePaths& paths() const { return m_paths; }
    OwnDefinitionService& definitions() { return m_definitions; }
    // What the player is told at the start (a settings folder that cannot be written, a
    // definitions service that could not be started), each a full sentence, in the order told.
    const QStringList& notices() const { return m_notices; }

private:
    Options m_options;
    GamePaths m_paths;
    OwnDefinitionService m_definitions;
    std::unique_ptr<GameCopy> m_game;
    QStringList m_notices;
    bool m_loaded = false;
};
