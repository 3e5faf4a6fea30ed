#pragma once

#include <QString>

#include "game/bestgames.h"

// The table of best games on disk (GamePaths::bestGamesFile()).
struct BestGamesRead {
    BestGames games;  // empty when the file is missing or cannot be read
    // Why the file cannot be read, a sentence for the player; empty when it was read or is
    // missing (no game has entered yet).
    QString problem;

    bool readable() const { return problem.isEmpty(); }
};

// Reads the table at `path`. A file that cannot be read is only reported, never changed.
BestGamesRead readBestGames(const QString& path);

// Writes `games` to `path` atomically (the old file stays whole until the new one is
// complete), making its folder on first use. Empty when written, else a sentence for the
// player that says why not.
QString writeBestGames(const QString& path, const BestGames& games);
