/*
 * Counts the items of a rack regardless of which slots hold them, and condenses the counts into
 * one 64-bit key. Each slot text is mapped to an item number, and slots that give none are passed
 * over. The per-item keys behind the sum also serve the word index, so both sides rely on the same
 * table.
 */
#include "bot/racktally.h"

#include "words/rack.h"

namespace {

// Fixed odd 64-bit numbers, one per item; a tally's key is the sum over its items.
constexpr std::array<quint64, RackTally::LetterKinds + 1> makeItemKeys() {
    std::array<quint64, RackTally::LetterKinds + 1> keys{};
    quint64 state = 0x9E3779B97F4A7C15ULL;
    for (auto& key : keys) {
        state += 0x9E3779B97F4A7C15ULL;
        quint64 z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        // The low bit is set so that no item key is 0; the word index takes a key of 0 as the mark
        // of a byte that is not a letter.
        key = (z ^ (z >> 31)) | 1;
    }
    return keys;
}
constexpr auto kItemKeys = makeItemKeys();

}  // namespace

quint64 itemKey(int item) { return kItemKeys[static_cast<std::size_t>(item)]; }

RackTally RackTally::of(const Rack& rack) {
    RackTally tally;
    for (int i = 0; i < Rack::SlotCount; ++i) {
        const int item = itemOf(rack.slot(i));
        if (item >= 0) tally.add(item);
    }
    return tally;
}

int RackTally::itemOf(const QString& text) {
    if (text == DoubleWordToken) return Token;
    if (text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z'))
        return text.at(0).unicode() - 'A';
    return -1;
}

int RackTally::letterCount() const {
    int n = 0;
    for (quint8 c : letters) n += c;
    return n;
}

void RackTally::add(int item) {
    if (item == Token)
        ++tokens;
    else
        ++letters[static_cast<std::size_t>(item)];
}

// The item must be present: the counts are unsigned bytes, so taking one from 0 would leave 255.
void RackTally::remove(int item) {
    if (item == Token)
        --tokens;
    else
        --letters[static_cast<std::size_t>(item)];
}

quint64 RackTally::key() const {
    quint64 k = tokens * itemKey(Token);
    for (int i = 0; i < LetterKinds; ++i) k += letters[static_cast<std::size_t>(i)] * itemKey(i);
    return k;
}
