#pragma once

#include <QString>
#include <optional>

#include "game/savedgame.h"

// A computer player's own state in a file of its own (glyphbot --state FILE): the game writes
// it before starting a computer player that comes back to a game taken up again, and glyphbot
// reads it then and keeps it up to date as it plays, so that the game can save it. One JSON
// object: { "format": "glyphquest-computer-state", "version": 1, "level": "hard",
// "rack": [20 slots] }.
namespace computerstate {

// Writes `state` to `path` whole or not at all; false when it cannot.
bool write(const QString& path, const SavedComputer& state);
// The state in `path`; nothing when there is none or the file is not one.
std::optional<SavedComputer> read(const QString& path);

}  // namespace computerstate
