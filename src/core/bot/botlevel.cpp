#include "bot/botlevel.h"

QString BotLevelName(BotLevel level) {
    switch (level) {
        case BotLevel::Easy: return QStringLiteral("easy");
        case BotLevel::Normal: return QStringLiteral("normal");
        case BotLevel::Hard: return QStringLiteral("hard");
    }
    return {};
}

std::optional<BotLevel> BotLevelFromName(const QString& name) {
    for (BotLevel level : {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard})
        if (name.compare(BotLevelName(level), Qt::CaseInsensitive) == 0) return level;
    return std::nullopt;
}
