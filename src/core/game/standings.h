#pragma once

#include <QList>
#include <QString>

#include "words/scoring.h"

// What one seat has done in a game, as this copy knows it.
struct SeatScore {
    int seat = 0;  // player slot 0..3
    QString name;
    ScoreTotal total = 0;
    int turns = 0;
    int words = 0;      // words played
    QString bestWord;   // the highest-scoring word played (the first of equals); empty: none
    int bestScore = 0;  // its score
    int hints = 0;      // hints used
};

// One line of the standings: a seat with its rank and average score per turn.
struct StandingsRow {
    int rank = 1;  // 1 for the highest total; equal totals share a rank (1, 1, 3)
    SeatScore score;
    QString average;  // total / turns as the rows show it, the language's decimal point ("0": none)
};

// The seats ordered by total, highest first (equal totals keep their seat order), ranked.
QList<StandingsRow> rankStandings(const QList<SeatScore>& seats);

// The words of the seats of one game, kept as they are played (the turns are the rows').
class ScoreSheet {
public:
    static constexpr int SeatCount = 4;

    // Seat `seat` played `word` for `score` points.
    void noteWord(int seat, const QString& word, int score);
    // Seat `seat` changes hands: its words start again from nothing.
    void clearSeat(int seat);
    // The seat's score with its name, total and turns as given (the sheet keeps none of them).
    SeatScore seat(int seat, const QString& name, ScoreTotal total, int turns) const;

private:
    struct Seat {
        int words = 0;
        QString bestWord;
        int bestScore = 0;
    };
    static bool valid(int seat) { return seat >= 0 && seat < SeatCount; }
    Seat m_seats[SeatCount];
};
