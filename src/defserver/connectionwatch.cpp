/*
 * Shuts down sockets that miss their deadline, using one background thread that sleeps until the
 * earliest one. Callers register a descriptor, switch its entry between the request and answer
 * time limits, and finally remove it; one mutex guards the entries and the earliest deadline. The
 * watch only shuts a socket down, so closing the descriptor stays with the caller.
 */
#include "connectionwatch.h"

#include <sys/socket.h>

#include <algorithm>

struct ConnectionWatch::Entry {
    int fd = -1;
    Clock::time_point deadline;
    bool shut = false;
    // The entry's own place in the list, so closed() can erase it without a search.
    EntryList::iterator self;
};

ConnectionWatch::ConnectionWatch(std::chrono::milliseconds requestTime,
                                 std::chrono::milliseconds answerTime, size_t maxConnections)
    : m_requestTime(requestTime),
      m_answerTime(answerTime),
      m_maxConnections(std::max<size_t>(maxConnections, 1)),
      m_thread([this] { loop(); }) {}

ConnectionWatch::~ConnectionWatch() {
    {
        // Setting the flag under the lock means the loop either sees it before waiting or is
        // already waiting when notified; otherwise the wake-up could be missed and join() would
        // hang.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

ConnectionWatch::Entry* ConnectionWatch::opened(int fd) {
    const std::lock_guard lock(m_mutex);
    m_entries.emplace_back();
    Entry& entry = m_entries.back();
    entry.fd = fd;
    entry.self = std::prev(m_entries.end());
    setDeadline(entry, Clock::now() + m_requestTime);
    // Past the limit the oldest connections still open make room.
    size_t live = 0;
    for (const Entry& e : m_entries) live += e.shut ? 0 : 1;
    // New entries go to the back, so this walks from the oldest. With a limit of 2 and three live
    // entries, the first live one is shut. As the limit is at least 1, the new entry itself is
    // never reached.
    for (auto it = m_entries.begin(); live > m_maxConnections && it != m_entries.end(); ++it) {
        if (it->shut) continue;
        shutDown(*it);
        --live;
    }
    return &entry;
}

void ConnectionWatch::answering(Entry* entry) {
    const std::lock_guard lock(m_mutex);
    setDeadline(*entry, Clock::now() + m_answerTime);
}

void ConnectionWatch::waiting(Entry* entry) {
    const std::lock_guard lock(m_mutex);
    setDeadline(*entry, Clock::now() + m_requestTime);
}

// The pointer is invalid afterwards. Call this before closing the descriptor, or the loop could
// shut down an unrelated socket that was given the same number.
void ConnectionWatch::closed(Entry* entry) {
    const std::lock_guard lock(m_mutex);
    m_entries.erase(entry->self);
}

void ConnectionWatch::setDeadline(Entry& entry, Clock::time_point deadline) {
    entry.deadline = deadline;
    // Only an earlier deadline needs to wake the thread. When one moves later, m_earliest stays
    // too early, and the loop wakes once, shuts nothing for it and works out the next time afresh.
    if (deadline < m_earliest) {
        m_earliest = deadline;
        m_changed.notify_one();
    }
}

void ConnectionWatch::shutDown(Entry& entry) {
    // The mark keeps the entry from being counted or shut again while it waits for closed().
    entry.shut = true;
    ::shutdown(entry.fd, SHUT_RDWR);
}

void ConnectionWatch::loop() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_earliest == Clock::time_point::max()) {
            m_changed.wait(lock);
        } else {
            m_changed.wait_until(lock, m_earliest);
        }
        const auto now = Clock::now();
        // Covers spurious wake-ups and notifications of a new, earlier deadline: the loop goes
        // back to wait with the current value.
        if (now < m_earliest) continue;
        // Rebuilt from the entries still live; if none is left it stays at max and the thread
        // waits without a time limit.
        m_earliest = Clock::time_point::max();
        for (Entry& entry : m_entries) {
            if (entry.shut) continue;
            if (entry.deadline <= now) {
                shutDown(entry);
            } else {
                m_earliest = std::min(m_earliest, entry.deadline);
            }
        }
    }
}
