/*
 * Works out which slot a key press should move, without touching the rack: both functions take it
 * const and return a source and target for the caller to apply. Each target is empty at the time
 * of the call, so the move must be applied before the rack changes again.
 */
#include "words/racktyping.h"

namespace racktyping {

std::optional<SlotMove> typeMove(const Rack& rack, const QString& item) {
    int from = -1;
    for (int i = 0; i < Rack::FirstArrangingSlot && from < 0; ++i)
        if (rack.slot(i) == item) from = i;
    if (from < 0) return std::nullopt;
    if (item == DoubleWordToken) {
        if (!rack.slot(Rack::DoubleWordSlot).isEmpty()) return std::nullopt;
        return SlotMove{from, Rack::DoubleWordSlot};
    }
    // Starting one before the row makes an empty row yield slot 10. Letters in 10, 11 and 13 give
    // last = 13 and target 14, leaving the gap at 12. The token is passed over, since at slot 19
    // it would leave no slot after it.
    int last = Rack::FirstArrangingSlot - 1;
    for (int i = Rack::FirstArrangingSlot; i < Rack::SlotCount; ++i)
        if (!rack.slot(i).isEmpty() && rack.slot(i) != DoubleWordToken) last = i;
    for (int i = last + 1; i < Rack::SlotCount; ++i)
        if (rack.slot(i).isEmpty()) return SlotMove{from, i};
    // Reached when nothing is free behind the last letter; gaps further left are then filled.
    for (int i = Rack::FirstArrangingSlot; i < Rack::SlotCount; ++i)
        if (rack.slot(i).isEmpty()) return SlotMove{from, i};
    return std::nullopt;
}

std::optional<SlotMove> backMove(const Rack& rack, const QList<int>& placed) {
    const int to = rack.getFreeRackSlot();
    if (to < 0) return std::nullopt;
    // The history may name slots that have since been emptied by other moves, so those and any
    // outside the row are skipped.
    for (qsizetype i = placed.size() - 1; i >= 0; --i) {
        const int s = placed[i];
        if (s >= Rack::FirstArrangingSlot && s < Rack::SlotCount && !rack.slot(s).isEmpty())
            return SlotMove{s, to};
    }
    for (int s = Rack::SlotCount - 1; s >= Rack::FirstArrangingSlot; --s)
        if (!rack.slot(s).isEmpty()) return SlotMove{s, to};
    return std::nullopt;
}

}  // namespace racktyping
