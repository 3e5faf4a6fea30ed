/*
 * Keeps each seat's square and turn count and one list of words for the whole game; notes about a
 * seat outside 0 to 3 are ignored.
 */
#include "gamerecord.h"

#include <algorithm>

namespace {
bool inRange(int seat) { return seat >= 0 && seat < GameRecord::SeatCount; }
}  // namespace

void GameRecord::noteMove(int seat, qint16 square) {
    if (inRange(seat)) m_squares[static_cast<std::size_t>(seat)] = square;
}

void GameRecord::noteWord(int seat, const QString& word, qint16 score) {
    if (inRange(seat)) m_words.push_back({seat, word, score});
}

void GameRecord::noteTurn(int seat) {
    if (inRange(seat)) ++m_turns[static_cast<std::size_t>(seat)];
}

void GameRecord::forgetSeat(int seat) {
    if (!inRange(seat)) return;
    m_squares[static_cast<std::size_t>(seat)] = -1;
    m_turns[static_cast<std::size_t>(seat)] = 0;
    // The remaining words keep their order of play.
    std::erase_if(m_words, [seat](const Word& w) { return w.seat == seat; });
}
