/*
 * Finds the next holder by scanning upwards without wrapping round, so running past the last seat
 * hands the turn back to the host, 0.
 */
#include "turnrotation.h"

qint16 TurnRotation::nextAfter(int from, const host::Seats& seats) {
    for (int s = from + 1; s < host::Seat::Count; ++s)
        if (seats[static_cast<std::size_t>(s)].seated()) return static_cast<qint16>(s);
    return 0;
}

qint16 TurnRotation::advance(const host::Seats& seats) {
    m_current = nextAfter(m_current, seats);
    return m_current;
}

qint16 TurnRotation::passFromHost(const host::Seats& seats) {
    m_current = nextAfter(0, seats);
    return m_current;
}
