#include "boxgate.h"

BoxGate::BoxGate() : m_state(std::make_shared<State>()) {}

BoxGate::~BoxGate() {
    m_state->alive = false;
    m_state->waiting.clear();
}

bool BoxGate::open(const std::function<void(BoxClosed)>& show, std::function<void()> then) {
    if (m_state->open) return false;
    m_state->open = true;
    // A BoxClosed runs once, and only this box's can close the gate while it is open.
    show(BoxClosed([state = m_state, then = std::move(then)] {
        if (!state->alive) return;
        state->open = false;
        if (then) then();
        runWaiting(state);
    }));
    return true;
}

void BoxGate::afterBox(std::function<void()> then) {
    m_state->waiting.push_back(std::move(then));
    runWaiting(m_state);
}

void BoxGate::runWaiting(const std::shared_ptr<State>& state) {
    // A waiting step may open a box of its own; the rest then wait for that one.
    while (state->alive && !state->open && !state->waiting.empty()) {
        const std::function<void()> next = std::move(state->waiting.front());
        state->waiting.pop_front();
        next();
    }
}
