#pragma once
// The board in a picture of a real main window, taken on a private X display.

#include <QPoint>
#include <QRectF>

#include "game/board.h"
#include "xdisplay.h"

namespace boardshot {

// The main window's client area in pixels, below its menu bar.
constexpr int MainClientHeight = 10410 / 15;

// How far the client area lies below the top of `shot`, a picture of the main window.
inline int clientTop(const xdisplay::Picture& shot) { return shot.height - MainClientHeight; }

// Whether board square `i` is shown highlighted in `shot`.
inline bool squareLit(const xdisplay::Picture& shot, int i) {
    const QRectF r = Board::instance().square(i).rect();
    // Just inside the corner: the caption covers the middle.
    return shot.isMagenta(QPoint(int(r.left() / 15) + 4, int(r.top() / 15) + 4 + clientTop(shot)));
}

// The first square shown highlighted in `shot`, or -1.
inline int highlightedSquare(const xdisplay::Picture& shot) {
    if (shot.width == 0) return -1;
    for (int i = 0; i < Board::SquareCount; ++i)
        if (squareLit(shot, i)) return i;
    return -1;
}

}  // namespace boardshot
