#pragma once

#include <random>

#include "bot/racktally.h"
#include "game/board.h"

// A rack drawn as the board deals letters: each item the letter of a random letter square,
// `items` in all, the "x2" token first when `token` holds. For tests and benchmarks of the
// computer player's choices.
inline RackTally dealBoardRack(std::mt19937& engine, int items, bool token) {
    const Board& board = Board::instance();
    std::uniform_int_distribution<int> square(0, Board::SquareCount - 1);
    RackTally rack;
    if (token) rack.add(RackTally::Token);
    while (rack.items() < items) {
        const Square& s = board.square(square(engine));
        if (s.kind == SquareKind::LetterSquare) rack.add(RackTally::itemOf(s.caption));
    }
    return rack;
}
