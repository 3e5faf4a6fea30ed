#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "bot/racktally.h"
#include "words/rack.h"
#include "words/wordrules.h"

class WordList;

// A word a rack can spell in the arranging row, with the points the rules give it.
struct WordChoice {
    QString word;          // upper-case, as arranged; empty for a skip
    qint16 score = 0;      // wordScore of the word as it would be played
    bool doubled = false;  // a token goes to the double-word slot
    qsizetype entry = -1;  // the word's entry in the word list, -1 for a skip

    bool isWord() const { return entry >= 0; }
};

// The words of a word list that a rack could ever spell (one to ten letters a..z), found by
// their letters: a hash table keyed by each word's letter multiset. Every word it proposes is
// asked of the word list itself, so it answers exactly what the list accepts.
class WordIndex {
public:
    // Longest word the arranging row can hold.
    static constexpr int MaxLength = wordrules::LongestWord;

    // Indexes `list`, which must outlive the index and stay unchanged.
    void build(const WordList& list);

    // The highest-scoring word the rack's letters spell (ties: the earliest entry), or a skip.
    WordChoice best(const RackTally& rack) const { return best(rack, MaxLength); }
    // The same among words of at most `maxLength` letters.
    WordChoice best(const RackTally& rack, int maxLength) const;
    // best(rack).score, without building the word.
    qint16 bestScore(const RackTally& rack) const;

    // Points a word of `length` letters scores from this rack: doubled when the rack holds a
    // token and the word leaves the double-word slot free.
    static qint16 scoreOf(int length, const RackTally& rack);

    // Entries indexed.
    qsizetype wordCount() const { return m_words; }
    // Bytes held by the index (not the list).
    qsizetype memoryBytes() const;

private:
    // A later entry whose key met an occupied slot with its tag (anagrams of an earlier entry).
    struct More {
        quint32 slot;
        quint32 entry;
    };

    // Entry and length of the best word of at most maxLength letters; entry -1 for none.
    std::pair<qsizetype, int> find(const RackTally& rack, int maxLength) const;
    // The earliest accepted entry of exactly `length` letters the rack spells, or -1.
    qsizetype findOfLength(const RackTally& rack, int length) const;
    qsizetype probe(quint64 key, const std::array<quint8, RackTally::LetterKinds>& letters,
                    int length) const;
    bool spells(quint32 entry, const std::array<quint8, RackTally::LetterKinds>& letters,
                int length) const;

    const WordList* m_list = nullptr;
    quint32 tagOf(quint64 key) const;

    // One run of entries: cells of key piece | entry + 1 (0 when empty), and the later
    // entries that met an occupied slot with their key piece.
    struct Table {
        std::vector<quint32> cells;
        std::vector<More> more;
        quint64 mask = 0;
    };
    std::vector<Table> m_tables;
    int m_entryBits = 1;
    quint32 m_entryMask = 1;
    qsizetype m_words = 0;
};
