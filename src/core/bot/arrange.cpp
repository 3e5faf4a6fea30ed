#include "bot/arrange.h"

#include <array>

#include "words/rack.h"

namespace {

// A free slot of the collected row, or -1.
int freeCollectedSlot(const Rack& rack) { return rack.getFreeRackSlot(); }

}  // namespace

std::optional<std::vector<RackDrop>> arrangeSteps(const Rack& start, const QString& word,
                                                  bool doubled) {
    constexpr int first = Rack::FirstArrangingSlot;
    std::array<QString, Rack::SlotCount> target;
    if (word.size() > Rack::SlotCount - first - (doubled ? 1 : 0)) return std::nullopt;
    for (qsizetype i = 0; i < word.size(); ++i) target[static_cast<std::size_t>(first + i)] = word.at(i);
    if (doubled) target[Rack::DoubleWordSlot] = DoubleWordToken;

    Rack rack = start;
    std::vector<RackDrop> steps;
    auto apply = [&](int from, int to) {
        if (rack.drop(from, to) != Rack::DropResult::Moved) return false;
        steps.emplace_back(from, to);
        return true;
    };
    // Whatever lies in the arranging row where it does not belong goes up to the collected row.
    for (int j = first; j < Rack::SlotCount; ++j) {
        const QString& content = rack.slot(j);
        if (content.isEmpty() || content == target[static_cast<std::size_t>(j)]) continue;
        const int to = freeCollectedSlot(rack);
        if (to < 0 || !apply(j, to)) return std::nullopt;
    }
    // Then each missing piece comes down from the collected row.
    for (int j = first; j < Rack::SlotCount; ++j) {
        const QString& want = target[static_cast<std::size_t>(j)];
        if (want.isEmpty() || rack.slot(j) == want) continue;
        int from = -1;
        for (int s = 0; s < first && from < 0; ++s)
            if (rack.slot(s) == want) from = s;
        if (from < 0 || !apply(from, j)) return std::nullopt;
    }
    if (rack.getArrangedWord() != word || rack.isDoubled() != doubled) return std::nullopt;
    return steps;
}
