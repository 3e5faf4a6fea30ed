#include "boxgate.h"

BoxGate::BoxGate() : m_state(std::make_shared<State>()) {}

BoxGate::~BoxGate() {
    m_state->alive = false;
    m_state->waiting.clear();
}

bool BoxGate::open(const std::function<void(BoxClosed)>& show, std::function<void()> then) {
    if (m_state->open) return false;
    m_state->open = true;
    const unsigned long long round = ++m_state->round;
    const std::weak_ptr<State> weak = m_state;
    show(BoxClosed([weak, round, then = std::move(then)] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state || !state->alive || !state->open || state->round != round) return;
        state->open = false;
        if (then) then();
        if (state->alive) runWaiting(state);
    }));
    return true;
}

void BoxGate::afterBox(std::function<void()> then) {
    m_state->waiting.push_back(std::move(then));
    if (!m_state->open) runWaiting(m_state);
}

void BoxGate::runWaiting(const std::shared_ptr<State>& state) {
    // A waiting step may open a box of its own; the rest then wait for that one.
    while (state->alive && !state->open && !state->waiting.empty()) {
        const std::function<void()> next = std::move(state->waiting.front());
        state->waiting.pop_front();
        next();
    }
}
