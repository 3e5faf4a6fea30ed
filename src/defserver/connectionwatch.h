#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <thread>

// Time and number bounds for the connections the HTTP library serves: a request must arrive
// whole within one time and its answer be taken within another, and at the connection limit
// the oldest connection makes room. An overdue connection's socket is shut down from the
// watch's own thread; the library then sees it end and closes it on its own thread.
// Every member may be called from any thread.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;
    struct Entry;

    ConnectionWatch(std::chrono::milliseconds requestTime, std::chrono::milliseconds answerTime,
                    size_t maxConnections);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // A new connection on socket `fd`: its first request's time begins.
    Entry* opened(int fd);
    // The connection's request is whole and its answer queued: the answer's time begins.
    void answering(Entry* entry);
    // The connection's answer has gone (or the request ended): the next request's time begins.
    void waiting(Entry* entry);
    // The library has closed the connection; `entry` is gone. Must come before the socket
    // is closed, so a reused descriptor is never shut down.
    void closed(Entry* entry);

private:
    using EntryList = std::list<Entry>;

    void loop();
    void setDeadline(Entry& entry, Clock::time_point deadline);
    void shutDown(Entry& entry);

    const std::chrono::milliseconds m_requestTime;
    const std::chrono::milliseconds m_answerTime;
    const size_t m_maxConnections;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    EntryList m_entries;                                      // oldest first
    Clock::time_point m_earliest = Clock::time_point::max();  // no deadline is earlier
    bool m_stopping = false;
    std::thread m_thread;
};
