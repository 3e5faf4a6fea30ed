#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "httprequest.h"
#include "wordnetdb.h"

// The definitions service's HTTP server: one thread, every connection non-blocking, so a
// client that sends nothing, or one byte at a time, holds only its own connection. Each
// connection has one deadline for its whole request and another for its whole answer; the
// oldest connection makes room when the connection limit is reached.
class LookupServer {
public:
    struct Limits {
        std::chrono::milliseconds requestTime{5000};  // accept to complete request
        std::chrono::milliseconds answerTime{5000};   // complete request to answer sent
        size_t maxHeadBytes = defhttp::DefaultMaxHeadBytes;
        size_t maxBodyBytes = defhttp::DefaultMaxBodyBytes;
        size_t maxConnections = 1000;
    };

    explicit LookupServer(const wordnet::Database& db) : LookupServer(db, Limits{}) {}
    LookupServer(const wordnet::Database& db, Limits limits);
    ~LookupServer();
    LookupServer(const LookupServer&) = delete;
    LookupServer& operator=(const LookupServer&) = delete;

    // Listens on `host` (an IPv4 address) and `port` (0: any free port). Returns the port, or
    // 0 on failure with `error` set.
    int listen(const std::string& host, int port, std::string& error);

    // Serves until stop() is called (from any thread). Returns false when it could not run.
    bool run();
    // Makes run() return soon; safe from another thread or a signal handler.
    void stop();

    // How many connections are open now (for tests; read from the serving thread only).
    size_t openConnections() const;

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;
    using ConnectionList = std::list<std::unique_ptr<Connection>>;

    void acceptAll();
    void handleReadable(ConnectionList::iterator it);
    void handleWritable(ConnectionList::iterator it);
    void startAnswer(ConnectionList::iterator it, std::string answer);
    void close(ConnectionList::iterator it);
    void closeOldest();
    void expire(Clock::time_point now);
    void setDeadline(Connection& c, Clock::time_point deadline);
    int msUntilNextDeadline(Clock::time_point now) const;

    const wordnet::Database& m_db;
    Limits m_limits;
    int m_listenFd = -1;
    int m_epollFd = -1;
    int m_wakeFd = -1;
    ConnectionList m_connections;  // oldest first
    ConnectionList m_closed;       // closed, freed after the current batch of events
    Clock::time_point m_nextDeadline = Clock::time_point::max();  // no deadline is earlier
};
