// The definitions service's request handling on any bytes: however the bytes arrive, the
// request reads the same, and the answer is one well-formed HTTP response whose length is
// what it says, with the word escaped.
#include "defpages.h"
#include "fuzzinput.h"
#include "httprequest.h"
#include "tinydb.h"

namespace {

using defhttp::RequestParser;

struct Outcome {
    RequestParser::State state;
    std::string method;
    std::string target;
    int failure;
    bool operator==(const Outcome&) const = default;
};

template <typename Next>
Outcome Read(std::string_view bytes, Next next) {
    RequestParser parser(512, 64);
    size_t at = 0;
    while (at < bytes.size() && parser.state() == RequestParser::State::NeedMore) {
        const size_t n = std::min(std::max<size_t>(next(), 1), bytes.size() - at);
        parser.feed(bytes.substr(at, n));
        at += n;
    }
    return {parser.state(), parser.method(), parser.target(), parser.failureStatus()};
}

void CheckResponse(const std::string& response, bool head) {
    FUZZ_CHECK(response.rfind("HTTP/1.1 ", 0) == 0);
    FUZZ_CHECK(response.size() >= 13 && response[12] == ' ');
    FUZZ_CHECK(response[9] >= '1' && response[9] <= '5');
    for (int i = 10; i < 12; ++i) FUZZ_CHECK(response[i] >= '0' && response[i] <= '9');
    const size_t end = response.find("\r\n\r\n");
    FUZZ_CHECK(end != std::string::npos);
    const std::string headers = response.substr(0, end + 2);
    FUZZ_CHECK(headers.find("\r\nConnection: close\r\n") != std::string::npos);
    const size_t length = headers.find("\r\nContent-Length: ");
    FUZZ_CHECK(length != std::string::npos);
    const size_t declared = std::stoul(headers.substr(length + 18));
    const std::string body = response.substr(end + 4);
    if (head) {
        FUZZ_CHECK(body.empty());
    } else {
        FUZZ_CHECK(body.size() == declared);
        FUZZ_CHECK(body.find("<script") == std::string::npos);
        FUZZ_CHECK(body.find("\"feline\"") == std::string::npos);  // glosses are escaped
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const std::string_view bytes = in.rest();

    if (mode & 1) {
        // The bytes as a request target on their own.
        const defpages::Reply reply = defpages::HandleTarget(TinyDatabase(), bytes);
        FUZZ_CHECK(reply.status == 200 || reply.status == 400 || reply.status == 404);
        FUZZ_CHECK(reply.body.find("<script") == std::string::npos);
        FUZZ_CHECK(reply.body.size() < 4096);
        return 0;
    }

    const Outcome whole = Read(bytes, [&] { return bytes.size(); });
    const Outcome single = Read(bytes, [] { return size_t{1}; });
    uint32_t state = mode * 2654435761u + 7;
    const Outcome mixed = Read(bytes, [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<size_t>((state >> 16) % 17 + 1);
    });
    FUZZ_CHECK(whole == single);
    FUZZ_CHECK(whole == mixed);
    if (whole.state == RequestParser::State::Failed) FUZZ_CHECK(whole.failure >= 400);

    RequestParser parser(512, 64);
    parser.feed(bytes);
    const std::string response = defhttp::Respond(TinyDatabase(), parser);
    CheckResponse(response,
                  parser.state() == RequestParser::State::Complete && parser.method() == "HEAD");
    return 0;
}
