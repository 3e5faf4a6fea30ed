#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "game/flight.h"

class Rack;
struct GameContext;

// A collected letter or token on its way from its square into the rack, moved by its timer:
// its slot is drawn on the first tick, it lands after Flight::Ticks ticks.
class LetterFlight : public QObject {
    Q_OBJECT
public:
    // Flights into `rack`, their slots drawn from the random source of `context`; both
    // outlive the flight.
    LetterFlight(const Rack& rack, GameContext& context, QObject* parent = nullptr);

    const std::optional<Flight>& flight() const { return m_flight; }
    bool running() const { return m_flight.has_value(); }
    // `text` leaves the top-left corner of `square`; the timer starts.
    void launch(const QString& text, int square);
    // One tick of the flight (the timer calls it every 1 ms); nothing when none runs.
    void tick();
    QTimer& timer() { return m_timer; }

signals:
    // The flight moved, began or ended.
    void changed();
    // The flight has ended in rack slot `slot` (before the changed() that ends it).
    void landed(int slot);

private:
    const Rack& m_rack;
    GameContext& m_context;
    std::optional<Flight> m_flight;
    QTimer m_timer;
};
