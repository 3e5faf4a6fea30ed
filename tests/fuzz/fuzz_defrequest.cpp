// The definitions service's answers on any bytes: a request line split into its method and
// target (the HTTP library reads the rest) is answered with a known status and a page whose
// word is escaped; a refused request gets a short page of its own; the check of a raw request
// head passes on only whole heads, and the same head alone is judged the same.
#include "defpages.h"
#include "fuzzinput.h"
#include "headcheck.h"
#include "httpanswer.h"
#include "tinydb.h"

namespace {

void checkAnswer(const defhttp::Answer& answer) {
    FUZZ_CHECK(answer.status == 200 || answer.status == 400 || answer.status == 404 ||
               answer.status == 405);
    FUZZ_CHECK(answer.allowHeader == (answer.status == 405));
    FUZZ_CHECK(answer.body.find("<script") == std::string::npos);
    FUZZ_CHECK(answer.body.find("\"feline\"") == std::string::npos);  // glosses are escaped
    FUZZ_CHECK(answer.body.size() < 4096);
    FUZZ_CHECK(std::string_view(defhttp::reason(answer.status)) != "Error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const std::string_view bytes = in.rest();

    if (mode & 1) {
        // The bytes as a request target on their own.
        const defpages::Reply reply = defpages::handleTarget(tinyDatabase(), bytes);
        FUZZ_CHECK(reply.status == 200 || reply.status == 400 || reply.status == 404);
        FUZZ_CHECK(reply.body.find("<script") == std::string::npos);
        FUZZ_CHECK(reply.body.size() < 4096);
        return 0;
    }

    // The bytes as the start of what a client sent.
    using Kind = defhttp::HeadCheck::Kind;
    const defhttp::HeadCheck head = defhttp::checkHead(bytes, 64 + mode);
    if (head.kind == Kind::Pass) {
        FUZZ_CHECK(head.length > 0 && head.length <= bytes.size());
        const std::string_view whole = bytes.substr(0, head.length);
        FUZZ_CHECK(whole.back() == '\n');
        FUZZ_CHECK(whole.find('\0') == std::string_view::npos);
        const defhttp::HeadCheck alone = defhttp::checkHead(whole, 64 + mode);
        FUZZ_CHECK(alone.kind == Kind::Pass && alone.length == head.length &&
                   alone.bodyBytes == head.bodyBytes);
    } else if (head.kind == Kind::Refuse) {
        FUZZ_CHECK(head.status == 400 || head.status == 413);
    } else if (head.kind == Kind::Incomplete) {
        FUZZ_CHECK(bytes.size() <= 64u + mode);
    }

    // The bytes as a request line: "METHOD TARGET ...".
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    const size_t space = line.find(' ');
    const std::string_view method = line.substr(0, space);
    std::string_view target =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    target = target.substr(0, target.find(' '));
    checkAnswer(defhttp::answerRequest(tinyDatabase(), method, target));

    const int refused = 400 + mode % 106;
    const defhttp::Answer refusal = defhttp::refusal(refused);
    FUZZ_CHECK(refusal.status == refused && !refusal.allowHeader);
    FUZZ_CHECK(refusal.body.find(defhttp::reason(refused)) != std::string::npos);
    return 0;
}
