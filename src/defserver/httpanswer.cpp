/*
 * Chooses the answer to a request by its method and target, hands accepted targets to the page
 * code, and builds short pages for refusals, leaving the HTTP framing to the caller.
 */
#include "httpanswer.h"

#include <strings.h>

#include "defpages.h"

namespace defhttp {

namespace {

// `text` enters the page unescaped, so callers pass fixed phrases without markup.
std::string simplePage(int status, std::string_view text) {
    return "<!DOCTYPE html>\n<HTML><HEAD><TITLE>" + std::string(reason(status)) +
           "</TITLE></HEAD><BODY>\n<p>" + std::string(text) + "</p>\n</BODY></HTML>\n";
}

}  // namespace

const char* reason(int status) {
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

Answer refusal(int status) { return {status, simplePage(status, reason(status)), false}; }

Answer answerRequest(const wordnet::Database& db, std::string_view method,
                     std::string_view target) {
    // The comparison is case-sensitive: "get" is answered with 405.
    if (method != "GET" && method != "HEAD") {
        return {405, simplePage(405, "Only GET and HEAD are answered."), true};
    }
    // An absolute-form target ("http://host:port/browse/cats") is served like its path.
    constexpr std::string_view kScheme = "http://";
    if (target.size() >= kScheme.size() &&
        strncasecmp(target.data(), kScheme.data(), kScheme.size()) == 0) {
        const size_t path = target.find('/', kScheme.size());
        if (path == std::string_view::npos || target.find('@') < path) {
            return {400, simplePage(400, "The target names no path."), false};
        }
        target.remove_prefix(path);
    }
    defpages::Reply reply = defpages::handleTarget(db, target);
    return {reply.status, std::move(reply.body), false};
}

}  // namespace defhttp
