#pragma once

#include <QString>

// How the host's red lines quote what a player sent.
namespace hostlines {

// `text` in double quotes, cut after 40 characters with "...".
inline QString Quoted(const QString& text) {
    constexpr int kShown = 40;
    return QLatin1Char('"') +
           (text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

}  // namespace hostlines
