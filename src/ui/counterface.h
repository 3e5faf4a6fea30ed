#pragma once

#include <QChar>
#include <QPixmap>
#include <QString>

// Counters that can be told apart without their colour: the disc with its player's initial.
namespace counterface {

// The counter picture of colour 1..6 with `mark` (one or two characters) drawn in its middle in
// black or white, whichever stands out from the disc; the plain disc when `mark` is empty.
QPixmap picture(int colour, const QString& mark);
// The counter picture for the player called `name` (the initial of the name).
QPixmap forPlayer(int colour, const QString& name);
// "red counter" style words for a tooltip or an accessible name: "NAME's counter, red", or
// "Counter colour red" without a name.
QString description(int colour, const QString& name = QString());

}  // namespace counterface
