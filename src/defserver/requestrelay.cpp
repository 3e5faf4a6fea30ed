#include "requestrelay.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "headcheck.h"
#include "httpanswer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kChunk = 16 * 1024;
constexpr int kDrainChunks = 64;  // at most 1 MiB is read from a library socket that has closed

// Marks the listening socket and the wake-up descriptor among the epoll events.
char g_listenTag;
char g_wakeTag;

// The relay's own answer to a refused head, framed as the library frames the service's.
std::string refusalBytes(int status) {
    const defhttp::Answer answer = defhttp::refusal(status);
    return "HTTP/1.1 " + std::to_string(status) + ' ' + defhttp::reason(status) +
           "\r\nConnection: close\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
           std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
}

// Writes what it can of `pending` to `fd`; false when the socket has failed.
bool flush(int fd, std::string& pending) {
    while (!pending.empty()) {
        const ssize_t n = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (n > 0) {
            pending.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

}  // namespace

struct RequestRelay::Connection {
    struct Side {
        Connection* connection;
        bool client;
    };
    int client = -1;
    int library = -1;
    Side clientSide{this, true};
    Side librarySide{this, false};
    std::string unchecked;      // from the client, its head not yet whole
    std::string toLibrary;      // checked, not yet taken by the library
    std::string toClient;       // from the library (or the relay's 400), not yet taken
    size_t bodyLeft = 0;        // bytes of the current body, passed on unchecked
    bool unframed = false;      // everything passes unchecked from now on
    int refused = 0;            // a head was refused with this status: the library's answers go
                                // first, then ours
    bool clientEnded = false;   // the client sends no more
    bool libraryShut = false;   // the library was told no more comes
    bool libraryEnded = false;  // the library has closed its side
    bool broken = false;        // a socket failed: the connection goes
    bool closed = false;        // its sockets are closed; erased once the current events are done
    Clock::time_point drainBy = Clock::time_point::max();
    unsigned clientEvents = 0;
    unsigned libraryEvents = 0;
};

RequestRelay::RequestRelay(int listenFd, size_t maxHeadBytes, std::chrono::milliseconds drainTime,
                           HandOver handOver)
    : m_listenFd(listenFd),
      m_maxHeadBytes(maxHeadBytes),
      m_drainTime(drainTime),
      m_handOver(std::move(handOver)),
      m_epollFd(::epoll_create1(EPOLL_CLOEXEC)),
      m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_epollFd < 0 || m_wakeFd < 0) return;
    epoll_event listen{EPOLLIN, {.ptr = &g_listenTag}};
    epoll_event wake{EPOLLIN, {.ptr = &g_wakeTag}};
    if (::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_listenFd, &listen) != 0 ||
        ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_wakeFd, &wake) != 0)
        return;
    m_thread = std::thread([this] { loop(); });
}

RequestRelay::~RequestRelay() {
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    for (Connection& c : m_connections) close(c);
    m_connections.clear();
    for (const int fd : {m_listenFd, m_epollFd, m_wakeFd}) {
        if (fd >= 0) ::close(fd);
    }
}

void RequestRelay::loop() {
    epoll_event events[64];
    for (;;) {
        Clock::time_point next = Clock::time_point::max();
        for (const Connection& c : m_connections) next = std::min(next, c.drainBy);
        int timeout = -1;
        if (next != Clock::time_point::max()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            timeout = static_cast<int>(std::clamp<long long>(left, 0, 60000));
        }
        const int n = ::epoll_wait(m_epollFd, events, 64, timeout);
        if (n < 0 && errno != EINTR) return;
        for (int i = 0; i < n; ++i) {
            void* tag = events[i].data.ptr;
            if (tag == &g_wakeTag) return;
            if (tag == &g_listenTag) {
                accept();
                continue;
            }
            // Both sides of one connection may be in this batch: a connection closed by the
            // first stays in place until the batch is done.
            auto* side = static_cast<Connection::Side*>(tag);
            if (!side->connection->closed)
                serve(*side->connection, side->client, events[i].events);
        }
        // Connections whose last answer could not reach the client in time.
        const auto now = Clock::now();
        for (Connection& c : m_connections) {
            if (!c.closed && c.drainBy <= now) close(c);
        }
        m_connections.remove_if([](const Connection& c) { return c.closed; });
    }
}

void RequestRelay::accept() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int client = ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // nothing more waiting (or no descriptor left: the next event retries)
        }
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
            ::close(client);
            continue;
        }
        m_connections.emplace_back();
        Connection& c = m_connections.back();
        c.client = client;
        c.library = pair[0];
        epoll_event none{0, {.ptr = &c.clientSide}};
        epoll_event none2{0, {.ptr = &c.librarySide}};
        ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, c.client, &none);
        ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, c.library, &none2);
        if (!m_handOver(pair[1], reinterpret_cast<sockaddr*>(&address), length)) {
            close(c);  // the library refused it (its connection limit) and closed its end
            continue;
        }
        watch(c);
    }
}

