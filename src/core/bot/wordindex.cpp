#include "bot/wordindex.h"

#include <algorithm>
#include <bit>

#include "words/scoring.h"
#include "words/wordlist.h"

namespace {

using Letters = std::array<quint8, RackTally::LetterKinds>;

// Key part of one byte of an entry: the item key of a..z, 0 for every other byte.
struct ByteKeys {
    std::array<quint64, 256> keys{};
    ByteKeys() {
        for (int c = 'a'; c <= 'z'; ++c) keys[static_cast<std::size_t>(c)] = ItemKey(c - 'a');
    }
};
const ByteKeys& byteKeys() {
    static const ByteKeys table;
    return table;
}

quint64 slotOf(quint64 key) { return key ^ (key >> 29); }

}  // namespace

void WordIndex::build(const WordList& list) {
    m_list = &list;
    m_more.clear();
    m_words = 0;
    const qsizetype count = list.count();
    qsizetype candidates = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype n = list.entry(i).size();
        candidates += n >= 1 && n <= MaxLength;
    }
    const auto size = std::bit_ceil(static_cast<quint64>(candidates + candidates / 2 + 16));
    m_slots.assign(size, Slot{});
    m_mask = size - 1;
    const auto& keys = byteKeys().keys;

    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView word = list.entry(i);
        const qsizetype n = word.size();
        if (n < 1 || n > MaxLength) continue;
        quint64 key = 0;
        bool letters = true;
        for (qsizetype c = 0; c < n; ++c) {
            const quint64 part = keys[static_cast<quint8>(word[c])];
            letters &= part != 0;
            key += part;
        }
        if (!letters) continue;
        ++m_words;
        const auto tag = static_cast<quint32>(key >> 32);
        for (quint64 at = slotOf(key) & m_mask;; at = (at + 1) & m_mask) {
            Slot& slot = m_slots[at];
            if (slot.entry == 0) {
                slot = Slot{tag, static_cast<quint32>(i + 1), 0};
                break;
            }
            if (slot.tag == tag) {
                m_more.push_back(More{static_cast<quint32>(i), slot.more});
                slot.more = static_cast<quint32>(m_more.size());
                break;
            }
        }
    }
}

qint16 WordIndex::scoreOf(int length, const RackTally& rack) {
    return WordScore(length, rack.tokens > 0 && length < MaxLength);
}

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

qsizetype WordIndex::probe(quint64 key, const Letters& letters, int length) const {
    const auto tag = static_cast<quint32>(key >> 32);
    for (quint64 at = slotOf(key) & m_mask;; at = (at + 1) & m_mask) {
        const Slot& slot = m_slots[at];
        if (slot.entry == 0) return -1;
        if (slot.tag != tag) continue;
        const auto accepted = [&](quint32 e) {
            return spells(e, letters, length) && m_list->IsInDictionary(m_list->entry(e));
        };
        // The first entry is the earliest of its chain.
        if (accepted(slot.entry - 1)) return slot.entry - 1;
        qsizetype found = -1;
        for (quint32 m = slot.more; m != 0; m = m_more[m - 1].next) {
            const quint32 e = m_more[m - 1].entry;
            if ((found < 0 || e < found) && accepted(e)) found = e;
        }
        return found;
    }
}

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
            const qsizetype e = probe(key, chosen, length);
            if (e >= 0 && (best < 0 || e < best)) best = e;
            return;
        }
        if (letter == RackTally::LetterKinds || remainingAfter[letter] < need) return;
        const int have = rack.letters[static_cast<std::size_t>(letter)];
        const int most = std::min(have, need);
        // Without this letter only when the later letters can still fill the word.
        const int least = std::max(0, need - remainingAfter[letter + 1]);
        for (int take = most; take >= least; --take) {
            chosen[static_cast<std::size_t>(letter)] = static_cast<quint8>(take);
            self(self, letter + 1, need - take, key + take * ItemKey(letter));
        }
        chosen[static_cast<std::size_t>(letter)] = 0;
    };
    walk(walk, 0, length, 0);
    return best;
}

std::pair<qsizetype, int> WordIndex::find(const RackTally& rack, int maxLength) const {
    if (!m_list) return {-1, 0};
    const int longest = std::min({maxLength, int{MaxLength}, rack.letterCount()});
    // Lengths by the points they score, best first (no two lengths score alike).
    std::array<int, MaxLength> lengths{};
    int n = 0;
    for (int length = 1; length <= longest; ++length) lengths[static_cast<std::size_t>(n++)] = length;
    std::sort(lengths.begin(), lengths.begin() + n, [&](int a, int b) {
        return scoreOf(a, rack) > scoreOf(b, rack);
    });
    for (int k = 0; k < n; ++k) {
        const int length = lengths[static_cast<std::size_t>(k)];
        const qsizetype e = findOfLength(rack, length);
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
    choice.doubled = rack.tokens > 0 && length < MaxLength;
    return choice;
}

qint16 WordIndex::bestScore(const RackTally& rack) const {
    const auto [entry, length] = find(rack, MaxLength);
    return entry < 0 ? qint16{0} : scoreOf(length, rack);
}

qsizetype WordIndex::memoryBytes() const {
    return static_cast<qsizetype>(m_slots.capacity() * sizeof(Slot) +
                                  m_more.capacity() * sizeof(More));
}
