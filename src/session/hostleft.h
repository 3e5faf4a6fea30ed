#pragma once

#include <QList>
#include <QString>

#include "game/standings.h"

// The text of the box a joining player sees when the host has left: who left, that the game
// cannot go on and the program ends, and, once the game has begun, the standings so far.
// `hostName` empty: the host's name is not known; `rows` empty: no standings are shown.
QString hostLeftText(const QString& hostName, const QList<StandingsRow>& rows, int rounds);
