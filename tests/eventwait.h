#pragma once
// Waiting in tests for something to happen, without sleeping.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

namespace eventwait {

// Processes events as they come until `done` holds; false after `ms` milliseconds. Unlike
// QTest::qWait, QTest::qWaitFor and the QTRY macros it never sleeps between passes, so the
// game's 1 ms and 25 ms timers keep their pace and a test goes on the moment its condition
// holds. Objects deleted later are deleted on the way, as QTest::qWaitFor does.
template <class F>
bool waitUntil(F done, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    QTimer wake;  // ends every wait for events below in good time
    wake.start(5);
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

}  // namespace eventwait
