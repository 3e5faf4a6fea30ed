/*
 * Accepts loopback connections on a thread of its own, reads each request's head and lets a
 * replaceable function write the answer. Tests change that function and read the request list from
 * their own thread, so one mutex guards both, while the stop flag and byte count are atomic. The
 * polls wait at most 50 ms, so that their loops look at the stop flag again.
 */
#include "fakehttpserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

FakeHttpServer::FakeHttpServer() {
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (m_listenFd < 0 ||
        ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 8) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    m_port = ntohs(addr.sin_port);
    // Set before the thread starts, so that the first connection already finds a behaviour to
    // call.
    setBody("<HTML>no behaviour set</HTML>");
    m_thread = std::thread([this] { serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    m_stopping = true;
    // The thread must end before the socket it polls is closed. A behaviour that ignores its
    // stopping flag would hold this up.
    m_thread.join();
    ::close(m_listenFd);
}

std::string FakeHttpServer::hostAndPort() const { return "127.0.0.1:" + std::to_string(m_port); }

void FakeHttpServer::setBehaviour(Behaviour behaviour) {
    std::lock_guard lock(m_mutex);
    m_behaviour = std::move(behaviour);
}

void FakeHttpServer::setRawReply(const std::string& raw) {
    setBehaviour(
        [this, raw](int fd, const std::atomic<bool>& stopping) { writeAll(fd, raw, stopping); });
}

void FakeHttpServer::setBody(const std::string& body) {
    setRawReply("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

std::vector<std::string> FakeHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool FakeHttpServer::writeAll(int fd, const std::string& data, const std::atomic<bool>& stopping) {
    size_t sent = 0;
    while (sent < data.size() && !stopping) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer into
        // an error here instead of a signal that could end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
        m_bytesWritten += n;
    }
    return sent == data.size();
}

void FakeHttpServer::serve() {
    while (!m_stopping) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;

        std::string head;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Reading ends at the blank line, at 1 MiB, after 5 seconds, on stop or when the peer
        // closes. Whatever came by then is still recorded and handed on.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < (1u << 20) &&
               !m_stopping && std::chrono::steady_clock::now() < deadline) {
            pollfd in{fd, POLLIN, 0};
            if (::poll(&in, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        Behaviour behaviour;
        {
            // The behaviour is copied so that it runs without the lock; otherwise setBehaviour and
            // requests would wait for a slow answer. The request is listed first, so a client that
            // has its reply will find it there.
            std::lock_guard lock(m_mutex);
            m_requests.push_back(head.substr(0, head.find("\r\n")));
            behaviour = m_behaviour;
        }
        m_bytesWritten = 0;
        behaviour(fd, m_stopping);
        ::close(fd);
    }
}
