#pragma once

#include <QString>
#include <array>
#include <vector>

// What the host keeps of a running game so that a player who comes back can be brought up to
// date: where every seat's counter stands, every word played, in order, with its score, and
// the turns every seat has finished.
class GameRecord {
public:
    static constexpr int SeatCount = 4;

    struct Word {
        int seat;
        QString word;
        qint16 score;
    };

    // Counter of `seat` now stands on `square`.
    void noteMove(int seat, qint16 square);
    // `seat` played `word` for `score` points.
    void noteWord(int seat, const QString& word, qint16 score);
    // `seat` has finished a turn.
    void noteTurn(int seat);
    // A new player takes `seat`: what its former player did is no longer that seat's.
    void forgetSeat(int seat);

    // The square of seat's counter, or -1 while it is off the board.
    qint16 square(int seat) const { return m_squares[static_cast<std::size_t>(seat)]; }
    // Every word played, oldest first.
    const std::vector<Word>& words() const { return m_words; }
    // The turns `seat` has finished.
    int turns(int seat) const { return m_turns[static_cast<std::size_t>(seat)]; }

private:
    std::array<qint16, SeatCount> m_squares{-1, -1, -1, -1};
    std::vector<Word> m_words;
    std::array<int, SeatCount> m_turns{};
};
