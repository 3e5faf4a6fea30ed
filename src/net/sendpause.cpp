/*
 * Each wait runs a nested event loop up to a precise deadline, so handlers run inside it and may
 * start further waits. The loops in progress are listed in m_running, which is how stop() and the
 * destructor reach waits still on the stack. Nothing clears m_stopped again.
 */
#include "sendpause.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>

SendPause::~SendPause() { stop(); }

std::chrono::microseconds SendPause::lengthOf(int passes) {
    if (passes <= 0) return std::chrono::microseconds{0};
    // Half of DefaultPasses is added to round to the nearest microsecond: 1 pass gives (50000 +
    // 16383) / 32767 = 2.
    return std::chrono::microseconds{(DefaultLength.count() * passes + DefaultPasses / 2) /
                                     DefaultPasses};
}

void SendPause::wait(std::chrono::microseconds length) {
    using namespace std::chrono;
    if (m_stopped || length <= microseconds{0}) return;
    if (length < milliseconds{1}) {
        QCoreApplication::processEvents();
        return;
    }
    const QDeadlineTimer deadline(duration_cast<nanoseconds>(length), Qt::PreciseTimer);
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A handler run by the loop may delete this object, so members are touched after exec() only
    // while self is set.
    const QPointer<SendPause> self(this);
    m_running.push_back(&loop);
    while (self && !m_stopped) {
        const qint64 leftNs = deadline.remainingTimeNSecs();
        if (leftNs <= 0) break;
        // Whole milliseconds, rounded up: the timer never ends the pause early.
        wake.start(milliseconds{(leftNs + 999'999) / 1'000'000});
        if (loop.exec() != 0) break;  // the program is ending: no event loop runs any more
    }
    if (self) std::erase(m_running, &loop);
}

void SendPause::stop() {
    m_stopped = true;
    for (QEventLoop* loop : m_running) loop->quit();
}
