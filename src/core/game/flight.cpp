#include "game/flight.h"

#include "game/dice.h"

QPointF rackSlotPosition(int slot) {
    const int k = slot % 10;
    return QPointF(7560 + 360 * k, slot < 10 ? 4440 : 4920);
}

QPoint flightStep(QPointF from, QPointF to) {
    return QPoint(static_cast<int>(nearestEven((from.x() - to.x()) / Flight::Ticks)),
                  static_cast<int>(nearestEven((from.y() - to.y()) / Flight::Ticks)));
}
