#pragma once

#include <QString>
#include <optional>

#include "wire/messages.h"

namespace wire {

// How many characters of a sent or received frame its history line shows.
inline constexpr qsizetype TracedLength = 256;

// `text` as a line shows it: whole when it has at most `keep` characters, else its first
// `keep` characters, "..." and how many bytes were left out (one byte a character, as on the
// wire).
QString shortened(const QString& text, qsizetype keep);

// The most characters a frame of `kind` can have and still be one that a copy of the game
// might send: every field as long as the longest name a settings file keeps (254 characters),
// four times over. Nullopt for "Msg", whose chat text has no bound.
std::optional<qsizetype> longestFrame(Kind kind);

}  // namespace wire
