/*
 * At each lobby change in a joining copy, compares its counter colour with those of the players in
 * the slots from 1 on and adds a status line for a match.
 */
#include "colourclash.h"

#include "game/colourchoice.h"
#include "gamesession.h"

ColourClash::ColourClash(GameSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    connect(&session, &GameSession::lobbyChanged, this, &ColourClash::check);
}

void ColourClash::check() {
    if (m_session.context().networkRole != NetworkRole::Joining) return;
    const Lobby& lobby = m_session.lobby();
    const int mine = m_session.context().myCounterColour;
    for (int i = 1; i < Lobby::SlotCount; ++i) {
        if (!lobby.holdsPlayer(i) || lobby.slot(i).colour != mine) continue;
        const QString name = lobby.slot(i).name;
        // Name and colour form the key together, so a change of either is told anew: "Computer
        // 1/3" and "Computer 1/4" are separate clashes, while further lobby changes repeat
        // neither.
        const QString key = name + QLatin1Char('/') + QString::number(mine);
        if (m_told.contains(key)) continue;
        m_told.insert(key);
        m_session.addStatusLine(
            tr("Your counter colour, %1, is taken by %2: click your counter in Game Setup to "
               "choose another.")
                .arg(colourchoice::colourName(mine), name));
    }
}
