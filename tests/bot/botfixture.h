/*
 * Shares one word list and its index among the bot tests, and turns a rack into text for failure
 * messages. Callers must check loaded before using the index, because it is built only after the
 * list has loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "bot/boardrack.h"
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

// Two A's, a T and one token give "AAT +1 x2".
inline QString describe(const RackTally& rack) {
    QString text;
    for (int l = 0; l < RackTally::LetterKinds; ++l)
        text += QString(rack.letters[static_cast<std::size_t>(l)], QChar(u'A' + l));
    return text + QStringLiteral(" +%1 x2").arg(rack.tokens);
}
