#pragma once

#include "game/colours.h"

// The colours in which the message history shows its lines, so that every line stands out
// from the box's ground whatever the players' colours and the desktop's palette.
namespace historyshade {

// The least contrast of a history line's text with its ground.
inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours by their relative luminance: 1 (the same) to 21.
double contrastRatio(ColourValue a, ColourValue b);

// Whether a mark of colour `mark` (a counter's disc) shows on `ground` by itself: lighter or
// darker by 3:1, or of a clearly other colour (a channel 128 or more apart).
bool showsOn(ColourValue mark, ColourValue ground);

// `colour` as shown on `ground`: itself when their contrast is at least ReadableContrast,
// otherwise the lightest shade of it (towards black) on a light ground, or the darkest tint of
// it (towards white) on a dark ground, that reaches that contrast.
ColourValue readable(ColourValue colour, ColourValue ground);

// A traced message's colour as shown on `ground`: muted towards grey, then readable, so that
// a trace never looks like a player's chat (whose text is in the box's own text colour) or a
// player's name.
ColourValue trace(ColourValue colour, ColourValue ground);

}  // namespace historyshade
