#pragma once

#include <QString>

class QLineEdit;

// The name box keeps only what a player's name may be (setup/playername.h) and says why
// when it leaves something out.
namespace namebox {

// Fits the text of `box` to the name rule: characters the wire does not carry and those past
// the longest name are left out, the caret stays where it was, and a tooltip at the box says
// why. Returns whether the text changed (the box has then emitted its change once more, with
// the fitting text).
bool fit(QLineEdit* box);

// Why `refused` characters were left out of a name, and whether it was cut: the tooltip's
// text (empty when nothing was left out).
QString reason(const QString& refused, bool cut);

}  // namespace namebox
