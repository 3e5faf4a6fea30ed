/*
 * Moves one letter from a board square to a rack slot on a timer. launch() sets the start, the
 * first tick draws the slot and the step, and the last tick ends the flight and emits landed().
 */
#include "letterflight.h"

#include "game/board.h"
#include "game/randomsource.h"
#include "setup/gamecontext.h"

namespace {
constexpr int kFlightIntervalMs = 1;
}  // namespace

LetterFlight::LetterFlight(const Rack& rack, GameContext& context, QObject* parent)
    : QObject(parent), m_rack(rack), m_context(context) {
    m_timer.setInterval(kFlightIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LetterFlight::tick);
}

void LetterFlight::launch(const QString& text, int square) {
    Flight flight;
    flight.caption = text;
    const Square& from = Board::instance().square(square);
    flight.position = QPointF(from.left, from.top);
    m_flight = flight;
    m_timer.start();
    emit changed();
}

void LetterFlight::tick() {
    if (!m_flight) return;
    Flight& f = *m_flight;
    if (f.ticks == 0) {
        f.slot = drawArrivalSlot(m_rack, *m_context.random);
        const QPoint step = flightStep(f.position, rackSlotPosition(f.slot));
        f.stepX = step.x();
        f.stepY = step.y();
    }
    f.position -= QPointF(f.stepX, f.stepY);
    ++f.ticks;
    // The slot is copied because reset() destroys what f refers to. Flight and timer end before
    // landed(), so a launch() from a receiver is not stopped here.
    if (f.ticks == Flight::Ticks) {
        const int slot = f.slot;
        m_flight.reset();
        m_timer.stop();
        emit landed(slot);
    }
    emit changed();
}
