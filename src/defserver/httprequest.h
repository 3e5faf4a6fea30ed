#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wordnetdb.h"

// One HTTP/1.x request read piece by piece, and the service's answer to it. Nothing here
// touches a socket, so any byte sequence can be fed in.
namespace defhttp {

// The most bytes the request line and headers may take together.
inline constexpr size_t DefaultMaxHeadBytes = 8 * 1024;
// The most bytes a request body may announce (a lookup has none).
inline constexpr size_t DefaultMaxBodyBytes = 1024;

// Reads one request; bytes after it are ignored.
class RequestParser {
public:
    enum class State { NeedMore, Complete, Failed };

    explicit RequestParser(size_t maxHeadBytes = DefaultMaxHeadBytes,
                           size_t maxBodyBytes = DefaultMaxBodyBytes)
        : m_maxHead(maxHeadBytes), m_maxBody(maxBodyBytes) {}

    // Adds received bytes; returns the state they leave the request in. Once Complete or
    // Failed the state stays and further bytes are ignored.
    State feed(std::string_view bytes);
    State state() const { return m_state; }

    // When Complete: the method ("GET") and the raw request target ("/browse/cat").
    const std::string& method() const { return m_method; }
    const std::string& target() const { return m_target; }
    // When Failed: the status to answer with (400, 413, 431, 501, 505).
    int failureStatus() const { return m_failure; }

private:
    State fail(int status);
    State parseHead();

    size_t m_maxHead;
    size_t m_maxBody;
    State m_state = State::NeedMore;
    std::string m_head;
    size_t m_bodyLeft = 0;
    bool m_inBody = false;
    std::string m_method;
    std::string m_target;
    int m_failure = 0;
};

// The whole HTTP response (status line, headers, body) the service sends for a parsed request,
// or for a failed one. The connection always closes after it.
std::string Respond(const wordnet::Database& db, const RequestParser& request);

// A response with `status`, the HTML `body` and "Connection: close"; without the body for
// HEAD (`headOnly`), the length still that of the body.
std::string Response(int status, std::string_view body, bool headOnly = false);

}  // namespace defhttp
