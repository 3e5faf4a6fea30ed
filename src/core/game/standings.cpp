/*
 * Ranks seats for a standings table and keeps each seat's word count and best word during a game.
 * ScoreSheet gathers words through noteWord, seat() joins them with the name, total and turns the
 * caller passes in, and rankStandings sorts such scores into rows.
 */
#include "game/standings.h"

#include <algorithm>

#include "words/scoring.h"

QList<StandingsRow> rankStandings(const QList<SeatScore>& seats) {
    QList<SeatScore> ordered = seats;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SeatScore& a, const SeatScore& b) { return a.total > b.total; });
    QList<StandingsRow> rows;
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        StandingsRow row;
        row.score = ordered[i];
        // Compares with the row before: totals 50, 40, 40, 30 give ranks 1, 2, 2, 4.
        row.rank = i > 0 && ordered[i].total == ordered[i - 1].total ? rows.back().rank
                                                                     : static_cast<int>(i) + 1;
        row.average = row.score.turns > 0
                          ? formatAverage(row.score.total, row.score.turns, localeDecimalPoint())
                          : QStringLiteral("0");
        rows.append(row);
    }
    return rows;
}

void ScoreSheet::noteWord(int seat, const QString& word, int score) {
    if (!valid(seat)) return;
    Seat& s = m_seats[seat];
    ++s.words;
    // The empty test lets a first word scoring 0 count as best, since bestScore also starts at 0.
    if (s.bestWord.isEmpty() || score > s.bestScore) {
        s.bestWord = word;
        s.bestScore = score;
    }
}

void ScoreSheet::clearSeat(int seat) {
    if (valid(seat)) m_seats[seat] = Seat{};
}

SeatScore ScoreSheet::seat(int seat, const QString& name, ScoreTotal total, int turns) const {
    SeatScore score;
    score.seat = seat;
    score.name = name;
    score.total = total;
    score.turns = turns;
    if (!valid(seat)) return score;
    const Seat& s = m_seats[seat];
    score.words = s.words;
    score.bestWord = s.bestWord;
    score.bestScore = s.bestScore;
    return score;
}

