#pragma once
// The benchmarks' wait for an event that does not spin, for the benchmarks that count CPU.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace benchwait {

// Handles events as they come, sleeping while there are none, until `condition` holds; false
// after `ms` milliseconds; it looks at the condition at least every `wakeMs`. (The wait itself
// must not spin: the CPU it measures is counted.)
template <class F>
bool waitFor(F condition, int ms, int wakeMs = 20) {
    QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.start(wakeMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace benchwait
