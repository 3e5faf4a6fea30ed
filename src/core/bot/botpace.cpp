/*
 * Maps each pace to its name and its pause in milliseconds, and reads a name back by comparing it
 * with the written ones.
 */
#include "bot/botpace.h"

QString botPaceName(BotPace pace) {
    switch (pace) {
        case BotPace::Slow: return QStringLiteral("slow");
        case BotPace::Fast: return QStringLiteral("fast");
        case BotPace::Normal: break;
    }
    // Normal leaves the switch to share this return with any value outside the enum.
    return QStringLiteral("normal");
}

std::optional<BotPace> botPaceFromName(const QString& name) {
    for (BotPace pace : {BotPace::Slow, BotPace::Normal, BotPace::Fast})
        if (name.compare(botPaceName(pace), Qt::CaseInsensitive) == 0) return pace;
    return std::nullopt;
}

int botPaceMs(BotPace pace) {
    switch (pace) {
        case BotPace::Slow: return 1200;
        case BotPace::Fast: return 100;
        case BotPace::Normal: break;
    }
    return 400;
}
