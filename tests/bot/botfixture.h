#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "bot/racktally.h"
#include "bot/wordindex.h"
#include "game/board.h"
#include "words/wordlist.h"

// The compiled word list and its index, loaded once for the whole test program.
struct FullList {
    WordList list;
    WordIndex index;
    bool loaded = false;

    static FullList& get() {
        static FullList full = [] {
            FullList f;
            QString error;
            f.loaded = f.list.loadFile(QStringLiteral(GQ_DICTIONARY_FILE), &error);
            if (f.loaded) f.index.build(f.list);
            return f;
        }();
        return full;
    }
};

// A rack drawn as the board deals letters: each item a random square's letter (tokens from
// the two double-word squares), `items` in all.
inline RackTally BoardRack(std::mt19937& engine, int items, bool token) {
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

inline QString Describe(const RackTally& rack) {
    QString text;
    for (int l = 0; l < RackTally::LetterKinds; ++l)
        text += QString(rack.letters[static_cast<std::size_t>(l)], QChar(u'A' + l));
    return text + QStringLiteral(" +%1 x2").arg(rack.tokens);
}
