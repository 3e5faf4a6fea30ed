/*
 * Runs one single-shot timer for the seat that holds the turn, with m_seat 0 meaning that nobody
 * is watched.
 */
#include "stallwatch.h"

StallWatch::StallWatch(const std::chrono::milliseconds& after,
                       std::function<void(int seat)> onStall, QObject* parent)
    : QObject(parent), m_onStall(std::move(onStall)), m_after(after) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_seat != 0 && m_onStall) m_onStall(m_seat);
    });
}

void StallWatch::turnTo(int seat) {
    m_seat = seat;
    if (seat == 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(m_after);
}

void StallWatch::heardFrom(int seat) {
    // Data from a seat out of turn must not lengthen the holder's time. A restart also arms the
    // timer again after a report.
    if (seat != 0 && seat == m_seat) m_timer.start(m_after);
}

void StallWatch::stop() {
    m_seat = 0;
    m_timer.stop();
}
