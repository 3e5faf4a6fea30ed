#pragma once

#include <QList>
#include <QString>

#include "words/scoring.h"

// How a game ends: never (the game's own way), or at the end of the round in which a player has
// reached a number of points, or after a number of rounds. Kept in section [Game] of
// Settings.ini.
struct PlayTo {
    enum class Goal { Endless, Points, Rounds };
    static constexpr int MinAmount = 1;
    static constexpr int MaxAmount = 9999;
    static constexpr int DefaultPoints = 100;
    static constexpr int DefaultRounds = 10;

    Goal goal = Goal::Endless;
    int amount = DefaultPoints;

    bool operator==(const PlayTo&) const = default;

    // Whether the game is over after `roundsPlayed` whole rounds with these totals.
    bool reached(int roundsPlayed, const QList<ScoreTotal>& totals) const;
    // The choice as a player picks it: "No end", "100 points", "1 round", "5 rounds".
    QString caption() const;

    // What a player picks from, and which of them is chosen.
    struct Offer {
        QList<PlayTo> choices;
        qsizetype chosen = 0;  // index into choices
    };
    // No end, 20, 50, 100 and 200 points, 3, 5, 10 and 20 rounds, with `chosen` in its place
    // among them when it is none of those (an amount set in Settings.ini).
    static Offer offered(const PlayTo& chosen);

    // The choice in the settings file at `settingsPath`; a missing or bad value gives the
    // default (endless; 100 points when points are chosen without an amount).
    static PlayTo load(const QString& settingsPath);
    // Writes the choice; false when the file cannot be written.
    bool save(const QString& settingsPath) const;
};
