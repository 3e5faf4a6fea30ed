// The word list: its split matches a plain split on CR LF, and every lookup answers what the
// plain scan from the first entry answers.
#include <vector>

#include "fuzzinput.h"
#include "words/wordlist.h"

namespace {

// The entries are views into `content`, so its bytes must outlive them. Empty content has no
// entries, but a closing CR LF leaves an empty last one: "a\r\n" gives "a" and "". A lone CR or LF
// stays inside its entry.
std::vector<std::string_view> plainSplit(std::string_view content) {
    std::vector<std::string_view> entries;
    if (content.empty()) return entries;
    size_t start = 0;
    for (;;) {
        const size_t end = content.find("\r\n", start);
        if (end == std::string_view::npos) {
            entries.push_back(content.substr(start));
            return entries;
        }
        entries.push_back(content.substr(start, end - start));
        start = end + 2;
    }
}

// Ordinal comparison of bytes as unsigned; a proper prefix is smaller.
bool less(std::string_view a, std::string_view b) {
    // Plain char may be signed, and a byte of 0x80 or more would then sort before the ASCII
    // letters.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// The scan gives up at the first entry greater than the word, so on unsorted content a listed word
// can be missed: with "b" before "a", looking up "a" answers false.
bool plainScan(const std::vector<std::string_view>& entries, std::string_view word) {
    for (const std::string_view entry : entries) {
        if (entry == word) return true;
        if (less(word, entry)) return false;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    // The first byte is the length of the probes, so they take at most 255 bytes and the list gets
    // what remains.
    const std::string_view probes = in.take(in.byte());
    const std::string_view content = in.rest();

    WordList list;
    list.setContent(QByteArray(content.data(), static_cast<qsizetype>(content.size())));
    const std::vector<std::string_view> entries = plainSplit(content);
    FUZZ_CHECK(list.count() == static_cast<qsizetype>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const QByteArrayView e = list.entry(static_cast<qsizetype>(i));
        FUZZ_CHECK(std::string_view(e.data(), static_cast<size_t>(e.size())) == entries[i]);
    }

    auto check = [&](std::string_view word) {
        const bool found = list.isInDictionary(QByteArrayView(word.data(), word.size()));
        FUZZ_CHECK(found == plainScan(entries, word));
    };
    check({});
    for (size_t i = 0; i < entries.size() && i < 200; ++i) {
        const std::string_view e = entries[i];
        check(e);
        if (!e.empty()) check(e.substr(0, e.size() - 1));
        // Adding a zero byte makes the very next string after the entry in this order.
        check(std::string(e) + '\0');
        check(std::string(e) + 'z');
    }
    // The probe bytes as words, cut on blanks.
    size_t start = 0;
    // The loop runs one past the end to close the last word; two blanks in a row probe the empty
    // word.
    for (size_t i = 0; i <= probes.size(); ++i) {
        if (i == probes.size() || probes[i] == ' ') {
            check(probes.substr(start, i - start));
            start = i + 1;
        }
    }
    return 0;
}
