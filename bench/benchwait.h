#pragma once
// The benchmarks' wait for an event that does not spin, for the benchmarks that count CPU.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace benchwait {

// Handles events as they come, sleeping while there are none, until `condition` holds; false
// after `ms` milliseconds. (The wait itself must not spin: the CPU it measures is counted.)
template <class F>
bool waitFor(F condition, int ms) {
    QDeadlineTimer deadline(ms);
    QTimer wake;  // looks at the condition again at least this often
    wake.start(20);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace benchwait
