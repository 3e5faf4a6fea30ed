#pragma once

#include <QPointF>
#include <QString>

class Rack;
class RandomSource;

// A collected letter or token on its way from a square into a rack slot.
struct Flight {
    static constexpr int Ticks = 70;

    QString caption;
    QPointF position;  // tile's top-left corner in layout units, fractions kept
    int slot = -1;     // rack slot that receives the item, chosen on the first tick
    int stepX = 0;     // units moved left each tick (negative: right)
    int stepY = 0;     // units moved up each tick (negative: down)
    int ticks = 0;
};

// Top-left corner (layout units) of rack slot i: 0..9 on the collected row, 10..19 below.
QPointF rackSlotPosition(int slot);

// The whole-unit step that carries a tile at `from` to `to` in 70 ticks (halves to even).
QPoint flightStep(QPointF from, QPointF to);

// Whether an item arriving in a rack that holds `itemCount` items replaces one of them (ten or
// more) instead of filling the first free slot of the collected row.
inline bool arrivalReplaces(int itemCount) { return itemCount >= 10; }

// The slot an arriving item lands in, drawn as the game draws it: k = floor(20 r) until slot k
// is occupied, when the arrival replaces.
int drawArrivalSlot(const Rack& rack, RandomSource& random);
