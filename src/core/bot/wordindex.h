#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "bot/racktally.h"
#include "words/rack.h"

class WordList;

// A word a rack can spell in the arranging row, with the points the rules give it.
struct WordChoice {
    QString word;          // upper-case, as arranged; empty for a skip
    qint16 score = 0;      // WordScore of the word as it would be played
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
    static constexpr int MaxLength = Rack::SlotCount - Rack::FirstArrangingSlot;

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
    struct Slot {
        quint32 tag = 0;    // high half of the letter key
        quint32 entry = 0;  // first entry with this key, plus one; 0 for an empty slot
        quint32 more = 0;   // later entries with this key: index in m_more plus one
    };
    struct More {
        quint32 entry;
        quint32 next;  // index in m_more plus one, 0 at the end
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
    std::vector<Slot> m_slots;
    std::vector<More> m_more;
    quint64 m_mask = 0;
    qsizetype m_words = 0;
};
