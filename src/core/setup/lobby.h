#pragma once

#include <QList>
#include <QString>
#include <array>

// The four lobby slots of the setup dialog: slot 0 is the local player; on the host slot k
// is the player on connection k, on a joining copy slot 1 is the host.
class Lobby {
public:
    static constexpr int SlotCount = 4;

    struct Slot {
        QString name = QStringLiteral("Game Host");
        qint16 colour = 5;
        bool ready = false;
    };

    const Slot& slot(int i) const { return m_slots[static_cast<std::size_t>(i)]; }
    // Sets the name of slot i.
    void setName(int i, const QString& name) { m_slots[static_cast<std::size_t>(i)].name = name; }
    // Slot i takes counter colour `colour`; returns false (slot unchanged) outside 1..6.
    bool setLobbyCounter(int i, int colour);
    // Sets the ready tick of slot i.
    void setReady(int i, bool ready) { m_slots[static_cast<std::size_t>(i)].ready = ready; }

    // First slot 0..3 whose name equals `name` exactly, or 0 when none does.
    int findPlayerIndex(const QString& name) const;
    // Whether slot i (1..3) holds a player: a name that is neither empty nor "Game Host".
    bool holdsPlayer(int i) const;
    // The counter colours of the players in slots 1..3.
    QList<int> otherColours() const;

    // First slot 1..3 whose name is empty or still "Game Host", or 0 when none is.
    int getFreePlayerSlot() const;

private:
    std::array<Slot, SlotCount> m_slots;
};
