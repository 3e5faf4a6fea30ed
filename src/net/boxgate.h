#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "boxclosed.h"

// The message boxes that the network opens, one at a time, none holding its caller: a box
// asked for while another is open is not shown (the caller puts its text elsewhere, or has it
// follow the open one).
class BoxGate {
public:
    BoxGate();
    // What waits for a box is dropped: it refers to the gate's owner.
    ~BoxGate();
    BoxGate(const BoxGate&) = delete;
    BoxGate& operator=(const BoxGate&) = delete;

    // Whether one of the network's boxes is open.
    bool isOpen() const { return m_state->open; }
    // Opens a box through `show`, which returns at once and calls the BoxClosed it is handed
    // when the player has closed the box; `then` runs after that, before whatever waited for
    // the box. False, and nothing shown, while another box is open.
    bool open(const std::function<void(BoxClosed)>& show, std::function<void()> then = {});
    // Runs `then` once no box is open: at once when none is, else after the open one (and
    // whatever waited before it) has closed.
    void afterBox(std::function<void()> then);

private:
    // Shared with the open box's BoxClosed, which may outlive the gate.
    struct State {
        bool open = false;
        bool alive = true;
        std::deque<std::function<void()>> waiting;
    };
    static void runWaiting(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
};
