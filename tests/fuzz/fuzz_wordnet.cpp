// The definitions service's WordNet loader on crafted files: any index, data and exception
// text loads without harm, and every word the index names looks up to well-formed entries.
#include "defpages.h"
#include "fuzzinput.h"
#include "wordnetdb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const size_t indexSize = in.byte() * 4u;
    const size_t exceptionSize = in.byte();
    std::array<wordnet::Database::Texts, 4> texts;
    const size_t pos = in.byte() % 4;
    texts[pos].index = std::string(in.take(indexSize));
    texts[pos].exceptions = std::string(in.take(exceptionSize));
    texts[pos].data = std::string(in.rest());
    const std::string index = texts[pos].index;
    const std::string exceptions = texts[pos].exceptions;

    wordnet::Database db;
    db.loadTexts(std::move(texts));
    // Every first field of an index or exception line is looked up.
    for (const std::string* text : {&index, &exceptions}) {
        size_t start = 0;
        int lookups = 0;
        while (start < text->size() && lookups < 50) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            const std::string line = text->substr(start, end - start);
            const std::string word = line.substr(0, line.find(' '));
            for (const wordnet::Entry& entry : db.lookup(word)) {
                FUZZ_CHECK(!entry.senses.empty());
                for (const wordnet::Sense& sense : entry.senses) FUZZ_CHECK(!sense.words.empty());
            }
            const defpages::Reply reply =
                defpages::handleTarget(db, "/browse/" + defpages::percentEncode(word));
            FUZZ_CHECK(reply.status == 200 || reply.status == 400);
            start = end + 1;
            ++lookups;
        }
    }
    return 0;
}
