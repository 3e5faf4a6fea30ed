#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "seat.h"

class PlayerReturn;

// The catch-up of a player who is back on its seat of the running game, one message at a
// time: the players still away, its colour, where the counters stand, the start, every word in
// order and every seat's finished turns (its own among them, as "CantMakeWord"), then the
// departures of those still away. The game may go on between two messages:
// moves and words played meanwhile (which the game does not send to a seat being brought up
// to date) follow in order, so the copy ends up knowing the whole game.
class CatchUp {
public:
    // The most messages a second the host sends in a catch-up: half of what a joining copy
    // takes from it (PeerLimits), the rest left for the game going on meanwhile.
    static constexpr int MessagesPerSecond = 100;

    // For the player back on `seat` of `game`, which must outlive the catch-up.
    CatchUp(const PlayerReturn& game, int seat) : m_game(game), m_seat(seat) {}

    // The next message of the catch-up as the game stands now; nothing once the copy knows
    // the whole game (its turn, if it has it, is the host's to hand over).
    std::optional<QString> next();
    // The seat whose player the message just taken announced ("NewPlayer" of a player still
    // away), once; 0 when it announced nobody.
    int takeAnnounced() { return std::exchange(m_announced, 0); }
    // The seat whose player the message just taken told of leaving, once; 0 when none.
    int takeDeparted() { return std::exchange(m_departed, 0); }

private:
    enum class Step { Away, Colour, Squares, Started, Words, Departures, Done };

    // The next word or move played that the copy has not yet had.
    std::optional<QString> news();

    const PlayerReturn& m_game;
    int m_seat;
    Step m_step = Step::Away;
    int m_at = 0;  // the seat (or the name among m_away) the current step has reached
    QStringList m_away;
    std::array<qint16, host::Seat::Count> m_shown{-1, -1, -1, -1};
    std::size_t m_words = 0;
    std::array<int, host::Seat::Count> m_turns{};  // the turns of each seat sent so far
    int m_announced = 0;
    int m_departed = 0;
};
