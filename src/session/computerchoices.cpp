#include "computerchoices.h"

#include "setup/inifile.h"

namespace {
const QString Section = QStringLiteral("Computer");
const QString OpponentsKey = QStringLiteral("Opponents");
const QString LevelKey = QStringLiteral("Level");
const QString PaceKey = QStringLiteral("Pace");
}  // namespace

ComputerChoices ComputerChoices::Load(const QString& settingsPath) {
    ComputerChoices choices;
    bool ok = false;
    const int opponents =
        modINIHandling::ReadSetting(settingsPath, Section, OpponentsKey, QString()).toInt(&ok);
    if (ok && opponents >= 1 && opponents <= 3) choices.opponents = opponents;
    if (const auto level = BotLevelFromName(
            modINIHandling::ReadSetting(settingsPath, Section, LevelKey, QString()))) {
        choices.level = *level;
    }
    if (const auto pace = BotPaceFromName(
            modINIHandling::ReadSetting(settingsPath, Section, PaceKey, QString()))) {
        choices.pace = *pace;
    }
    return choices;
}

bool ComputerChoices::Save(const QString& settingsPath) const {
    const bool a = modINIHandling::WriteSetting(settingsPath, Section, OpponentsKey,
                                                QString::number(opponents));
    const bool b =
        modINIHandling::WriteSetting(settingsPath, Section, LevelKey, BotLevelName(level));
    const bool c =
        modINIHandling::WriteSetting(settingsPath, Section, PaceKey, BotPaceName(pace));
    return a && b && c;
}
