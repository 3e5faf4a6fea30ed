#pragma once

#include <QString>

#include "game/colours.h"

// Style sheets of the window's coloured tiles.
namespace tilestyle {

// A colour value as a style-sheet colour.
inline QString colour(ColourValue v) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(colourRed(v)).arg(colourGreen(v)).arg(colourBlue(v));
}

// A square or rack slot: filled with `fill`, black caption, thin dark outline.
inline QString tile(ColourValue fill) {
    return QStringLiteral("background: %1; color: black; border: 1px solid #303030;")
        .arg(colour(fill));
}

}  // namespace tilestyle
