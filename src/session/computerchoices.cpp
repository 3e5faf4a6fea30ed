/*
 * Keeps the choices for computer opponents in one section of the settings file, with level and
 * pace stored by name. Each value is checked by itself on loading, so a missing or unknown one
 * leaves its default and the others still count.
 */
#include "computerchoices.h"

#include "setup/inifile.h"

namespace {
const QString Section = QStringLiteral("Computer");
const QString OpponentsKey = QStringLiteral("Opponents");
const QString LevelKey = QStringLiteral("Level");
const QString PaceKey = QStringLiteral("Pace");
}  // namespace

ComputerChoices ComputerChoices::load(const QString& settingsPath) {
    ComputerChoices choices;
    bool ok = false;
    const int opponents =
        inifile::readSetting(settingsPath, Section, OpponentsKey, QString()).toInt(&ok);
    // Empty or non-numeric text clears ok. A number out of range, such as 0 or 4, is ignored and
    // not moved to the nearest limit.
    if (ok && opponents >= 1 && opponents <= 3) choices.opponents = opponents;
    if (const auto level = botLevelFromName(
            inifile::readSetting(settingsPath, Section, LevelKey, QString()))) {
        choices.level = *level;
    }
    if (const auto pace = botPaceFromName(
            inifile::readSetting(settingsPath, Section, PaceKey, QString()))) {
        choices.pace = *pace;
    }
    return choices;
}

bool ComputerChoices::save(const QString& settingsPath) const {
    // Each result is held first because a single && chain would skip the remaining writes after a
    // failure.
    const bool a = inifile::writeSetting(settingsPath, Section, OpponentsKey,
                                                QString::number(opponents));
    const bool b =
        inifile::writeSetting(settingsPath, Section, LevelKey, botLevelName(level));
    const bool c =
        inifile::writeSetting(settingsPath, Section, PaceKey, botPaceName(pace));
    return a && b && c;
}
