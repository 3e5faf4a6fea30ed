#pragma once
// A definitions service address that refuses every lookup at once.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>

namespace closedport {

// A loopback port that nothing listens on for as long as this lives: the port is bound but
// never listened on, so no other program can take it and every connection is refused at once.
// Point a game's DefinitionHost here so no test depends on whatever answers on 8466.
class ClosedPort {
public:
    ClosedPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length) == 0) {
            m_port = ntohs(a.sin_port);
        }
    }
    ~ClosedPort() { ::close(m_fd); }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    quint16 port() const { return m_port; }
    // The Settings.ini text that points the game's definition lookups at this port.
    QByteArray settings() const {
        return "[Definitions]\r\nDefinitionHost=127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

}  // namespace closedport
