#include "bot/botpace.h"

QString BotPaceName(BotPace pace) {
    switch (pace) {
        case BotPace::Slow: return QStringLiteral("slow");
        case BotPace::Fast: return QStringLiteral("fast");
        case BotPace::Normal: break;
    }
    return QStringLiteral("normal");
}

std::optional<BotPace> BotPaceFromName(const QString& name) {
    for (BotPace pace : {BotPace::Slow, BotPace::Normal, BotPace::Fast})
        if (name.compare(BotPaceName(pace), Qt::CaseInsensitive) == 0) return pace;
    return std::nullopt;
}

int BotPaceMs(BotPace pace) {
    switch (pace) {
        case BotPace::Slow: return 1200;
        case BotPace::Fast: return 100;
        case BotPace::Normal: break;
    }
    return 400;
}
