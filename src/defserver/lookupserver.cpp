/*
 * Answers lookups over HTTP with a relay in front of a libmicrohttpd daemon that has no listening
 * socket of its own. listen() binds the socket, starts the daemon, then starts the relay, which
 * accepts clients and hands them to the daemon. On the daemon's thread the callbacks judge a
 * request's head, read past its body and answer from the database, telling m_watch as a connection
 * opens, is answered, waits again and closes. run() only sleeps on an eventfd that stop() writes
 * to. The destructor stops the relay before the daemon it feeds.
 */
#include "lookupserver.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Marks a request whose head has been seen (the library's per-request pointer).
char g_headSeen;

// The entry is the pointer that Callbacks::connection stored in the socket context; it can be
// null, so callers test it.
ConnectionWatch::Entry* entryOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<ConnectionWatch::Entry*>(info->socket_context) : nullptr;
}

MHD_Result queue(MHD_Connection* connection, const defhttp::Answer& answer) {
    // The library copies the body because `answer` may be a temporary that is gone before the
    // bytes are sent.
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
    if (answer.allowHeader) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned int>(answer.status), response);
    // This drops only our own reference; a queued response keeps one until it has been sent.
    MHD_destroy_response(response);
    return queued;
}

// The status a request's head is refused with before its body is read, or 0.
int headRefusal(MHD_Connection* connection, const char* version, size_t maxHeadBytes,
                size_t maxBodyBytes) {
    const MHD_ConnectionInfo* head =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (head != nullptr && head->header_size > maxHeadBytes) return 431;

    // Collects the framing headers in one pass. A plain lookup by name would give a single
    // Content-Length and hide a second one that disagrees.
    struct Seen {
        bool chunked = false;
        int lengths = 0;
        bool lengthsDiffer = false;
        std::string_view length;
    } seen;
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* cls, MHD_ValueKind, const char* key, size_t keySize, const char* value,
           size_t valueSize) -> MHD_Result {
            auto& s = *static_cast<Seen*>(cls);
            const std::string_view name(key, keySize);
            const auto is = [&](std::string_view wanted) {
                return name.size() == wanted.size() &&
                       strncasecmp(name.data(), wanted.data(), wanted.size()) == 0;
            };
            if (is(MHD_HTTP_HEADER_TRANSFER_ENCODING)) s.chunked = true;
            if (is(MHD_HTTP_HEADER_CONTENT_LENGTH)) {
                const std::string_view v(value, valueSize);
                // Lengths are compared as text: "5" and "5" pass, while "5" and "6", or "5" and
                // "05", are refused with 400. The flag stays set whatever follows.
                if (s.lengths++ > 0 && v != s.length) s.lengthsDiffer = true;
                s.length = v;
            }
            return MHD_YES;
        },
        &seen);
    if (seen.chunked) return 501;
    if (seen.lengthsDiffer) return 400;
    if (seen.lengths > 0) {
        size_t length = 0;
        const auto [ptr, ec] =
            std::from_chars(seen.length.data(), seen.length.data() + seen.length.size(), length);
        // A number too big for size_t is still a number, so it counts as too large a body (413)
        // and not as a malformed header (400).
        if (ec == std::errc::result_out_of_range) return 413;
        // The whole value must be digits: "12x" stops at the x and an empty value has no digits,
        // so both give 400.
        if (ec != std::errc() || ptr != seen.length.data() + seen.length.size()) return 400;
        if (length > maxBodyBytes) return 413;
    }
    // HTTP/1.1 asks every request to name its host.
    if (std::strcmp(version, MHD_HTTP_VERSION_1_1) == 0 &&
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST) == nullptr)
        return 400;
    return 0;
}

}  // namespace

struct LookupServer::Callbacks {
    // The library calls this several times for one request: first with the head alone, then with
    // each piece of the body, and last with an upload size of 0. The request pointer starts null,
    // which tells the first call from the rest.
    static MHD_Result request(void* cls, MHD_Connection* connection, const char* url,
                              const char* method, const char* version, const char*,
                              size_t* uploadSize, void** requestContext) {
        auto& server = *static_cast<LookupServer*>(cls);
        if (*requestContext == nullptr) {
            *requestContext = &g_headSeen;
            if (const int status = headRefusal(connection, version, server.m_limits.maxHeadBytes,
                                               server.m_limits.maxBodyBytes)) {
                return answer(server, connection, defhttp::refusal(status));
            }
            return MHD_YES;  // a body, if any, comes in the next calls
        }
        if (*uploadSize != 0) {
            *uploadSize = 0;  // a lookup's body means nothing; it is read past
            return MHD_YES;
        }
        // Reached once the body is over. `url` still has its percent escapes, because keepEscapes
        // is installed as the unescape callback.
        return answer(server, connection, defhttp::answerRequest(server.m_db, method, url));
    }

    static MHD_Result answer(LookupServer& server, MHD_Connection* connection,
                             const defhttp::Answer& answer) {
        // The watch hears of the answer before it is queued, for refusals and lookups alike, so
        // the time for answering covers the sending too.
        if (ConnectionWatch::Entry* entry = entryOf(connection)) server.m_watch.answering(entry);
        return queue(connection, answer);
    }

