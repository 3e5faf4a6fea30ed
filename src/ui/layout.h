#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cmath>

// The game's layout places everything in units of 1/1440 inch: 15 units to a logical pixel at
// the layout's own size. Where the windows would not fit the screen, one scale factor shrinks
// every size and font alike, so each window keeps its layout and stays sharp.
namespace layout {

// Where this copy's windows go on the desktop: the scale of every layout size and font (1: as
// laid out), the offset that keeps this copy's windows off another copy's, and the screen area
// the windows are kept inside (empty: windows stand at their layout places, wherever that is).
struct Fit {
    double scale = 1.0;
    QPoint offset;
    QRect available;
};

namespace detail {
inline Fit& current() {
    static Fit fit;
    return fit;
}
}  // namespace detail

// The fit the windows are built with.
inline const Fit& fit() { return detail::current(); }
// Sets the fit; call once at start-up, before any window is built.
inline void setFit(const Fit& f) { detail::current() = f; }
// The one scale factor of the windows' sizes and fonts.
inline double scale() { return fit().scale; }

// Layout units to a logical pixel at the layout's own size.
inline constexpr double UnitsPerPixel = 15.0;

// Converts layout units to logical pixels at the windows' scale, rounding to the nearest pixel.
inline int px(double units) {
    return static_cast<int>(std::lround(units * scale() / UnitsPerPixel));
}
// The same at the layout's own size, whatever the windows' scale.
inline int unscaledPx(double units) { return static_cast<int>(std::lround(units / UnitsPerPixel)); }

// The rectangle of a control given as the layout gives it (left, top, width, height in units).
inline QRect rect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// Puts a widget at a layout position and size within its parent.
inline void place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(rect(left, top, width, height));
}

// Room kept round a window for the window manager's frame (borders, title bar), in logical
// pixels.
inline constexpr QSize FrameAllowance(12, 44);

// Where a window whose client area is `size` goes when its layout place is `at` (logical
// pixels): moved by this copy's offset and, once fitted to a screen, kept inside its available
// area with room for the frame.
inline QPoint onScreen(QPoint at, QSize size) {
    QPoint p = at + fit().offset;
    const QRect& area = fit().available;
    if (area.isEmpty()) return p;
    const int right = area.right() + 1 - size.width() - FrameAllowance.width();
    const int bottom = area.bottom() + 1 - size.height() - FrameAllowance.height();
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), right)));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), bottom)));
    return p;
}

}  // namespace layout
