#pragma once

#include <QString>

// How long a chat line may be, and how a history shows a longer one that another copy sent.
namespace ChatLine {

// The most characters the chat entry takes.
inline constexpr int MaxLength = 1000;

// The history line of a chat line from `name`: "name: text", the text cut after MaxLength
// characters with how many were left out. The line that travels on is not changed.
QString HistoryLine(const QString& name, const QString& text);

// The history's note that a line put into the chat entry was cut to MaxLength characters.
QString CutNote();

}  // namespace ChatLine
