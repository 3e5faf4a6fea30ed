/*
 * Answers questions about the twenty slots and moves content between them. Each slot is read
 * straight from the array, nothing is cached, so results always follow the latest drop, and a
 * letter or token is in one place at a time during a drag.
 */
#include "words/rack.h"

namespace {

bool isRackSlot(int i) { return i >= 0 && i < Rack::SlotCount; }

}  // namespace

int Rack::getFreeRackSlot() const {
    for (int i = 0; i < FirstArrangingSlot; ++i) {
        if (slot(i).isEmpty()) return i;
    }
    return -1;
}

int Rack::countRackLetters() const {
    int count = 0;
    for (const QString& content : m_slots) {
        if (!content.isEmpty()) ++count;
    }
    return count;
}

// With C in slot 10, T in slot 12 and the rest empty, the row reads "C T" plus seven spaces, and
// trimming leaves "C T". The inner space stays, so a gap remains visible to the caller.
QString Rack::getArrangedWord() const {
    QString word;
    for (int i = FirstArrangingSlot; i < SlotCount; ++i) {
        const QString& content = slot(i);
        if (content == DoubleWordToken) continue;
        word += content.isEmpty() ? QStringLiteral(" ") : content;
    }
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && word.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && word.at(last - 1) == QLatin1Char(' ')) --last;
    return word.mid(first, last - first);
}

bool Rack::isDoubled() const { return slot(DoubleWordSlot) == DoubleWordToken; }

Rack::DropResult Rack::drop(int from, int to) {
    // An empty slot starts no drag, so a drop from it is no drop at all.
    if (!isRackSlot(from) || !isRackSlot(to) || slot(from).isEmpty()) return DropResult::Ignored;
    // This comes before the token rule, so a token dropped on an occupied slot is ignored, not
    // refused. It also covers dropping a slot onto itself.
    if (!slot(to).isEmpty()) return DropResult::Ignored;
    if (slot(from) == DoubleWordToken && to >= FirstArrangingSlot && to != DoubleWordSlot) {
        return DropResult::Refused;
    }
    // Copy first, then clear: slot() returns a reference into the array, so clearing first would
    // lose the content.
    m_slots[static_cast<std::size_t>(to)] = slot(from);
    m_slots[static_cast<std::size_t>(from)].clear();
    return DropResult::Moved;
}

void Rack::clearArrangingRow() {
    for (int i = FirstArrangingSlot; i < SlotCount; ++i)
        m_slots[static_cast<std::size_t>(i)].clear();
}
