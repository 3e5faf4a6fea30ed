#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wordnetdb.h"

// What the definitions service answers to one request, apart from the HTTP framing (which the
// HTTP library writes). Nothing here touches a socket.
namespace defhttp {

// The most bytes the request line and headers may take together.
inline constexpr size_t DefaultMaxHeadBytes = 8 * 1024;
// The most bytes a request body may announce (a lookup has none).
inline constexpr size_t DefaultMaxBodyBytes = 1024;

// One answer: its status, its HTML page (UTF-8) and whether it names the allowed methods.
struct Answer {
    int status = 200;
    std::string body;
    bool allowHeader = false;  // "Allow: GET, HEAD" (with 405)
};

// The answer to a whole request with `method` and the raw request target `target`
// ("/browse/cat"): the page for a GET or HEAD, 405 for any other method.
Answer answerRequest(const wordnet::Database& db, std::string_view method, std::string_view target);

// The answer to a request refused for its form (400, 413, 431, 501, 505): a short page.
Answer refusal(int status);

// The reason phrase of `status` ("Not Found").
const char* reason(int status);

}  // namespace defhttp
