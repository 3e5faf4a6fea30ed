#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

// What landing on a square does.
enum class SquareKind {
    LetterSquare,
    SelectAnyVowel,
    SelectAnyConsonant,
    RollAllDiceAgain,
    DoubleWordScore,
};

// One square of the track: its kind, letter, caption and place in layout units.
struct Square {
    qint16 index = 0;
    SquareKind kind = SquareKind::LetterSquare;
    QChar letter;     // the letter of a LetterSquare, null otherwise
    QString caption;  // the text shown on the square
    double left = 0;
    double top = 0;
    double size = 0;  // 375 for ordinary squares, 855 for special ones

    bool isSpecial() const { return kind != SquareKind::LetterSquare; }
    QRectF rect() const { return QRectF(left, top, size, size); }
};

// The fixed track of 76 squares, built once.
class Board {
public:
    static constexpr int SquareCount = 76;
    static constexpr double OrdinarySize = 375;
    static constexpr double LargeSize = 855;
    static constexpr double CounterSize = 375;

    // The one board of the game, its special squares captioned in the language installed
    // when it is first asked for.
    static const Board& instance();

    // Square i (0..75).
    const Square& square(int i) const { return m_squares.at(static_cast<std::size_t>(i)); }

    // Top-left corner (layout units) of a 375-unit counter centred on square i.
    QPointF counterPosition(int i) const;

    // Whether i is one of the eight special squares.
    bool isSpecial(int i) const { return square(i).isSpecial(); }

private:
    Board();
    std::array<Square, SquareCount> m_squares;
};

// Whether `caption` is exactly one of the vowels A, E, I, O, U.
bool isVowelCaption(const QString& caption);
// Whether `caption` is exactly one of the 21 consonants (Y included).
bool isConsonantCaption(const QString& caption);

// The square reached by moving `steps` forward (positive) or backward from `from`.
int stepAlongTrack(int from, int steps);
