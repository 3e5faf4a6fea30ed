#pragma once

#include <QString>
#include <optional>

// How strongly a computer player plays.
enum class BotLevel {
    Easy,    // human-sized mistakes: picks among the nearly-best moves, often a shorter word
    Normal,  // looks one move ahead, plays its best word
    Hard,    // looks ahead over the remaining dice as far as its budget allows
};

// "easy", "normal" or "hard".
QString botLevelName(BotLevel level);
// The level of a name as botLevelName writes it (any case), or nothing.
std::optional<BotLevel> botLevelFromName(const QString& name);
