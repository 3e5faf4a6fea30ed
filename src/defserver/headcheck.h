#pragma once

#include <cstddef>
#include <string_view>

// What the first bytes a client sent say about their request head, before the HTTP library
// reads them: the library takes a NUL in the target for its end, closes a request line split
// by tabs without a word, reads "Content-Length : 3" as a header of another name, and answers
// a malformed length with its own page. Such heads are refused here. Nothing here touches a
// socket.
namespace defhttp {

struct HeadCheck {
    enum class Kind {
        Incomplete,  // the head has not all arrived
        Pass,        // a head the library reads as sent: `length` bytes, then `bodyBytes`
        Refuse,      // answer `status` and read no more
        Unframed,    // the library refuses it its own way; pass everything on unchecked
    };
    Kind kind = Kind::Incomplete;
    size_t length = 0;     // Pass: the head's bytes, its empty line included
    size_t bodyBytes = 0;  // Pass: the body that follows (its Content-Length)
    int status = 0;        // Refuse: 400, or 413 for a length past 64 bits
};

// Checks the request head at the start of `bytes`. A head still incomplete past `maxBytes`
// is left to the library (which refuses it as too long).
HeadCheck checkHead(std::string_view bytes, size_t maxBytes);

}  // namespace defhttp
