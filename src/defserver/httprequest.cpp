/*
 * Reads an HTTP/1.x request from pieces of any size and builds the complete response text. feed()
 * collects the head up to its empty line, parseHead() checks it and sets the method, target and
 * body length, and later calls count the body bytes down without storing them. A broken rule goes
 * through fail(), which records the status to answer with and ends the reading. Respond() then
 * looks the target up or turns the failure into a page, and Response() puts the status line and
 * headers before it.
 */
#include "httprequest.h"

#include <algorithm>
#include <charconv>

#include "defpages.h"

namespace defhttp {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 501:
            return "Not Implemented";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Error";
    }
}

// The token characters of HTTP. A blank is not among them, so a header name with a space before
// its colon is refused.
bool IsTokenChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Printable ASCII without the space; other bytes must arrive percent-encoded.
bool IsTargetChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Folds just A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::string SimplePage(int status, std::string_view text) {
    return "<!DOCTYPE html>\n<HTML><HEAD><TITLE>" + std::string(Reason(status)) +
           "</TITLE></HEAD><BODY>\n<p>" + std::string(text) + "</p>\n</BODY></HTML>\n";
}

}  // namespace

RequestParser::State RequestParser::fail(int status) {
    m_failure = status;
    m_state = State::Failed;
    return m_state;
}

RequestParser::State RequestParser::feed(std::string_view bytes) {
    if (m_state != State::NeedMore) return m_state;
    if (m_inBody) {
        // Bytes past the announced body are dropped: with 3 left and 10 received, 3 are taken and
        // the request is Complete.
        const size_t taken = std::min(bytes.size(), m_bodyLeft);
        m_bodyLeft -= taken;
        if (m_bodyLeft == 0) m_state = State::Complete;
        return m_state;
    }
    // Only the bytes that can still belong to the head are kept.
    const size_t searchFrom = m_head.size() >= 3 ? m_head.size() - 3 : 0;
    // One byte beyond the limit is let in, enough to tell a head that is too long from one that
    // just fits. While more is needed, m_head holds at most m_maxHead bytes, so the room is at
    // least 1.
    const size_t room = m_maxHead + 1 - m_head.size();
    const size_t kept = std::min(bytes.size(), room);
    m_head.append(bytes.substr(0, kept));
    // A head ends at the first empty line (CR LF CR LF, or bare LF LF).
    size_t end = std::string::npos;
    size_t endLength = 0;
    for (size_t i = searchFrom; i < m_head.size(); ++i) {
        if (m_head[i] != '\n') continue;
        if (i >= 1 && m_head[i - 1] == '\n') {
            end = i - 1;
            endLength = 2;
            break;
        }
        // For "GET / HTTP/1.1" followed by CR LF CR LF, the last LF is at 17, so end is 15 and
        // endLength 3: the head takes 18 bytes. The 15 kept are the line and its CR, which
        // parseHead() strips.
        if (i >= 2 && m_head[i - 1] == '\r' && m_head[i - 2] == '\n') {
            end = i - 2;
            endLength = 3;
            break;
        }
    }
    if (end == std::string::npos) {
        if (m_head.size() > m_maxHead) return fail(431);
        return m_state;
    }
    const size_t headSize = end + endLength;
    if (headSize > m_maxHead) return fail(431);
    // Body bytes may sit in m_head after the empty line and in the part of `bytes` that was not
    // kept; both are counted before resize() drops the former.
    const size_t bodyBytesSeen = (m_head.size() - headSize) + (bytes.size() - kept);
    m_head.resize(end);
    // On success parseHead() leaves the state at NeedMore, so whether the request is complete is
    // decided here.
    if (parseHead() == State::Failed) return m_state;
    if (m_bodyLeft == 0) {
        m_state = State::Complete;
        return m_state;
    }
    m_inBody = true;
    const size_t taken = std::min(bodyBytesSeen, m_bodyLeft);
    m_bodyLeft -= taken;
    if (m_bodyLeft == 0) m_state = State::Complete;
    return m_state;
}

RequestParser::State RequestParser::parseHead() {
    const std::string_view head(m_head);
    const size_t lineEnd = head.find('\n');
    std::string_view requestLine = head.substr(0, lineEnd);
    if (!requestLine.empty() && requestLine.back() == '\r') requestLine.remove_suffix(1);

    const size_t firstSpace = requestLine.find(' ');
    const size_t lastSpace = requestLine.rfind(' ');
    // Two separate spaces are required. Extra ones between them fall into the target, where
    // IsTargetChar refuses them.
    if (firstSpace == std::string_view::npos || firstSpace == 0 || lastSpace == firstSpace)
        return fail(400);
    const std::string_view method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (!std::all_of(method.begin(), method.end(), IsTokenChar) || target.empty() ||
        !std::all_of(target.begin(), target.end(), IsTargetChar)) {
        return fail(400);
    }
    if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' ||
        version[5] < '0' || version[5] > '9' || version[7] < '0' || version[7] > '9') {
        return fail(400);
    }
    // The minor digit is free, so HTTP/1.0 and HTTP/1.1 both pass, while a well-formed HTTP/2.0
    // gets 505 and not 400.
    if (version[5] != '1') return fail(505);

    bool haveLength = false;
    size_t length = 0;
    std::string_view fields =
        lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 1);
    while (!fields.empty()) {
        const size_t end = fields.find('\n');
        std::string_view line = fields.substr(0, end);
        fields = end == std::string_view::npos ? std::string_view() : fields.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return fail(400);
        const std::string_view name = line.substr(0, colon);
        if (!std::all_of(name.begin(), name.end(), IsTokenChar)) return fail(400);
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length")) {
            size_t parsed = 0;
            const auto [ptr, ec] =
                std::from_chars(value.data(), value.data() + value.size(), parsed);
            // ptr must reach the end of the value, so "12x" fails. A repeated equal length is
            // accepted and a differing one gets 400; a number too large for size_t gets 413.
            if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() ||
                (haveLength && parsed != length)) {
                return fail(ec == std::errc::result_out_of_range ? 413 : 400);
            }
            haveLength = true;
            length = parsed;
        } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
            // The body is measured by Content-Length alone, so a transfer coding would leave its
            // end unknown.
            return fail(501);
        }
    }
    if (length > m_maxBody) return fail(413);
    // Both views point into m_head, so they are copied before it is cleared.
    m_method.assign(method);
    m_target.assign(target);
    m_bodyLeft = length;
    m_head.clear();
    m_head.shrink_to_fit();
    return m_state;
}

std::string Response(int status, std::string_view body, bool headOnly) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + ' ' + Reason(status) +
                      "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n";
    if (status == 405) out += "Allow: GET, HEAD\r\n";
    out += "Connection: close\r\n\r\n";
    if (!headOnly) out.append(body);
    return out;
}

std::string Respond(const wordnet::Database& db, const RequestParser& request) {
    if (request.state() != RequestParser::State::Complete) {
        // A request still in NeedMore has no failure status and is answered with 400.
        const int status = request.failureStatus() ? request.failureStatus() : 400;
        return Response(status, SimplePage(status, Reason(status)));
    }
    const bool head = request.method() == "HEAD";
    if (request.method() != "GET" && !head) {
        return Response(405, SimplePage(405, "Only GET and HEAD are answered."));
    }
    const defpages::Reply reply = defpages::HandleTarget(db, request.target());
    return Response(reply.status, reply.body, head);
}

}  // namespace defhttp
