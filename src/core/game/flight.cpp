/*
 * Works out where an arriving item lands in the rack and how far its tile moves each tick.
 */
#include "game/flight.h"

#include <cmath>

#include "game/dice.h"
#include "game/randomsource.h"
#include "words/rack.h"

QPointF rackSlotPosition(int slot) {
    // Slot 13 gives k = 3, so it sits at (8640, 4920).
    const int k = slot % 10;
    return QPointF(7560 + 360 * k, slot < 10 ? 4440 : 4920);
}

QPoint flightStep(QPointF from, QPointF to) {
    return QPoint(static_cast<int>(nearestEven((from.x() - to.x()) / Flight::Ticks)),
                  static_cast<int>(nearestEven((from.y() - to.y()) / Flight::Ticks)));
}

int drawArrivalSlot(const Rack& rack, RandomSource& random) {
    if (!arrivalReplaces(rack.countRackLetters())) return rack.getFreeRackSlot();
    int k = 0;
    // At least ten items are held here, so the loop has occupied slots to find.
    do {
        k = static_cast<int>(std::floor(20.0 * random.next()));
    } while (k < 0 || k >= Rack::SlotCount || rack.slot(k).isEmpty());
    return k;
}
