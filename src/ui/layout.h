#pragma once

#include <QRect>
#include <QWidget>
#include <cmath>

// The game's layout places everything in units of 1/1440 inch: 15 units to a logical pixel.
namespace layout {

// Converts layout units to logical pixels, rounding to the nearest pixel.
constexpr int px(double units) { return static_cast<int>(std::lround(units / 15.0)); }

// The rectangle of a control given as the layout gives it (left, top, width, height in units).
inline QRect rect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// Puts a widget at a layout position and size within its parent.
inline void place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(rect(left, top, width, height));
}

}  // namespace layout
