#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Telling counters apart without their colour, and choosing a colour nobody else has.
namespace colourchoice {

// The name of counter colour c (1 "black" .. 6 "yellow") in the player's language, as a word
// inside a sentence; empty outside 1..6.
QString colourName(int c);

// The letter a counter of a player called `name` carries: the first letter or digit of the
// name in upper case, or nothing (a null QChar) when the name has none.
QChar initial(const QString& name);

// The marks the counters of players called `names` carry: each name's initial, and where two
// players share an initial, the initial and the last letter or digit of the name ("C1", "C2"
// for "Computer 1" and "Computer 2"). An empty name gets an empty mark.
QStringList counterMarks(const QStringList& names);

// The colour a click on the counter gives after `current`: the first colour of the cycle
// 1, 2, .. 6, 1 after `current` that no colour in `taken` is; when every other colour is taken,
// simply the next one of the cycle. A `current` outside 1..6 stands before colour 1: the answer
// is always a colour 1..6.
int nextColour(int current, const QList<int>& taken);

}  // namespace colourchoice
