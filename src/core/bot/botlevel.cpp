/*
 * Converts levels to their names and back, comparing against the written names so that both
 * directions agree.
 */
#include "bot/botlevel.h"

QString botLevelName(BotLevel level) {
    switch (level) {
        case BotLevel::Easy: return QStringLiteral("easy");
        case BotLevel::Normal: return QStringLiteral("normal");
        case BotLevel::Hard: return QStringLiteral("hard");
    }
    // A value outside the enum gets an empty string.
    return {};
}

std::optional<BotLevel> botLevelFromName(const QString& name) {
    for (BotLevel level : {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard})
        if (name.compare(botLevelName(level), Qt::CaseInsensitive) == 0) return level;
    return std::nullopt;
}
