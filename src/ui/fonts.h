#pragma once

#include <QFont>
#include <QString>

// The game's fonts, with Debian substitutes for those Linux lacks.
namespace fonts {

// Registers substitutes ("Arial", "MS Sans Serif", "Bodoni MT Condensed", "Comic Sans MS",
// "Courier New"); call once after the application object exists.
void installSubstitutes();
// A font of the layout's family, point size and weight.
QFont font(const QString& family, double pointSize, bool bold = false);
// `f`, made smaller when needed so that every word of `text` fits in `width` pixels.
QFont fitted(QFont f, const QString& text, int width);

}  // namespace fonts
