#pragma once

#include <QString>

#include "bot/botlevel.h"

// What the player last chose for a game against the computer, kept in section [Computer] of
// Settings.ini: how many computer opponents (1..3) and their level.
struct ComputerChoices {
    int opponents = 1;
    BotLevel level = BotLevel::Normal;

    // The choices in the settings file at `settingsPath`; a missing or bad value gives the
    // default (one opponent, normal).
    static ComputerChoices Load(const QString& settingsPath);
    // Writes both choices; false when the file cannot be written.
    bool Save(const QString& settingsPath) const;
};
