/*
 * Sets up a game connection's TCP socket and tells whether it still has input. What Qt offers goes
 * through Qt; the keepalive timings and the look into the system's buffer need the native
 * descriptor on Linux.
 */
#include "socketoptions.h"

#include <QTcpSocket>

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

namespace socketoptions {

void apply(QTcpSocket& socket, const KeepAliveTimes& times) {
    // The bytes themselves are the same.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#if defined(Q_OS_LINUX)
    const auto fd = static_cast<int>(socket.socketDescriptor());
    // A socket without a native descriptor gives -1 and gets no timings, so the socket must be
    // open before this is called.
    if (fd < 0) return;
    const auto set = [fd](int name, int value) {
        ::setsockopt(fd, IPPROTO_TCP, name, &value, sizeof value);
    };
    set(TCP_KEEPIDLE, static_cast<int>(times.idle.count()));
    set(TCP_KEEPINTVL, static_cast<int>(times.interval.count()));
    set(TCP_KEEPCNT, times.probes);
    set(TCP_USER_TIMEOUT, static_cast<int>(times.userTimeout.count()));
#endif
}

bool moreToRead(const QTcpSocket& socket) {
    if (socket.bytesAvailable() > 0) return true;
#if defined(Q_OS_LINUX)
    const auto fd = static_cast<int>(socket.socketDescriptor());
    int waiting = 0;
    // Qt's buffer can be empty while the system already holds bytes Qt has not fetched; FIONREAD
    // counts them without reading them.
    if (fd >= 0 && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0) return true;
#endif
    return false;
}

}  // namespace socketoptions