    static void completed(void* cls, MHD_Connection* connection, void**,
                          MHD_RequestTerminationCode) {
        auto& server = *static_cast<LookupServer*>(cls);
        // A kept-alive connection goes back to waiting for its next request here, once the library
        // is done with the last one.
        if (ConnectionWatch::Entry* entry = entryOf(connection)) server.m_watch.waiting(entry);
    }

    static void connection(void* cls, MHD_Connection* connection, void** socketContext,
                           MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<LookupServer*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            // The descriptor is the library's end of the relay's socket pair, not the client's own
            // socket. The entry made for it lives in the socket context until the close notice
            // hands it back.
            const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            *socketContext = info ? server.m_watch.opened(info->connect_fd) : nullptr;
        } else if (*socketContext != nullptr) {
            server.m_watch.closed(static_cast<ConnectionWatch::Entry*>(*socketContext));
            *socketContext = nullptr;
        }
    }

    // Leaves the request target as it came: the service decodes the word itself.
    static size_t keepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }
};

// The eventfd is left blocking because run() sleeps in read() on it. If it cannot be made,
// m_wakeFd is -1 and run() returns false.
LookupServer::LookupServer(const wordnet::Database& db, Limits limits)
    : m_db(db),
      m_limits(limits),
      m_watch(limits.requestTime, limits.answerTime, limits.maxConnections),
      m_wakeFd(::eventfd(0, EFD_CLOEXEC)) {}

LookupServer::~LookupServer() {
    m_relay.reset();  // hands the library nothing more
    // This ends the library's thread, and with it the callbacks, while m_watch and the other
    // members they use still exist.
    if (m_daemon != nullptr) MHD_stop_daemon(m_daemon);
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

int LookupServer::listen(const std::string& host, int port, std::string& error) {
    sockaddr_storage address{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    // Only numeric addresses parse, so a name such as "localhost" ends in the error below. The
    // port's range is checked before the cast to 16 bits, which would turn 65536 into 0.
    if (port >= 0 && port <= 65535 && ::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v4;
    } else if (port >= 0 && port <= 65535 &&
               ::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v6;
    } else {
        error = "not an IP address and port: " + host + ':' + std::to_string(port);
        return 0;
    }
    // The socket must not block: the relay accepts in a loop that ends only when accept4 fails for
    // want of waiting clients.
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return 0;
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (address.ss_family == AF_INET6)
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
    // getsockname comes last and overwrites `address` with what was really bound, so a requested
    // port 0 becomes the port the system chose.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The message is taken before close(), which may change errno.
        error = std::strerror(errno);
        ::close(fd);
        return 0;
    }
    const int bound = ntohs(address.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);

    // The library's own limits back the watch up: its idle timeout is in whole seconds and
    // it refuses connections only well past the watch's limit (the oldest make room first).
    const auto seconds = [](std::chrono::milliseconds ms) {
        // Rounds up so that the library never times out before the watch's limit: 5000 ms gives 5
        // s, 5001 ms gives 6 s.
        return static_cast<unsigned int>((ms.count() + 999) / 1000);
    };
    // The library has one timeout for both phases, so it gets the longer. It is raised to at least
    // 1 below, since 0 would turn the timeout off.
    const unsigned int idle = std::max(seconds(m_limits.requestTime), seconds(m_limits.answerTime));
    // The relay accepts every connection and hands it over once its head has been checked.
    const unsigned int flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC |
                               MHD_USE_SUPPRESS_DATE_NO_CLOCK | MHD_USE_NO_LISTEN_SOCKET;
    // clang-format off
    m_daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &Callbacks::request, this,
        MHD_OPTION_CONNECTION_TIMEOUT, std::max(idle, 1u),
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned int>(m_limits.maxConnections + 1000),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(m_limits.maxHeadBytes + 4096),
        MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::completed, static_cast<void*>(this),
        MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::connection, static_cast<void*>(this),
        MHD_OPTION_UNESCAPE_CALLBACK, &Callbacks::keepEscapes, static_cast<void*>(nullptr),
        MHD_OPTION_END);
    // clang-format on
    if (m_daemon == nullptr) {
        // The relay does not exist yet, so the listening socket is still ours to close.
        error = "the HTTP library could not start";
        ::close(fd);
        return 0;
    }
    // The relay comes after the daemon because its thread starts in the constructor and may hand
    // over a client at once. From here on it owns `fd`.
    m_relay = std::make_unique<RequestRelay>(
        fd, m_limits.maxHeadBytes, m_limits.answerTime,
        [daemon = m_daemon](int socket, const sockaddr* client, socklen_t clientLength) {
            return MHD_add_connection(daemon, socket, client, clientLength) == MHD_YES;
        });
    if (!m_relay->ok()) {
        error = "the connections cannot be relayed";
        // Destroying the relay also closes the listening socket, so there is no close(fd) here. It
        // goes before the daemon that its hand-over function points to.
        m_relay.reset();
        MHD_stop_daemon(m_daemon);
        m_daemon = nullptr;
        return 0;
    }
    return bound;
}

bool LookupServer::run() {
    if (m_daemon == nullptr || m_wakeFd < 0) return false;
    uint64_t value = 0;
    // A signal may interrupt the wait without stop() having been called, so the read is tried
    // again.
    while (::read(m_wakeFd, &value, sizeof value) < 0 && errno == EINTR) {
    }
    return true;
}

void LookupServer::stop() {
    // The eventfd keeps the count until it is read, so a stop() that comes before run() is not
    // lost: run() then returns at once.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}
