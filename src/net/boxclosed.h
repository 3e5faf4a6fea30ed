#pragma once

#include <functional>
#include <memory>
#include <utility>

// What follows a box that does not hold its caller: the box is shown, the caller returns, and
// this runs once the player has closed the box. Copies share one continuation, which runs at
// most once. A receiver that shows the box says so with hold() and calls the continuation when
// the box closes; a box nobody holds counts as closed as soon as it has been offered.
class BoxClosed {
public:
    BoxClosed() : m_state(std::make_shared<State>()) {}
    explicit BoxClosed(std::function<void()> then) : BoxClosed() {
        m_state->then = std::move(then);
    }

    // The box has closed: runs the continuation, the first time only.
    void operator()() const {
        std::function<void()> then = std::exchange(m_state->then, nullptr);
        m_state->closed = true;
        if (then) then();
    }
    // The box is being shown: whoever offered it must not close it on its own.
    void hold() const { m_state->held = true; }
    // Whether a receiver shows the box.
    bool held() const { return m_state->held; }
    // Whether the box has closed.
    bool closed() const { return m_state->closed; }

private:
    struct State {
        std::function<void()> then;
        bool held = false;
        bool closed = false;
    };
    std::shared_ptr<State> m_state;
};
