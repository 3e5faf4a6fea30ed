#include "definitionclient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype kMaxHeaderBytes = 16 * 1024;

struct Endpoint {
    std::string name;  // host name or address literal, without brackets
    std::string port;
};

bool IsHostNameChar(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('.');
}

std::optional<Endpoint> ParseHost(const QString& host) {
    QString name;
    QString port = QStringLiteral("80");
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0) return std::nullopt;
        name = host.mid(1, close - 1);
        const QString rest = host.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) return std::nullopt;
            port = rest.mid(1);
        }
        for (const QChar c : name) {
            if (!(c.isDigit() || c == QLatin1Char(':') || c == QLatin1Char('.') ||
                  (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))) {
                return std::nullopt;
            }
        }
    } else {
        const qsizetype colon = host.indexOf(QLatin1Char(':'));
        name = colon < 0 ? host : host.left(colon);
        if (colon >= 0) port = host.mid(colon + 1);
        for (const QChar c : name) {
            if (!IsHostNameChar(c)) return std::nullopt;
        }
    }
    bool ok = false;
    const int portNumber = port.toInt(&ok);
    if (name.isEmpty() || !ok || portNumber < 1 || portNumber > 65535 ||
        port != QString::number(portNumber)) {
        return std::nullopt;
    }
    return Endpoint{name.toStdString(), port.toStdString()};
}

bool IsValidTarget(const QByteArray& target) {
    if (!target.startsWith('/')) return false;
    for (const char c : target) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

struct AddrInfoDeleter {
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};
using AddrInfoList = std::unique_ptr<addrinfo, AddrInfoDeleter>;

// Resolves a numeric address at once; a host name on a helper thread, waiting no longer than
// the deadline (a late answer is dropped by the helper itself).
AddrInfoList Resolve(const Endpoint& endpoint, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoint.name.c_str(), endpoint.port.c_str(), &hints, &found) == 0) {
        return AddrInfoList(found);
    }

    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool abandoned = false;
        addrinfo* result = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, endpoint] {
        addrinfo threadHints{};
        threadHints.ai_family = AF_UNSPEC;
        threadHints.ai_socktype = SOCK_STREAM;
        threadHints.ai_flags = AI_NUMERICSERV;
        addrinfo* list = nullptr;
        if (getaddrinfo(endpoint.name.c_str(), endpoint.port.c_str(), &threadHints, &list) != 0) {
            list = nullptr;
        }
        std::lock_guard lock(shared->mutex);
        if (shared->abandoned) {
            if (list) freeaddrinfo(list);
        } else {
            shared->result = list;
        }
        shared->finished = true;
        shared->done.notify_all();
    }).detach();

    std::unique_lock lock(shared->mutex);
    if (!shared->done.wait_until(lock, deadline, [&] { return shared->finished; })) {
        shared->abandoned = true;
        return nullptr;
    }
    return AddrInfoList(shared->result);
}

class Socket {
public:
    ~Socket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool connectTo(const addrinfo* list, Clock::time_point deadline) {
        for (const addrinfo* a = list; a; a = a->ai_next) {
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                    a->ai_protocol);
            if (fd < 0) continue;
            if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 ||
                (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline) && socketError(fd) == 0)) {
                m_fd = fd;
                return true;
            }
            ::close(fd);
            if (MillisecondsLeft(deadline) == 0) return false;
        }
        return false;
    }
    bool sendAll(const QByteArray& data, Clock::time_point deadline) {
        qsizetype sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(m_fd, data.constData() + sent,
                                     static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
            if (n > 0) {
                sent += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                if (!waitFor(m_fd, POLLOUT, deadline)) return false;
            } else {
                return false;
            }
        }
        return true;
    }
    // Appends what arrives to `buffer`; 0 at the end of the stream, -1 on failure or time-out.
    ssize_t receive(QByteArray& buffer, qsizetype maxBytes, Clock::time_point deadline) {
        char chunk[16 * 1024];
        for (;;) {
            const size_t want = std::min(static_cast<size_t>(maxBytes), sizeof chunk);
            const ssize_t n = ::recv(m_fd, chunk, want, 0);
            if (n > 0) {
                buffer.append(chunk, n);
                return n;
            }
            if (n == 0) return 0;
            if (errno != EAGAIN && errno != EINTR) return -1;
            if (!waitFor(m_fd, POLLIN, deadline)) return -1;
        }
    }

private:
    static bool waitFor(int fd, short events, Clock::time_point deadline) {
        for (;;) {
            const int left = MillisecondsLeft(deadline);
            if (left == 0) return false;
            pollfd p{fd, events, 0};
            const int r = ::poll(&p, 1, left);
            if (r > 0) return true;
            if (r == 0 || errno != EINTR) return false;
        }
    }
    static int socketError(int fd) {
        int error = 0;
        socklen_t len = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) return -1;
        return error;
    }
    int m_fd = -1;
};

