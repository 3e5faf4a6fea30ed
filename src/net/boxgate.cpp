#include "boxgate.h"

bool BoxGate::open(const std::function<void()>& show) {
    if (m_open) return false;
    m_open = true;
    show();
    m_open = false;
    runWaiting();
    return true;
}

void BoxGate::afterBox(std::function<void()> then) {
    m_waiting.push_back(std::move(then));
    if (!m_open) runWaiting();
}

void BoxGate::runWaiting() {
    // A waiting step may open a box of its own; the rest then wait for that one.
    while (!m_open && !m_waiting.empty()) {
        const std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
}
