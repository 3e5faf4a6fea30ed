#pragma once

#include <QtGlobal>
#include <array>
#include <cmath>

// Nearest whole number to x, an exact half going to the even neighbour.
inline long long nearestEven(double x) { return static_cast<long long>(std::nearbyint(x)); }

// A die value from one uniform draw r in [0, 1): nearest(5r + 1), halves to even.
// Gives 1 and 6 with chance 1/10 each and 2..5 with 2/10 each.
inline int dieValueFromDraw(double r) { return static_cast<int>(nearestEven(5.0 * r + 1.0)); }

// Which of its three pictures a die shows.
enum class DieFace { Plain, Highlighted, Used };

// The five dice with their values (1..6) and faces.
struct Dice {
    static constexpr int Count = 5;
    static constexpr int RollTicksPerRoll = 25;

    std::array<int, Count> values{6, 6, 6, 6, 6};
    std::array<DieFace, Count> faces{DieFace::Plain, DieFace::Plain, DieFace::Plain,
                                     DieFace::Plain, DieFace::Plain};
    bool enabled = false;

    // Picture number 1..18 that die i shows.
    int pictureNumber(int i) const {
        const int v = values[static_cast<std::size_t>(i)];
        switch (faces[static_cast<std::size_t>(i)]) {
            case DieFace::Highlighted: return v + 6;
            case DieFace::Used: return v + 12;
            default: return v;
        }
    }
};