struct Head {
    int status = 0;
    std::optional<qsizetype> contentLength;
    bool chunked = false;
    bool latin1 = false;
};

std::optional<Head> ParseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty()) return std::nullopt;
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    if (statusLine.size() < 2 || !statusLine.at(0).startsWith("HTTP/1.")) return std::nullopt;
    Head result;
    bool ok = false;
    result.status = statusLine.at(1).toInt(&ok);
    if (!ok || statusLine.at(1).size() != 3) return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            const qlonglong length = value.toLongLong(&ok);
            if (!ok || length < 0) return std::nullopt;
            if (result.contentLength && *result.contentLength != length) return std::nullopt;
            result.contentLength = length;
        } else if (name == "transfer-encoding") {
            result.chunked = value.contains("chunked");
        } else if (name == "content-type") {
            result.latin1 =
                value.contains("charset=iso-8859-1") || value.contains("charset=latin1") ||
                value.contains("charset=windows-1252") || value.contains("charset=us-ascii");
        }
    }
    if (result.chunked) result.contentLength.reset();
    return result;
}

std::optional<QByteArray> DecodeChunked(const QByteArray& raw) {
    QByteArray body;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = raw.indexOf("\r\n", pos);
        if (lineEnd < 0) return std::nullopt;
        QByteArray sizeText = raw.mid(pos, lineEnd - pos);
        const qsizetype semicolon = sizeText.indexOf(';');
        if (semicolon >= 0) sizeText.truncate(semicolon);
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) return std::nullopt;
        pos = lineEnd + 2;
        if (size == 0) return body;
        if (size > raw.size() - pos - 2) return std::nullopt;
        body.append(raw.constData() + pos, static_cast<qsizetype>(size));
        pos += size;
        if (raw.mid(pos, 2) != "\r\n") return std::nullopt;
        pos += 2;
    }
}

}  // namespace

QString HttpGetBlocking(const QString& host, const QByteArray& pathAndQuery, int timeoutMs,
                        int capChars) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    const std::optional<Endpoint> endpoint = ParseHost(host);
    if (!endpoint || !IsValidTarget(pathAndQuery) || capChars < 0) return QString();

    const AddrInfoList addresses = Resolve(*endpoint, deadline);
    Socket socket;
    if (!addresses || !socket.connectTo(addresses.get(), deadline)) return QString();

    const QByteArray request = "GET " + pathAndQuery + " HTTP/1.0\r\nHost: " + host.toLatin1() +
                               "\r\nUser-Agent: Glyphquest\r\nAccept: text/html\r\n"
                               "Connection: close\r\n\r\n";
    if (!socket.sendAll(request, deadline)) return QString();

    // A UTF-16 unit never takes more than three bytes, so a body within the cap never exceeds
    // three bytes per character (one for Latin-1).
    const qsizetype bodyByteCap = static_cast<qsizetype>(capChars) * 3;
    qsizetype rawBodyCap = bodyByteCap;
    QByteArray raw;
    std::optional<Head> head;
    qsizetype bodyStart = -1;
    for (;;) {
        if (bodyStart < 0) {
            const qsizetype crlf = raw.indexOf("\r\n\r\n");
            const qsizetype lf = raw.indexOf("\n\n");
            if (crlf >= 0 && (lf < 0 || crlf < lf)) {
                bodyStart = crlf + 4;
            } else if (lf >= 0) {
                bodyStart = lf + 2;
            } else if (raw.size() > kMaxHeaderBytes) {
                return QString();
            }
            if (bodyStart >= 0) {
                head = ParseHead(raw.left(bodyStart));
                if (!head || head->status != 200) return QString();
                if (head->contentLength && *head->contentLength > bodyByteCap) return QString();
                // Chunk framing adds a little to the body; allow for it before giving up.
                if (head->chunked) rawBodyCap = bodyByteCap * 2 + 1024;
            }
        }
        if (bodyStart >= 0) {
            const qsizetype bodyBytes = raw.size() - bodyStart;
            if (head->contentLength && bodyBytes >= *head->contentLength) break;
            if (bodyBytes > rawBodyCap) return QString();
            if (head->chunked && raw.endsWith("\r\n\r\n") && DecodeChunked(raw.mid(bodyStart))) {
                break;
            }
        }
        const ssize_t n = socket.receive(raw, 16 * 1024, deadline);
        if (n < 0) return QString();
        if (n == 0) break;
    }
    if (!head) return QString();

    QByteArray body = raw.mid(bodyStart);
    if (head->contentLength) {
        if (body.size() < *head->contentLength) return QString();
        body.truncate(*head->contentLength);
    } else if (head->chunked) {
        const std::optional<QByteArray> decoded = DecodeChunked(body);
        if (!decoded) return QString();
        body = *decoded;
    }
    if (body.size() > bodyByteCap) return QString();

    QString text = head->latin1 ? QString::fromLatin1(body) : QString::fromUtf8(body);
    if (text.size() > capChars) return QString();
    return text;
}
