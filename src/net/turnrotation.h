#pragma once

#include <QtGlobal>

#include "seat.h"

// Whose turn it is at the host: the host (0), then each seated player in socket order, then
// the host again. Seats without a registered player on an open connection are passed over.
class TurnRotation {
public:
    // 0 while it is the host's turn, else the socket of the joining player who has it.
    qint16 current() const { return m_current; }
    // Whether the player on `seat` holds the turn.
    bool holds(int seat) const { return m_current == seat; }
    // A game taken up again: the turn stands at `seat` (0 the host).
    void standAt(qint16 seat) { m_current = seat; }
    // The turn moves on from the present holder; returns the new holder.
    qint16 advance(const host::Seats& seats);
    // The host's turn is over: the first seated player has it, or the host keeps it when
    // nobody is seated; returns the new holder.
    qint16 passFromHost(const host::Seats& seats);

private:
    // The first seated socket after `from`, or 0 when none is.
    static qint16 nextAfter(int from, const host::Seats& seats);

    qint16 m_current = 0;
};
