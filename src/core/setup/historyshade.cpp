#include "setup/historyshade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace historyshade {
namespace {

// A little above the goal, so that rounding to whole channel values never drops below it.
constexpr double Aim = ReadableContrast + 0.1;

double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(ColourValue c) {
    return 0.2126 * channel(colourRed(c)) + 0.7152 * channel(colourGreen(c)) +
           0.0722 * channel(colourBlue(c));
}

// `c` moved a share `t` (0..1) of the way towards `target` (0 black or 255 white).
ColourValue towards(ColourValue c, int target, double t) {
    auto mix = [&](int v) { return static_cast<int>(std::lround(v + (target - v) * t)); };
    return colourValue(mix(colourRed(c)), mix(colourGreen(c)), mix(colourBlue(c)));
}

}  // namespace

double contrastRatio(ColourValue a, ColourValue b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool showsOn(ColourValue mark, ColourValue ground) {
    if (contrastRatio(mark, ground) >= 3.0) return true;
    const int apart = std::max({std::abs(colourRed(mark) - colourRed(ground)),
                                std::abs(colourGreen(mark) - colourGreen(ground)),
                                std::abs(colourBlue(mark) - colourBlue(ground))});
    return apart >= 128;
}

ColourValue readable(ColourValue colour, ColourValue ground) {
    if (contrastRatio(colour, ground) >= ReadableContrast) return colour;
    // Black or white, whichever stands out more from the ground, always reaches the goal.
    const int target =
        contrastRatio(0, ground) >= contrastRatio(colourValue(255, 255, 255), ground) ? 0 : 255;
    double low = 0;
    double high = 1;
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        (contrastRatio(towards(colour, target, mid), ground) >= Aim ? high : low) = mid;
    }
    return towards(colour, target, high);
}

ColourValue trace(ColourValue colour, ColourValue ground) {
    const ColourValue grey = colourValue(128, 128, 128);
    auto mix = [](int a, int b) { return (a * 3 + b * 7) / 10; };
    const ColourValue muted = colourValue(mix(colourRed(colour), colourRed(grey)),
                                          mix(colourGreen(colour), colourGreen(grey)),
                                          mix(colourBlue(colour), colourBlue(grey)));
    return readable(muted, ground);
}

}  // namespace historyshade
