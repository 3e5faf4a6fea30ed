#pragma once

#include <QtGlobal>

// A colour value as the game stores and sends it: red + 256 * green + 65536 * blue.
using ColourValue = quint32;

// Packs an RGB triple into a colour value.
constexpr ColourValue colourValue(int r, int g, int b) {
    return static_cast<ColourValue>(r) + 256u * static_cast<ColourValue>(g) +
           65536u * static_cast<ColourValue>(b);
}
constexpr int colourRed(ColourValue v) { return static_cast<int>(v & 0xFF); }
constexpr int colourGreen(ColourValue v) { return static_cast<int>((v >> 8) & 0xFF); }
constexpr int colourBlue(ColourValue v) { return static_cast<int>((v >> 16) & 0xFF); }

inline constexpr ColourValue NormalSquareColour = colourValue(217, 219, 229);
inline constexpr ColourValue HighlightColour = colourValue(255, 0, 255);
inline constexpr ColourValue SentTraceColour = colourValue(0, 191, 0);
inline constexpr ColourValue ReceivedTraceColour = colourValue(0, 0, 0);
inline constexpr ColourValue StatusColour = colourValue(148, 0, 255);
inline constexpr ColourValue ErrorColour = colourValue(255, 0, 0);

// Counter colour numbers run 1..6.
constexpr bool isCounterColour(int c) { return c >= 1 && c <= 6; }

// The disc colour of counter colour c (1 black, 2 blue, 3 olive, 4 green, 5 red, 6 yellow).
constexpr ColourValue counterDiscColour(int c) {
    switch (c) {
        case 1: return colourValue(0, 0, 0);
        case 2: return colourValue(0, 0, 255);
        case 3: return colourValue(128, 128, 0);
        case 4: return colourValue(0, 255, 0);
        case 5: return colourValue(255, 0, 0);
        case 6: return colourValue(255, 255, 0);
        default: return colourValue(255, 255, 255);
    }
}

// The text colour that goes with counter colour c (the player's text colour).
constexpr ColourValue counterTextColour(int c) {
    switch (c) {
        case 1: return 0;
        case 2: return 16711680;
        case 3: return 34438;
        case 4: return 48896;
        case 5: return 255;
        case 6: return 65535;
        default: return 0;
    }
}
