#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "words/rack.h"

// Arranging a word by typing: a typed letter (or "x2" for the digit 2) moves the first
// collected slot holding it into the word row, Backspace sends one back.
namespace racktyping {

// One move of a slot's content onto another slot.
struct SlotMove {
    int from = 0;
    int to = 0;
    bool operator==(const SlotMove&) const = default;
};

// Typing `item` (a letter A..Z, or the token "x2"): from the first of slots 0..9 that holds it
// to the word row, the token to slot 19, a letter to the first free slot after the last one
// in use (or else the first free one). Nothing when no collected slot holds it or no slot is
// free for it.
std::optional<SlotMove> typeMove(const Rack& rack, const QString& item);

// Backspace: the latest of `placed` (word row slots, oldest first) that still holds something,
// else the last word row slot in use, back to the first free slot of 0..9. Nothing when the
// word row is empty or the collected row is full.
std::optional<SlotMove> backMove(const Rack& rack, const QList<int>& placed);

}  // namespace racktyping
