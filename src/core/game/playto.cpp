#include "game/playto.h"

#include <QCoreApplication>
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

bool PlayTo::reached(int roundsPlayed, const QList<ScoreTotal>& totals) const {
    switch (goal) {
        case Goal::Endless: return false;
        case Goal::Rounds: return roundsPlayed >= amount;
        case Goal::Points:
            return std::any_of(totals.begin(), totals.end(), [&](ScoreTotal t) { return t >= amount; });
    }
    return false;
}

QString PlayTo::caption() const {
    switch (goal) {
        case Goal::Points:
            //: A "Play to" choice of the setup dialog: the game ends in the round in which a
            //: player reaches this many points.
            return QCoreApplication::translate("PlayTo", "%n points", nullptr, amount);
        case Goal::Rounds:
            if (amount == 1) {
                //: A "Play to" choice of the setup dialog: the game ends after one round.
                return QCoreApplication::translate("PlayTo", "1 round");
            }
            //: A "Play to" choice of the setup dialog: the game ends after this many rounds
            //: (never fewer than two).
            return QCoreApplication::translate("PlayTo", "%n rounds", nullptr, amount);
        case Goal::Endless: break;
    }
    //: A "Play to" choice of the setup dialog: the game has no set end.
    return QCoreApplication::translate("PlayTo", "No end");
}

PlayTo::Offer PlayTo::offered(const PlayTo& chosen) {
    Offer offer;
    QList<PlayTo>& items = offer.choices;
    items << PlayTo{};
    for (int points : {20, 50, 100, 200}) items << PlayTo{Goal::Points, points};
    for (int rounds : {3, 5, 10, 20}) items << PlayTo{Goal::Rounds, rounds};
    PlayTo shown = chosen;
    if (shown.goal == Goal::Endless) shown.amount = PlayTo{}.amount;
    offer.chosen = items.indexOf(shown);
    if (offer.chosen < 0) {
        // Before the first of its goal with a larger amount; points larger than every offered
        // amount go after the points.
        auto at = std::find_if(items.begin(), items.end(), [&](const PlayTo& p) {
            return p.goal == shown.goal && p.amount > shown.amount;
        });
        if (at == items.end() && shown.goal == Goal::Points) at = items.begin() + 5;
        offer.chosen = at - items.begin();
        items.insert(at, shown);
    }
    return offer;
}

PlayTo PlayTo::load(const QString& settingsPath) {
    PlayTo choice;
    const QString goal =
        inifile::readSetting(settingsPath, Section, GoalKey, QString()).toLower();
    if (goal == goalName(Goal::Points)) choice.goal = Goal::Points;
    if (goal == goalName(Goal::Rounds)) choice.goal = Goal::Rounds;
    choice.amount = choice.goal == Goal::Rounds ? DefaultRounds : DefaultPoints;
    bool ok = false;
    const int amount =
        inifile::readSetting(settingsPath, Section, AmountKey, QString()).toInt(&ok);
    if (ok && amount >= MinAmount && amount <= MaxAmount) choice.amount = amount;
    return choice;
}

bool PlayTo::save(const QString& settingsPath) const {
    const bool a = inifile::writeSetting(settingsPath, Section, GoalKey, goalName(goal));
    const bool b =
        inifile::writeSetting(settingsPath, Section, AmountKey, QString::number(amount));
    return a && b;
}
