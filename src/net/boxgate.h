#pragma once

#include <deque>
#include <functional>

// The message boxes that the network opens, one at a time: a box asked for while another is
// open is not shown (the caller puts its text elsewhere, or has it follow the open one).
class BoxGate {
public:
    // Whether one of the network's boxes is open.
    bool isOpen() const { return m_open; }
    // Opens a box through `show`, which returns once the player has closed it; false, and
    // nothing shown, while another box is open. What waits for the box to close runs after it.
    bool open(const std::function<void()>& show);
    // Runs `then` once no box is open: at once when none is, else after the open one (and
    // whatever waited before it) has closed.
    void afterBox(std::function<void()> then);

private:
    void runWaiting();

    bool m_open = false;
    std::deque<std::function<void()>> m_waiting;
};
