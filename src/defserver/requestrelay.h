#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <thread>

// Stands between the clients and the HTTP library: accepts every connection on a listening
// socket, hands the library one end of a socket pair for it, and passes the client's bytes on
// only once each request head has been checked (defhttp::checkHead). A head the library would
// misread is answered with 400 here, after whatever the library still answers before it; the
// library's answers pass back unchanged. Runs on a thread of its own.
class RequestRelay {
public:
    // Gives the library socket `fd` of a client at `address`; the library owns it from then
    // on and closes it, also on failure (false).
    using HandOver = std::function<bool(int fd, const sockaddr* address, socklen_t length)>;

    // Serves `listenFd` (non-blocking, listening; closed by the relay) from now on. A head
    // still incomplete past `maxHeadBytes` is left to the library; once the library has closed
    // a connection, what it sent last may take `drainTime` to reach the client.
    RequestRelay(int listenFd, size_t maxHeadBytes, std::chrono::milliseconds drainTime,
                 HandOver handOver);
    // Stops the thread and closes every socket the relay holds.
    ~RequestRelay();
    RequestRelay(const RequestRelay&) = delete;
    RequestRelay& operator=(const RequestRelay&) = delete;

    // Whether the relay runs.
    bool ok() const { return m_thread.joinable(); }

    struct Connection;

private:
    void loop();
    void accept();
    void serve(Connection& c, bool fromClient, unsigned events);
    void relay(Connection& c);
    void watch(Connection& c);
    void endLibrary(Connection& c);
    void close(Connection& c);

    const int m_listenFd;
    const size_t m_maxHeadBytes;
    const std::chrono::milliseconds m_drainTime;
    const HandOver m_handOver;
    int m_epollFd = -1;
    int m_wakeFd = -1;
    std::list<Connection> m_connections;  // only the relay's thread touches them
    std::thread m_thread;
};
