#include "headcheck.h"

#include <strings.h>

#include <charconv>

namespace defhttp {

namespace {

using Kind = HeadCheck::Kind;

// The end of the head (just past its empty line), or npos; bare LF line ends count.
size_t headEnd(std::string_view bytes) {
    size_t at = 0;
    for (;;) {
        const size_t lf = bytes.find('\n', at);
        if (lf == std::string_view::npos) return std::string_view::npos;
        if (lf + 1 < bytes.size() && bytes[lf + 1] == '\n') return lf + 2;
        if (lf + 2 < bytes.size() && bytes[lf + 1] == '\r' && bytes[lf + 2] == '\n') return lf + 3;
        if (lf + 1 >= bytes.size() || (lf + 2 >= bytes.size() && bytes[lf + 1] == '\r'))
            return std::string_view::npos;  // its end may be on the way
        at = lf + 1;
    }
}

// A field value without the blanks before it (the library keeps those after it).
std::string_view value(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool nameIs(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() &&
           strncasecmp(name.data(), wanted.data(), wanted.size()) == 0;
}

}  // namespace

HeadCheck checkHead(std::string_view bytes, size_t maxBytes) {
    // Empty lines before a request line are read past, as the library does.
    size_t start = 0;
    while (start < bytes.size() && (bytes[start] == '\r' || bytes[start] == '\n')) ++start;
    const size_t end = headEnd(bytes.substr(start));
    if (end == std::string_view::npos) {
        return {bytes.size() > maxBytes ? Kind::Unframed : Kind::Incomplete, 0, 0};
    }
    const std::string_view head = bytes.substr(start, end);

    bool lengthSeen = false;
    std::string_view length;
    bool requestLine = true;
    for (size_t at = 0; at < head.size();) {
        const size_t lf = head.find('\n', at);
        std::string_view line = head.substr(at, lf - at);
        at = lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (requestLine) {
            requestLine = false;
            // Bytes that are no request at all are closed by the library, as before.
            if (line.find_first_of(" \t") == std::string_view::npos) return {Kind::Unframed};
            if (line.find_first_of(std::string_view("\t\0", 2)) != std::string_view::npos)
                return {Kind::Refuse, 0, 0, 400};
            continue;
        }
        if (line.empty()) break;
        if (line.find('\0') != std::string_view::npos) return {Kind::Refuse, 0, 0, 400};
        if (line.front() == ' ' || line.front() == '\t') continue;  // a folded line
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return {Kind::Unframed};  // the library's 400
        const std::string_view name = line.substr(0, colon);
        if (name.find_first_of(" \t") != std::string_view::npos) return {Kind::Refuse, 0, 0, 400};
        if (nameIs(name, "Transfer-Encoding")) return {Kind::Unframed};  // the server's 501
        if (!nameIs(name, "Content-Length")) continue;
        const std::string_view given = value(line.substr(colon + 1));
        if (given.empty() || given.find_first_not_of("0123456789") != std::string_view::npos)
            return {Kind::Refuse, 0, 0, 400};
        if (lengthSeen && given != length) return {Kind::Unframed};  // the server's 400
        lengthSeen = true;
        length = given;
    }
    size_t body = 0;
    if (lengthSeen) {
        const auto [ptr, ec] = std::from_chars(length.data(), length.data() + length.size(), body);
        if (ec != std::errc()) return {Kind::Refuse, 0, 0, 413};
    }
    return {Kind::Pass, start + end, body};
}

}  // namespace defhttp
