#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "connectionwatch.h"
#include "httpanswer.h"
#include "requestrelay.h"
#include "wordnetdb.h"

struct MHD_Daemon;

// The definitions service's HTTP server: libmicrohttpd on its own polling thread (epoll),
// HTTP/1.1 with keep-alive, so a client that sends nothing, or one byte at a time, holds only
// its own connection. Every request head is checked before the library reads it (RequestRelay). Each request has one deadline for its whole arrival and another for its
// whole answer; the oldest connection makes room when the connection limit is reached.
class LookupServer {
public:
    struct Limits {
        std::chrono::milliseconds requestTime{5000};  // connection or last answer to request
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

    // Listens on `host` (an IPv4 or IPv6 address) and `port` (0: any free port) and serves
    // from then on. Returns the port, or 0 on failure with `error` set.
    int listen(const std::string& host, int port, std::string& error);

    // Blocks until stop() is called (from any thread). Returns false when nothing is served.
    bool run();
    // Makes run() return soon; safe from another thread or a signal handler.
    void stop();

    // The callbacks the library calls on its thread.
    struct Callbacks;

private:
    const wordnet::Database& m_db;
    Limits m_limits;
    ConnectionWatch m_watch;
    MHD_Daemon* m_daemon = nullptr;
    std::unique_ptr<RequestRelay> m_relay;
    int m_wakeFd = -1;
};
