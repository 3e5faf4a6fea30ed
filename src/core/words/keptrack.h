#pragma once

#include <QString>
#include <optional>

#include "words/rack.h"

// The rack a joining player keeps for a running network game it has left, so that it has its
// letters again when it comes back: one small file per host and player name in the racks
// folder, written whole and at once, and read with care (a damaged file is no rack).
namespace keptrack {

// The file of the game on `host` played as `name`, directly inside `folder`.
QString filePath(const QString& folder, const QString& host, const QString& name);
// Keeps `rack` for that game, replacing what was kept before; false when it cannot be written.
bool save(const QString& folder, const QString& host, const QString& name, const Rack& rack);
// The rack kept for that game; nothing when there is none, or the file is damaged or belongs
// to another game.
std::optional<Rack> load(const QString& folder, const QString& host, const QString& name);
// Forgets the rack kept for that game.
void forget(const QString& folder, const QString& host, const QString& name);

}  // namespace keptrack
