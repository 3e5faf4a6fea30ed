#pragma once

#include <QList>
#include <QSize>

#include "layout.h"

class QScreen;

// Fitting the game's windows to the player's screen: the one scale at which both windows fit
// its available area (never above the layout's own size), and the cascade that keeps a second
// copy's windows off the first's.
namespace screenfit {

// How far each further copy on the desktop opens its windows from the one before (logical
// pixels, right and down).
inline constexpr int CascadeStep = 32;
// The smallest scale the windows are ever given.
inline constexpr double LeastScale = 0.25;

// The largest scale, at most 1, at which windows with client areas of `clients` (logical
// pixels at the layout's size) each fit `available` with the frame allowance round them.
double ScaleToFit(const QList<QSize>& clients, QSize available);
// The client areas of the game's two windows at the layout's size, at their tallest: the main
// window with its menu bar, the setup dialog with its whole lobby.
QList<QSize> DesignedClients();
// The fit for the windows of copy number `slot` (0: the first on the desktop) on `screen`.
layout::Fit FitFor(const QScreen* screen, int slot);

}  // namespace screenfit
