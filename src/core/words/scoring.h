#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// Points for a word of `length` letters: length squared, twice that when doubled.
qint16 wordScore(int length, bool doubled);

// A player's running total: wide enough for any game (a word scores at most a few hundred).
using ScoreTotal = qint64;

// Adds a score to a total, holding at the type's limits instead of wrapping.
ScoreTotal addToTotal(ScoreTotal total, int score);

// total / turns rounded to two decimals (exact halves to even), in the shortest form:
// "0", "2.5", "3.33", "0.12". turns must be at least 1; 0 turns gives "0".
QString formatAverage(ScoreTotal total, qint32 turns, QChar decimalPoint = QLatin1Char('.'));

// The decimal point of the language the game speaks (the default locale): '.' in English and
// the C locale, ',' in German and French.
QChar localeDecimalPoint();

// Nearest whole number to a fraction, exact halves going to the even neighbour.
qint64 roundHalfEven(double value);
