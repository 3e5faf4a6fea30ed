#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "words/wordlist.h"

// The lookup must agree with a plain scan from the first entry on every list, sorted or not.

namespace {

bool scanLookup(const std::vector<std::string>& entries, const std::string& word) {
    for (const std::string& entry : entries) {
        if (entry == word) return true;
        if (word < entry) return false;  // std::string compares bytes as unsigned char
    }
    return false;
}

class Generator {
public:
    explicit Generator(unsigned seed) : m_engine(seed) {}

    // 0..3 characters, so that texts collide often; now and then after a long common stem
    // (the lookup decides most comparisons on the first 16 bytes).
    std::string text() {
        static constexpr char alphabet[] = {'a', 'b', 'c', 'B', '\n', '\r', ' ', '\xe9', '\0'};
        std::string t(pick(4), ' ');
        for (char& c : t) c = alphabet[pick(sizeof alphabet)];
        if (pick(4) == 0) t.insert(0, 14 + pick(4), 'a');
        return t;
    }

    std::vector<std::string> list() {
        // Mostly a handful of entries; now and then enough to fill several 64-byte blocks.
        std::vector<std::string> entries(pick(8) == 0 ? pick(120) : pick(9));
        for (std::string& e : entries) e = text();
        if (pick(3) == 0) std::sort(entries.begin(), entries.end());  // often, not always
        if (!entries.empty() && pick(4) == 0) entries.push_back(entries[pick(entries.size())]);
        return entries;
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

// The entries a plain split of the content on CR LF gives; an empty content gives none.
std::vector<std::string> splitOf(const std::string& content) {
    std::vector<std::string> entries;
    if (content.empty()) return entries;
    std::size_t start = 0;
    for (std::size_t crlf; (crlf = content.find("\r\n", start)) != std::string::npos;
         start = crlf + 2) {
        entries.push_back(content.substr(start, crlf - start));
    }
    entries.push_back(content.substr(start));
    return entries;
}

// The bytes in readable form for failure messages: CR, LF and non-ASCII as escapes.
std::string shown(std::string_view bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c == '\r')
            text += "\\r";
        else if (c == '\n')
            text += "\\n";
        else if (c < 0x20 || c > 0x7e)
            text += "\\x" + std::to_string(c);
        else
            text += static_cast<char>(c);
    }
    return text;
}

QByteArray contentOf(const std::vector<std::string>& entries) {
    QByteArray content;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) content += "\r\n";
        content.append(entries[i].data(), static_cast<qsizetype>(entries[i].size()));
    }
    return content;
}

TEST(WordListEquivalence, AgreesWithALinearScanOnRandomLists) {
    Generator gen(20261218);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray content = contentOf(gen.list());
        // Entries may hold a CR or an LF of their own, so the list is what the split gives.
        const std::vector<std::string> entries = splitOf(content.toStdString());
        WordList list;
        list.setContent(content);
        ASSERT_EQ(list.count(), static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            ASSERT_EQ(list.entry(static_cast<qsizetype>(i)).toByteArray().toStdString(),
                      entries[i]);
        }

        for (int probe = 0; probe < 12; ++probe) {
            const std::string word =
                probe < 4 && !entries.empty() ? entries[gen.pick(entries.size())] : gen.text();
            const QByteArrayView view(word.data(), static_cast<qsizetype>(word.size()));
            ASSERT_EQ(list.isInDictionary(view), scanLookup(entries, word))
                << "round " << round << ", word '" << shown(word) << "', content '"
                << shown(content.toStdString()) << "'";
        }
    }
}

}  // namespace
