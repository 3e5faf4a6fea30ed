/*
 * Computes word scores, running totals and the average shown as text. Integer steps clamp at the
 * limits of their type instead of wrapping, and the average is worked out in whole hundredths, so
 * no floating-point error reaches the text.
 */
#include "words/scoring.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

qint16 saturate16(qint64 value) {
    constexpr qint64 low = std::numeric_limits<qint16>::min();
    constexpr qint64 high = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value < low ? low : (value > high ? high : value));
}

}  // namespace

// Widening to 64 bits keeps even the largest int squared and doubled in range before clamping.
// Length 10 doubled gives 200; length 128 doubled gives 32768, which is held at 32767.
qint16 wordScore(int length, bool doubled) {
    const qint64 n = length < 0 ? 0 : length;
    return saturate16(n * n * (doubled ? 2 : 1));
}

ScoreTotal addToTotal(ScoreTotal total, int score) {
    ScoreTotal sum = 0;
    if (!__builtin_add_overflow(total, ScoreTotal{score}, &sum)) return sum;
    // A sum can only overflow in the direction of the score's sign, so that sign picks the limit.
    return score < 0 ? std::numeric_limits<ScoreTotal>::min()
                     : std::numeric_limits<ScoreTotal>::max();
}

QString formatAverage(ScoreTotal total, qint32 turns, QChar decimalPoint) {
    if (turns == 0) return QStringLiteral("0");
    const bool negative = (total < 0) != (turns < 0);
    // Magnitudes as unsigned 128-bit numbers: 100 times the widest total still fits.
    __extension__ using Wide = unsigned __int128;
    // Subtracting from unsigned zero also works for the lowest total, whose signed negation would
    // overflow.
    const quint64 magnitude =
        total < 0 ? quint64{0} - static_cast<quint64>(total) : static_cast<quint64>(total);
    const Wide numerator = Wide(magnitude) * 100;
    const Wide denominator = static_cast<quint64>(std::llabs(qint64{turns}));
    Wide hundredths = numerator / denominator;
    const Wide twiceRemainder = (numerator % denominator) * 2;
    // Comparing twice the remainder avoids fractions. 1 / 8 is 12 hundredths with an exact half
    // left and stays 0.12; 3 / 8 is 37 and a half and becomes 0.38.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && hundredths % 2 == 1)) {
        ++hundredths;
    }

    QString text = QString::number(static_cast<quint64>(hundredths / 100));
    const auto fraction = static_cast<quint64>(hundredths % 100);
    if (fraction != 0) {
        text += decimalPoint;
        text += QChar(u'0' + static_cast<char16_t>(fraction / 10));
        // A trailing zero is dropped, so 5 / 2 gives "2.5", while 0.05 keeps its leading zero.
        if (fraction % 10 != 0) text += QChar(u'0' + static_cast<char16_t>(fraction % 10));
    }
    // A small negative average that rounds to zero, such as -1 / 300, shows as "0" without a sign.
    if (negative && hundredths != 0) text.prepend(QLatin1Char('-'));
    return text;
}

QChar localeDecimalPoint() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

qint64 roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // Beyond 2^53 every double is already a whole number; only the range needs guarding.
    constexpr double limit = 9223372036854775807.0;
    // The limit literal rounds to 2^63 as a double, one more than qint64 holds, so equality must
    // be caught here before the cast.
    if (value >= limit) return std::numeric_limits<qint64>::max();
    if (value <= -limit) return std::numeric_limits<qint64>::min();
    const double whole = std::floor(value);
    const double rest = value - whole;  // exact for doubles
    auto result = static_cast<qint64>(whole);
    // Floor makes the rest non-negative for negative values too: -2.5 gives -3 and 0.5, and as -3
    // is odd it becomes -2. An odd negative leaves -1, hence the test against zero.
    if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) ++result;
    return result;
}
