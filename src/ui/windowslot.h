#pragma once

#include <QString>
#include <memory>

class QLockFile;

// This copy's number among the copies of the game running on this desktop: the lowest free
// number 0, 1, 2, ..., held for the copy's whole run by a lock file in the user's runtime
// folder. A copy that ends, or dies, frees its number; the next copy takes the lowest free one.
class WindowSlot {
public:
    // How many numbers there are; a copy that finds none free takes 0.
    static constexpr int Count = 16;

    // Takes the lowest free number for the current desktop ($WAYLAND_DISPLAY or $DISPLAY) in
    // `folder` (empty: the user's runtime folder).
    explicit WindowSlot(const QString& folder = QString());
    // Frees the number.
    ~WindowSlot();
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // The number taken, 0..Count-1.
    int number() const { return m_number; }

private:
    std::unique_ptr<QLockFile> m_lock;
    int m_number = 0;
};
