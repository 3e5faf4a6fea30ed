#pragma once

#include <QString>
#include <optional>

// How fast a computer player makes its moves.
enum class BotPace { Slow, Normal, Fast };

// "slow", "normal" or "fast".
QString botPaceName(BotPace pace);
// The pace of a name as botPaceName writes it (any case), or nothing.
std::optional<BotPace> botPaceFromName(const QString& name);
// The pause between its moves in milliseconds (glyphbot's --pace); normal is glyphbot's own
// default.
int botPaceMs(BotPace pace);