void RequestRelay::serve(Connection& c, bool fromClient, unsigned events) {
    char buffer[kChunk];
    if (fromClient) {
        if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
            const ssize_t n = ::recv(c.client, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.unchecked.append(buffer, static_cast<size_t>(n));
            } else if (n == 0) {
                c.clientEnded = true;
                if (events & (EPOLLHUP | EPOLLERR)) c.broken = true;  // gone both ways
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                c.broken = true;
            }
        }
        if ((events & EPOLLOUT) && !flush(c.client, c.toClient)) c.broken = true;
    } else {
        if (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) {
            const ssize_t n = ::recv(c.library, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.toClient.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                endLibrary(c);
            }
        }
        if (!c.libraryEnded && (events & EPOLLOUT) && !flush(c.library, c.toLibrary)) endLibrary(c);
    }
    relay(c);
}

void RequestRelay::relay(Connection& c) {
    // The client's bytes pass on head by head, each checked before the library reads it.
    while (!c.refused && !c.unchecked.empty()) {
        if (c.unframed) {
            c.toLibrary += c.unchecked;
            c.unchecked.clear();
        } else if (c.bodyLeft > 0) {
            const size_t n = std::min(c.bodyLeft, c.unchecked.size());
            c.toLibrary.append(c.unchecked, 0, n);
            c.unchecked.erase(0, n);
            c.bodyLeft -= n;
        } else {
            const defhttp::HeadCheck head = defhttp::checkHead(c.unchecked, m_maxHeadBytes);
            if (head.kind == defhttp::HeadCheck::Kind::Incomplete) break;
            if (head.kind == defhttp::HeadCheck::Kind::Unframed) {
                c.unframed = true;
            } else if (head.kind == defhttp::HeadCheck::Kind::Refuse) {
                c.refused = head.status;
                c.unchecked.clear();
            } else {
                c.toLibrary.append(c.unchecked, 0, head.length);
                c.unchecked.erase(0, head.length);
                c.bodyLeft = head.bodyBytes;
            }
        }
    }
    if (!c.libraryEnded && !flush(c.library, c.toLibrary)) endLibrary(c);
    // After a refused head, or the client's end, the library hears that nothing more comes:
    // it answers what it has and closes.
    if ((c.refused || c.clientEnded) && c.toLibrary.empty() && !c.libraryShut && !c.libraryEnded) {
        c.libraryShut = true;
        ::shutdown(c.library, SHUT_WR);
    }
    if (c.libraryEnded && c.refused) {
        c.toClient += refusalBytes(c.refused);
        c.refused = 0;  // answered once
        c.clientEnded = true;
    }
    if (!flush(c.client, c.toClient)) c.broken = true;
    if (c.broken || (c.libraryEnded && c.toClient.empty())) {
        close(c);
        return;
    }
    if (c.libraryEnded && c.drainBy == Clock::time_point::max())
        c.drainBy = Clock::now() + m_drainTime;
    watch(c);
}

void RequestRelay::watch(Connection& c) {
    // Each side is read only while what came from it before has gone on.
    unsigned client = 0;
    if (!c.clientEnded && !c.refused && !c.libraryEnded && c.toLibrary.empty() &&
        c.unchecked.size() <= m_maxHeadBytes + kChunk)
        client |= EPOLLIN;
    if (!c.toClient.empty()) client |= EPOLLOUT;
    unsigned library = 0;
    if (!c.libraryEnded && c.toClient.empty()) library |= EPOLLIN;
    if (!c.libraryEnded && !c.toLibrary.empty()) library |= EPOLLOUT;
    if (client != c.clientEvents) {
        epoll_event e{client, {.ptr = &c.clientSide}};
        ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, c.client, &e);
        c.clientEvents = client;
    }
    if (!c.libraryEnded && library != c.libraryEvents) {
        epoll_event e{library, {.ptr = &c.librarySide}};
        ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, c.library, &e);
        c.libraryEvents = library;
    }
}

void RequestRelay::endLibrary(Connection& c) {
    // What the library sent before it closed (a refusal of a head it could not take, say)
    // still goes to the client, also when the relay learnt of the close by a failed send.
    char buffer[kChunk];
    for (int i = 0; i < kDrainChunks; ++i) {
        const ssize_t n = ::recv(c.library, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        c.toClient.append(buffer, static_cast<size_t>(n));
    }
    // Closed at once: a socket that has ended would wake the loop for ever.
    ::epoll_ctl(m_epollFd, EPOLL_CTL_DEL, c.library, nullptr);
    ::close(c.library);
    c.library = -1;
    c.libraryEnded = true;
}

void RequestRelay::close(Connection& c) {
    for (const int fd : {c.client, c.library}) {
        if (fd < 0) continue;
        ::epoll_ctl(m_epollFd, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
    }
    c.client = -1;
    c.library = -1;
    c.closed = true;
}
