#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Rack;

// One drag of a rack slot's content onto another slot.
using RackDrop = std::pair<int, int>;

// The drops that spell `word` (upper-case letters) from the start of the arranging row, with a
// token in the double-word slot when `doubled`, each one a drop the rack accepts; stray items
// are moved out of the arranging row first. Nothing when the rack cannot be arranged so.
std::optional<std::vector<RackDrop>> arrangeSteps(const Rack& rack, const QString& word,
                                                  bool doubled);
