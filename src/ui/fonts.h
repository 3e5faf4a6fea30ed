#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPushButton;

// The game's fonts, with Debian substitutes for those Linux lacks.
namespace fonts {

// Registers substitutes ("Arial", "MS Sans Serif", "Bodoni MT Condensed", "Comic Sans MS",
// "Courier New"); call once after the application object exists.
void installSubstitutes();
// A font of the layout's family, point size and weight, at the windows' scale.
QFont font(const QString& family, double pointSize, bool bold = false);
// `f` at the windows' scale (the desktop's own fonts, for what the layout gives no font).
QFont scaled(QFont f);
// `f`, made smaller when needed so that every word of `text` fits in `width` pixels.
QFont fitted(QFont f, const QString& text, int width);
// `f`, made smaller when needed so that `text`, word-wrapped, fits wholly in `box`.
QFont fitted(QFont f, const QString& text, QSize box);

// `f`, made smaller where needed for a button's caption to fit on one line inside `button`.
QFont fittedCaption(QFont f, const QPushButton* button);

}  // namespace fonts
