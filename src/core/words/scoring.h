#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// Points for a word of `length` letters: length squared, twice that when doubled.
qint16 WordScore(int length, bool doubled);

// Adds a score to a 16-bit total, holding at 32,767 (or -32,768) instead of wrapping.
qint16 AddToTotal(qint16 total, int score);

// total / turns rounded to two decimals (exact halves to even), in the shortest form:
// "0", "2.5", "3.33", "0.12". turns must be at least 1; 0 turns gives "0".
QString FormatAverage(qint32 total, qint32 turns, QChar decimalPoint = QLatin1Char('.'));

// Nearest whole number to a fraction, exact halves going to the even neighbour.
qint64 RoundHalfEven(double value);
