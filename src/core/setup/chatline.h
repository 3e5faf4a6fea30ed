#pragma once

#include <QString>

// How long a chat line may be, and how a history shows a longer one that another copy sent.
namespace chatline {

// The most characters the chat entry takes.
inline constexpr int MaxLength = 1000;

// A chat line's text as the history shows it: whole up to MaxLength characters, else its
// first MaxLength and how many more there were. The line that travels on is not changed.
QString shownText(const QString& text);

// The history's note that a line put into the chat entry was cut to MaxLength characters.
QString cutNote();

}  // namespace chatline
