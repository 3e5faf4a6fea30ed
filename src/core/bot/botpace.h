#pragma once

#include <QString>
#include <optional>

// How fast a computer player makes its moves.
enum class BotPace { Slow, Normal, Fast };

// "slow", "normal" or "fast".
QString BotPaceName(BotPace pace);
// The pace of a name as BotPaceName writes it (any case), or nothing.
std::optional<BotPace> BotPaceFromName(const QString& name);
// The pause between its moves in milliseconds (glyphbot's --pace); normal is glyphbot's own
// default.
int BotPaceMs(BotPace pace);
