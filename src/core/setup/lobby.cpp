/*
 * Keeps player names and counter colours by slot. Whether a slot from 1 up is taken is read from
 * its name alone, so a name set to empty or to the placeholder frees the slot and drops its colour
 * from otherColours.
 */
#include "setup/lobby.h"

#include "game/colours.h"

bool Lobby::setLobbyCounter(int i, int colour) {
    if (i < 0 || i >= SlotCount || !isCounterColour(colour)) return false;
    m_slots[static_cast<std::size_t>(i)].colour = static_cast<qint16>(colour);
    return true;
}

int Lobby::findPlayerIndex(const QString& name) const {
    for (int i = 0; i < SlotCount; ++i)
        if (m_slots[static_cast<std::size_t>(i)].name == name) return i;
    return 0;
}

int Lobby::getFreePlayerSlot() const {
    // Starts at 1 because slot 0 is the local player, so 0 can mean that no slot is free.
    for (int i = 1; i < SlotCount; ++i) {
        const QString& n = m_slots[static_cast<std::size_t>(i)].name;
        if (n.isEmpty() || n == QLatin1String("Game Host")) return i;
    }
    return 0;
}

bool Lobby::holdsPlayer(int i) const {
    if (i < 1 || i >= SlotCount) return false;
    const QString& n = m_slots[static_cast<std::size_t>(i)].name;
    return !n.isEmpty() && n != QLatin1String("Game Host");
}

QList<int> Lobby::otherColours() const {
    QList<int> colours;
    for (int i = 1; i < SlotCount; ++i)
        if (holdsPlayer(i)) colours << m_slots[static_cast<std::size_t>(i)].colour;
    return colours;
}
