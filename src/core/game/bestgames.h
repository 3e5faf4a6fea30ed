#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "game/playto.h"
#include "words/scoring.h"

// One finished game in the table of best games.
struct BestGame {
    QString name;
    ScoreTotal total = 0;
    int rounds = 0;     // whole rounds played
    QString bestWord;   // the player's highest-scoring word; empty: none
    int bestScore = 0;  // its score
    int hints = 0;      // hints the player used
    QDateTime finished;  // when the game ended (UTC)

    bool operator==(const BestGame&) const = default;
};

// The highest-scoring word ever played in a finished game, and who played it.
struct BestWordEver {
    QString word;  // empty: none yet
    int score = 0;
    QString name;
    QDateTime played;

    bool operator==(const BestWordEver&) const = default;
};

// The best finished games: a table of at most ten for every "Play to" choice, highest total
// first (equal totals: the earlier game first), and the best word ever above them all.
class BestGames {
public:
    static constexpr int TableSize = 10;
    // The version of the file format toJson() writes.
    static constexpr int FormatVersion = 1;

    // The table of `goal`, best first (empty when no game to it has entered).
    QList<BestGame> table(const PlayTo& goal) const;
    // The goals that have a table, in the order a player picks them from.
    QList<PlayTo> goals() const;
    const BestWordEver& bestWord() const { return m_bestWord; }

    // Whether `game` would take a place in the table of `goal` (a total above nothing does not).
    bool wouldEnter(const PlayTo& goal, const BestGame& game) const;
    // Enters `game` (and its word, when it beats the best word ever): the row 0..9 it took in
    // the table of `goal`, or nothing when it did not enter.
    std::optional<int> enter(const PlayTo& goal, const BestGame& game);

    // The file's text: versioned JSON.
    QByteArray toJson() const;
    // The games in `json`, or nothing with the reason in `why` (not JSON, not this game's
    // table, or a newer version).
    static std::optional<BestGames> fromJson(const QByteArray& json, QString* why = nullptr);

    bool operator==(const BestGames&) const = default;

private:
    struct Table {
        PlayTo goal;
        QList<BestGame> games;
        bool operator==(const Table&) const = default;
    };
    // Where `game` goes in `games` (games.size() when after all of them).
    static qsizetype placeOf(const QList<BestGame>& games, const BestGame& game);

    QList<Table> m_tables;
    BestWordEver m_bestWord;
};
