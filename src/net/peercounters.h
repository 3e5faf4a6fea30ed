#pragma once

#include <QElapsedTimer>
#include <deque>

// Frames counted in windows of one second: each window starts with the first frame after the
// last one ended.
class FrameRate {
public:
    // Counts one frame; returns how many the present window holds.
    int count() {
        if (!m_windowStart.isValid() || m_windowStart.elapsed() >= kWindowMs) {
            m_windowStart.start();
            m_frames = 0;
        }
        return ++m_frames;
    }

private:
    static constexpr qint64 kWindowMs = 1000;
    QElapsedTimer m_windowStart;
    int m_frames = 0;
};

// Failures counted over the last minute.
class FailureCount {
public:
    FailureCount() { m_clock.start(); }
    // Counts one failure; returns how many the last minute holds.
    qsizetype count() {
        const qint64 now = m_clock.elapsed();
        m_failures.push_back(now);
        while (now - m_failures.front() > kWindowMs) m_failures.pop_front();
        return static_cast<qsizetype>(m_failures.size());
    }

private:
    static constexpr qint64 kWindowMs = 60 * 1000;
    QElapsedTimer m_clock;
    std::deque<qint64> m_failures;
};
