#pragma once

#include <QString>

#include "bot/botlevel.h"
#include "bot/botpace.h"

// What the player last chose for a game against the computer, kept in section [Computer] of
// Settings.ini: how many computer opponents (1..3), their level and their pace.
struct ComputerChoices {
    int opponents = 1;
    BotLevel level = BotLevel::Normal;
    BotPace pace = BotPace::Normal;

    // The choices in the settings file at `settingsPath`; a missing or bad value gives the
    // default (one opponent, normal level, normal pace).
    static ComputerChoices load(const QString& settingsPath);
    // Writes the choices; false when the file cannot be written.
    bool save(const QString& settingsPath) const;
};
