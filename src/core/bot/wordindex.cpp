/*
 * Finds the best word for a rack by hashing letter counts instead of scanning the list. Building
 * stores each usable entry under the mixed sum of its letter keys, in one table or in four filled
 * by parallel threads. A search tries word lengths from the best score down, enumerates the letter
 * selections of that length and probes the tables for each. Hits are confirmed against the word
 * list, which the index only points to, so build must come first and the list must stay alive and
 * unchanged.
 */
#include "bot/wordindex.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "words/scoring.h"
#include "words/wordrules.h"
#include "words/wordlist.h"

namespace {

using Letters = std::array<quint8, RackTally::LetterKinds>;

// Key part of one byte of an entry: a fixed random number for each of a..z, 0 for any other
// byte. A word's key is the sum over its letters, so anagrams share it; the spelling is
// checked again on every hit.
struct ByteKeys {
    std::array<quint64, 256> keys{};
    ByteKeys() {
        // The item keys are constant-initialized, so they are ready when this object is
        // constructed at start-up, whatever order the source files are initialized in.
        for (int c = 'a'; c <= 'z'; ++c) keys[static_cast<std::size_t>(c)] = itemKey(c - 'a');
    }
};
const ByteKeys kByteKeys;

// Spreads the letter sums over all 64 bits, since the low bits choose the cell and the high ones
// the tag. Each step can be undone, so different sums stay different. Build and lookup must both
// apply it.
inline quint64 mixOf(quint64 h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

}  // namespace

void WordIndex::build(const WordList& list) {
    m_list = &list;
    m_words = 0;
    const qsizetype count = list.count();
    // Cells hold entry + 1, so the width must cover values up to count. For 300000 entries it is
    // 19 bits, which leaves 13 bits of the cell for the tag.
    m_entryBits = std::max(1, static_cast<int>(std::bit_width(static_cast<quint64>(count) + 1)));
    // Shifting a 32-bit value by 32 is undefined, hence the separate case.
    m_entryMask = m_entryBits >= 32 ? ~quint32{0} : (quint32{1} << m_entryBits) - 1;
    // A long list is split into a few runs of entries, each with a table of its own built on
    // a thread of its own; lookups ask the tables in entry order.
    const int parts = count < 50000 ? 1 : 4;
    // The tables and counters get their final size before any thread starts; each thread then
    // writes only to its own element, so no lock is needed.
    m_tables.assign(static_cast<std::size_t>(parts), Table{});
    std::vector<qsizetype> words(static_cast<std::size_t>(parts), 0);
    auto buildPart = [&](int part) {
        Table& table = m_tables[static_cast<std::size_t>(part)];
        // Neighbouring parts share their boundary, so no entry is lost or taken twice: 100001
        // entries split at 25000, 50000 and 75000.
        const qsizetype from = count * part / parts;
        const qsizetype to = count * (part + 1) / parts;
        qsizetype candidates = 0;
        for (qsizetype i = from; i < to; ++i) {
            const qsizetype n = list.entry(i).size();
            // Counts by length alone, so it may exceed the number of words stored but never falls
            // short of it.
            candidates += n >= 1 && n <= MaxLength;
        }
        // The third on top keeps at least a quarter of the cells empty, so that probing always
        // meets an empty cell and ends. 3000 candidates ask for 4064 cells and get 4096; the power
        // of two lets the mask replace a division.
        const auto size = std::bit_ceil(static_cast<quint64>(candidates + candidates / 3 + 64));
        table.cells.assign(size, 0);
        table.mask = size - 1;
        // Keys a batch at a time, so that the table cells of a batch are fetched together.
        constexpr int batch = 16;
        quint64 batchKeys[batch];
        quint32 batchEntries[batch];
        int pending = 0;
        qsizetype found = 0;
        auto flush = [&] {
            for (int k = 0; k < pending; ++k) __builtin_prefetch(&table.cells[batchKeys[k] & table.mask], 1);
            // Runs in entry order, so the cell keeps the earliest entry for its tag and later ones
            // go to the overflow list.
            for (int k = 0; k < pending; ++k) {
                const quint64 key = batchKeys[k];
                const quint32 tag = tagOf(key);
                for (quint64 at = key & table.mask;; at = (at + 1) & table.mask) {
                    quint32& slot = table.cells[at];
                    if (slot == 0) {
                        slot = tag | (batchEntries[k] + 1);
                        break;
                    }
                    // An equal tag usually means equal letters but does not prove it. The entry is
                    // filed under this cell either way, and a lookup for its key stops at the same
                    // cell, because occupied cells are never changed or emptied.
                    if ((slot & ~m_entryMask) == tag) {
                        table.more.push_back(More{static_cast<quint32>(at), batchEntries[k]});
                        break;
                    }
                }
            }
            pending = 0;
        };
        for (qsizetype i = from; i < to; ++i) {
            const QByteArrayView word = list.entry(i);
            const qsizetype n = word.size();
            if (n < 1 || n > MaxLength) continue;
            quint64 key = 0;
            bool letters = true;
            const char* const bytes = word.data();
            for (qsizetype c = 0; c < n; ++c) {
                const quint64 byteKey = kByteKeys.keys[static_cast<quint8>(bytes[c])];
                // Letter keys are odd and so never 0; one other byte, such as an apostrophe or a
                // capital, rules the whole entry out.
                letters &= byteKey != 0;
                key += byteKey;
            }
            if (!letters) continue;
            ++found;
            batchKeys[pending] = mixOf(key);
            batchEntries[pending] = static_cast<quint32>(i);
            if (++pending == batch) flush();
        }
        // Stores the last batch, which may hold fewer than 16 entries.
        flush();
        words[static_cast<std::size_t>(part)] = found;
    };
    std::vector<std::thread> threads;
    for (int part = 1; part < parts; ++part) threads.emplace_back(buildPart, part);
    // The calling thread builds part 0 itself, so a short list starts no thread at all.
    buildPart(0);
    for (auto& thread : threads) thread.join();
    for (qsizetype w : words) m_words += w;
}

quint32 WordIndex::tagOf(quint64 key) const {
    // The tag comes from the upper half of the key, while the cell number comes from the low bits,
    // so keys that crowd into one cell still tend to differ in their tags.
    return m_entryBits >= 32 ? 0 : static_cast<quint32>(key >> 32) & ~m_entryMask;
}

qint16 WordIndex::scoreOf(int length, const RackTally& rack) {
    return wordrules::score(length, rack.tokens > 0);
}

// Settles what the tag leaves open: the entry must have exactly these letter counts.
bool WordIndex::spells(quint32 entry, const Letters& letters, int length) const {
    const QByteArrayView word = m_list->entry(entry);
    if (word.size() != length) return false;
    Letters seen{};
    for (const char c : word) {
        if (c < 'a' || c > 'z') return false;
        ++seen[static_cast<std::size_t>(c - 'a')];
    }
    return seen == letters;
}

// The key must already be mixed, and letters must be the counts it was summed from.
qsizetype WordIndex::probe(quint64 key, const Letters& letters, int length) const {
    const quint32 tag = tagOf(key);
    const auto accepted = [&](quint32 e) {
        return spells(e, letters, length) && m_list->isInDictionary(m_list->entry(e));
    };
    // Tables in entry order: the first with an accepted entry has the earliest.
    for (const Table& table : m_tables) {
        for (quint64 at = key & table.mask;; at = (at + 1) & table.mask) {
            const quint32 slot = table.cells[at];
            // An empty cell proves that this table has no entry for the key, because building
            // would have used that cell.
            if (slot == 0) break;
            if ((slot & ~m_entryMask) != tag) continue;
            // The slot's own entry is the earliest with its key; later ones are rare.
            const quint32 head = (slot & m_entryMask) - 1;
            if (accepted(head)) return head;
            qsizetype found = -1;
            for (const More& more : table.more) {
                if (more.slot == at && (found < 0 || more.entry < found) && accepted(more.entry))
                    found = more.entry;
            }
            if (found >= 0) return found;
            // Building files entries for this key at the first cell with its tag and nowhere
            // further on, so the rest of this table need not be searched.
            break;
        }
    }
    return -1;
}

// Tokens take no part here: the key is summed from the chosen letters alone, as it was for the
// entries. With A twice, B once and length 2, the walk tries AA and then AB.
qsizetype WordIndex::findOfLength(const RackTally& rack, int length) const {
    Letters chosen{};
    qsizetype best = -1;
    int remainingAfter[RackTally::LetterKinds + 1];
    remainingAfter[RackTally::LetterKinds] = 0;
    for (int l = RackTally::LetterKinds - 1; l >= 0; --l)
        remainingAfter[l] = remainingAfter[l + 1] + rack.letters[static_cast<std::size_t>(l)];

    // Every sub-multiset of the rack's letters with `length` letters, letter by letter.
    auto walk = [&](auto&& self, int letter, int need, quint64 key) -> void {
        if (need == 0) {
            const qsizetype e = probe(mixOf(key), chosen, length);
            if (e >= 0 && (best < 0 || e < best)) best = e;
            return;
        }
        if (letter == RackTally::LetterKinds || remainingAfter[letter] < need) return;
        const int have = rack.letters[static_cast<std::size_t>(letter)];
        // With A twice, B once and two letters needed, A is taken twice or once; taking none would
        // leave only the B.
        const int most = std::min(have, need);
        // Without this letter only when the later letters can still fill the word.
        const int least = std::max(0, need - remainingAfter[letter + 1]);
        for (int take = most; take >= least; --take) {
            chosen[static_cast<std::size_t>(letter)] = static_cast<quint8>(take);
            self(self, letter + 1, need - take, key + take * itemKey(letter));
        }
        // The count must go back to 0, because a later selection may be complete before it reaches
        // this letter, and probe compares all 26 counts.
        chosen[static_cast<std::size_t>(letter)] = 0;
    };
    walk(walk, 0, length, quint64{0});
    return best;
}

std::pair<qsizetype, int> WordIndex::find(const RackTally& rack, int maxLength) const {
    if (!m_list) return {-1, 0};
    // A rack without letters, or a maxLength below 1, leaves no length to try and ends as a skip.
    const int longest = std::min({maxLength, int{MaxLength}, rack.letterCount()});
    // Lengths by the points they score, best first (no two lengths score alike).
    std::array<int, MaxLength> lengths{};
    int n = 0;
    for (int length = 1; length <= longest; ++length) lengths[static_cast<std::size_t>(n++)] = length;
    // The order cannot be taken from the length alone, because a token doubles only those lengths
    // that canDouble allows.
    std::sort(lengths.begin(), lengths.begin() + n, [&](int a, int b) {
        return scoreOf(a, rack) > scoreOf(b, rack);
    });
    for (int k = 0; k < n; ++k) {
        const int length = lengths[static_cast<std::size_t>(k)];
        const qsizetype e = findOfLength(rack, length);
        // The first length with a hit ends the search. This relies on lengths having distinct
        // scores; otherwise an earlier entry of another length could be passed over.
        if (e >= 0) return {e, length};
    }
    return {-1, 0};
}

WordChoice WordIndex::best(const RackTally& rack, int maxLength) const {
    const auto [entry, length] = find(rack, maxLength);
    WordChoice choice;
    if (entry < 0) return choice;
    choice.entry = entry;
    choice.word = QString::fromLatin1(m_list->entry(entry).toByteArray()).toUpper();
    choice.score = scoreOf(length, rack);
    choice.doubled = rack.tokens > 0 && wordrules::canDouble(length);
    return choice;
}

// Uses the same search as best, so the two agree on the score; a rack that spells nothing gives 0.
qint16 WordIndex::bestScore(const RackTally& rack) const {
    const auto [entry, length] = find(rack, MaxLength);
    return entry < 0 ? qint16{0} : scoreOf(length, rack);
}

qsizetype WordIndex::memoryBytes() const {
    // Counts reserved capacity and not just the elements in use.
    std::size_t bytes = m_tables.capacity() * sizeof(Table);
    for (const Table& table : m_tables)
        bytes += table.cells.capacity() * sizeof(quint32) + table.more.capacity() * sizeof(More);
    return static_cast<qsizetype>(bytes);
}
