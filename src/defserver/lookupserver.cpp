#include "lookupserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

struct LookupServer::Connection {
    enum class Phase { Request, Answer, Drain };

    int fd = -1;
    Phase phase = Phase::Request;
    Clock::time_point deadline;
    defhttp::RequestParser parser;
    std::string answer;
    size_t sent = 0;
    size_t drained = 0;
    ConnectionList::iterator self;

    Connection(size_t maxHead, size_t maxBody) : parser(maxHead, maxBody) {}
};

namespace {

// How long a connection may go on sending after its answer, before it is closed anyway.
constexpr auto kDrainTime = std::chrono::milliseconds(1000);
constexpr size_t kDrainBytes = 64 * 1024;

}  // namespace

LookupServer::LookupServer(const wordnet::Database& db, Limits limits)
    : m_db(db), m_limits(limits) {
    m_epollFd = ::epoll_create1(EPOLL_CLOEXEC);
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_epollFd >= 0 && m_wakeFd >= 0) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = nullptr;
        ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, m_wakeFd, &ev);
    }
}

LookupServer::~LookupServer() {
    while (!m_connections.empty()) close(m_connections.begin());
    m_closed.clear();
    if (m_listenFd >= 0) ::close(m_listenFd);
    if (m_wakeFd >= 0) ::close(m_wakeFd);
    if (m_epollFd >= 0) ::close(m_epollFd);
}

int LookupServer::listen(const std::string& host, int port, std::string& error) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (port < 0 || port > 65535 || ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        error = "not an IPv4 address and port: " + host + ':' + std::to_string(port);
        return 0;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return 0;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return 0;
    }
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.ptr = &m_listenFd;
    if (m_epollFd < 0 || ::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
        error = "cannot watch the listening socket";
        ::close(fd);
        return 0;
    }
    m_listenFd = fd;
    return ntohs(address.sin_port);
}

void LookupServer::stop() {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}

size_t LookupServer::openConnections() const { return m_connections.size(); }

bool LookupServer::run() {
    if (m_listenFd < 0 || m_epollFd < 0 || m_wakeFd < 0) return false;
    epoll_event events[256];
    for (;;) {
        const int timeout = msUntilNextDeadline(Clock::now());
        const int n = ::epoll_wait(m_epollFd, events, 256, timeout);
        if (n < 0 && errno != EINTR) return false;
        for (int i = 0; i < n; ++i) {
            void* const tag = events[i].data.ptr;
            if (tag == nullptr) return true;  // stop()
            if (tag == &m_listenFd) {
                acceptAll();
                continue;
            }
            auto* connection = static_cast<Connection*>(tag);
            if (connection->fd < 0) continue;  // closed earlier in this batch
            const auto it = connection->self;
            if (connection->phase == Connection::Phase::Answer) {
                handleWritable(it);
            } else {
                handleReadable(it);
            }
        }
        m_closed.clear();
        const auto now = Clock::now();
        if (now >= m_nextDeadline) expire(now);
        m_closed.clear();
    }
}

void LookupServer::acceptAll() {
    for (;;) {
        if (m_connections.size() >= m_limits.maxConnections) closeOldest();
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of descriptors: the oldest connection makes room for the next attempt.
            if ((errno == EMFILE || errno == ENFILE) && !m_connections.empty()) {
                closeOldest();
                continue;
            }
            return;  // EAGAIN, or nothing more to be done now
        }
        auto connection =
            std::make_unique<Connection>(m_limits.maxHeadBytes, m_limits.maxBodyBytes);
        connection->fd = fd;
        Connection* raw = connection.get();
        setDeadline(*raw, Clock::now() + m_limits.requestTime);
        m_connections.push_back(std::move(connection));
        raw->self = std::prev(m_connections.end());
        epoll_event ev{};
        ev.events = EPOLLIN | EPOLLRDHUP;
        ev.data.ptr = raw;
        if (::epoll_ctl(m_epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) close(raw->self);
    }
}

void LookupServer::handleReadable(ConnectionList::iterator it) {
    Connection& c = **it;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n == 0) {
            close(it);  // the client hung up (before or after its answer)
            return;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) close(it);
            return;
        }
        if (c.phase == Connection::Phase::Drain) {
            c.drained += static_cast<size_t>(n);
            if (c.drained > kDrainBytes) {
                close(it);
                return;
            }
            continue;
        }
        const auto state = c.parser.feed(std::string_view(buffer, static_cast<size_t>(n)));
        if (state != defhttp::RequestParser::State::NeedMore) {
            startAnswer(it, defhttp::Respond(m_db, c.parser));
            return;
        }
    }
}

void LookupServer::startAnswer(ConnectionList::iterator it, std::string answer) {
    Connection& c = **it;
    c.phase = Connection::Phase::Answer;
    c.answer = std::move(answer);
    c.sent = 0;
    setDeadline(c, Clock::now() + m_limits.answerTime);
    epoll_event ev{};
    ev.events = EPOLLOUT;
    ev.data.ptr = &c;
    ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, c.fd, &ev);
    handleWritable(it);
}

void LookupServer::handleWritable(ConnectionList::iterator it) {
    Connection& c = **it;
    while (c.sent < c.answer.size()) {
        const ssize_t n =
            ::send(c.fd, c.answer.data() + c.sent, c.answer.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            close(it);
            return;
        }
    }
    // Answer sent: end our side, then read and drop what the client still sends until it
    // closes, so the answer is not cut off by a reset.
    ::shutdown(c.fd, SHUT_WR);
    c.answer.clear();
    c.answer.shrink_to_fit();
    c.phase = Connection::Phase::Drain;
    setDeadline(c, Clock::now() + kDrainTime);
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP;
    ev.data.ptr = &c;
    ::epoll_ctl(m_epollFd, EPOLL_CTL_MOD, c.fd, &ev);
    handleReadable(it);
}

void LookupServer::close(ConnectionList::iterator it) {
    ::close((*it)->fd);  // also leaves the epoll set
    (*it)->fd = -1;
    // Freed after the current batch of events, which may still name it.
    m_closed.splice(m_closed.end(), m_connections, it);
}

void LookupServer::setDeadline(Connection& c, Clock::time_point deadline) {
    c.deadline = deadline;
    m_nextDeadline = std::min(m_nextDeadline, deadline);
}

void LookupServer::closeOldest() {
    if (!m_connections.empty()) close(m_connections.begin());
}

void LookupServer::expire(Clock::time_point now) {
    m_nextDeadline = Clock::time_point::max();
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        const auto next = std::next(it);
        if ((*it)->deadline <= now) {
            close(it);
        } else {
            m_nextDeadline = std::min(m_nextDeadline, (*it)->deadline);
        }
        it = next;
    }
}

int LookupServer::msUntilNextDeadline(Clock::time_point now) const {
    if (m_connections.empty() || m_nextDeadline == Clock::time_point::max()) return -1;
    if (m_nextDeadline <= now) return 0;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(m_nextDeadline - now).count() + 1);
}
