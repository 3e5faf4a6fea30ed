#pragma once

#include <QList>
#include <QSize>

#include "layout.h"

class QScreen;
class QWidget;

// Fitting the game's windows to the player's screen: the one scale at which both windows fit
// its available area (never above the layout's own size), and the cascade that keeps a second
// copy's windows off the first's.
namespace screenfit {

// How far each further copy on the desktop opens its windows from the one before (logical
// pixels, right and down).
inline constexpr int CascadeStep = 32;
// The smallest scale the windows are ever given.
inline constexpr double LeastScale = 0.25;

// A window's client area at the layout's size (logical pixels): the part that scales, and a
// height that does not (a menu bar, whose padding stays as the style draws it).
struct Designed {
    QSize scaled;
    int fixedHeight = 0;
};

// The largest scale, at most 1, at which every window of `windows` fits `available` with the
// frame allowance round it.
double scaleToFit(const QList<Designed>& windows, QSize available);
// The game's two windows at their tallest: the main window with its menu bar, the setup
// dialog with its whole lobby.
QList<Designed> designedWindows();
// Fits the windows of copy number `slot` to `screen` before any is built: sets the fit of
// fitFor() and, when it scales the windows down, the desktop's style at that scale.
void fitWindows(const QScreen* screen, int slot);
// The fit for the windows of copy number `slot` (0: the first on the desktop) on `screen`:
// its available area, the cascade offset of the slot, and the scale at which the windows fit
// the area beside that offset.
layout::Fit fitFor(const QScreen* screen, int slot);

// Moves `window` over the middle of `over`, kept inside the available area of the fit (or of
// the screen of `over`).
void centreOver(QWidget& window, const QWidget& over);

}  // namespace screenfit
