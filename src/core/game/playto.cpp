#include "game/playto.h"

#include <algorithm>

#include "setup/inifile.h"

namespace {
const QString Section = QStringLiteral("Game");
const QString GoalKey = QStringLiteral("PlayTo");
const QString AmountKey = QStringLiteral("PlayToAmount");

QString goalName(PlayTo::Goal goal) {
    switch (goal) {
        case PlayTo::Goal::Points: return QStringLiteral("points");
        case PlayTo::Goal::Rounds: return QStringLiteral("rounds");
        case PlayTo::Goal::Endless: break;
    }
    return QStringLiteral("endless");
}
}  // namespace

bool PlayTo::reached(int roundsPlayed, const QList<int>& totals) const {
    switch (goal) {
        case Goal::Endless: return false;
        case Goal::Rounds: return roundsPlayed >= amount;
        case Goal::Points:
            return std::any_of(totals.begin(), totals.end(), [&](int t) { return t >= amount; });
    }
    return false;
}

PlayTo PlayTo::Load(const QString& settingsPath) {
    PlayTo choice;
    const QString goal =
        modINIHandling::ReadSetting(settingsPath, Section, GoalKey, QString()).toLower();
    if (goal == goalName(Goal::Points)) choice.goal = Goal::Points;
    if (goal == goalName(Goal::Rounds)) choice.goal = Goal::Rounds;
    choice.amount = choice.goal == Goal::Rounds ? DefaultRounds : DefaultPoints;
    bool ok = false;
    const int amount =
        modINIHandling::ReadSetting(settingsPath, Section, AmountKey, QString()).toInt(&ok);
    if (ok && amount >= MinAmount && amount <= MaxAmount) choice.amount = amount;
    return choice;
}

bool PlayTo::Save(const QString& settingsPath) const {
    const bool a = modINIHandling::WriteSetting(settingsPath, Section, GoalKey, goalName(goal));
    const bool b =
        modINIHandling::WriteSetting(settingsPath, Section, AmountKey, QString::number(amount));
    return a && b;
}
