#pragma once

#include <QString>
#include <vector>

#include "gamerecord.h"
#include "seat.h"
#include "setup/lobby.h"

// The return of a player whose connection to the running game ended: which seats were left
// and by whom, the record of the game so far, and the messages that bring a player who comes
// back up to date.
class PlayerReturn {
public:
    // Over the host's seats and lobby, which must outlive it.
    PlayerReturn(host::Seats& seats, const Lobby& lobby) : m_seats(seats), m_lobby(lobby) {}

    // The moves and words of the running game, kept for players who come back.
    GameRecord& record() { return m_record; }
    // The seat of the running game that `name` left, or 0 when there is none.
    int vacatedSeatOf(const QString& name) const;
    // `name` left `seat` of the running game from `address` and may come back to it from
    // there.
    void vacate(int seat, const QString& name, const QHostAddress& address);
    // The player who left `seat` is back on it: it hears moves and words only once it has
    // been brought up to date.
    void comeBack(int seat);
    // A new player takes `seat`: what its former player did is no longer that seat's.
    void newPlayer(int seat) { m_record.forgetSeat(seat); }
    const GameRecord& record() const { return m_record; }
    // The name `seat` goes by in the game (its present or its departed player).
    QString seatName(int seat) const;
    // The player who left `seat` and may come back to it; empty when there is none.
    const QString& vacatedName(int s) const { return seat(s).vacatedName; }
    // The counter colour of `seat`'s lobby slot.
    qint16 colourOf(int s) const { return m_lobby.slot(s).colour; }
    // The game so far for the player back on `seat`, the turn included when `turnSlot` stands
    // at that seat: the messages in the order they go out, as CatchUp sends them while the
    // game stands still.
    std::vector<QString> catchUp(int seat, int turnSlot) const;

private:
    host::Seat& seat(int s) { return m_seats[static_cast<std::size_t>(s)]; }
    const host::Seat& seat(int s) const { return m_seats[static_cast<std::size_t>(s)]; }

    host::Seats& m_seats;
    const Lobby& m_lobby;
    GameRecord m_record;
};
