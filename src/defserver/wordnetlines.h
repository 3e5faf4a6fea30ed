#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Reading the lines of the WordNet database files without copying them.
namespace wordnet::lines {

// Calls `fn` with each line of `text` (without its line end).
template <typename Fn>
void forEachLine(std::string_view text, Fn fn) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        fn(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

// The blank-separated fields of a text one by one (blanks: ' ' and CR).
class Fields {
public:
    explicit Fields(std::string_view text) : m_text(text) {}

    // The next field; false when there is none.
    bool next(std::string_view& field) {
        while (m_at < m_text.size() && isBlank(m_text[m_at])) ++m_at;
        if (m_at >= m_text.size()) return false;
        const size_t start = m_at;
        while (m_at < m_text.size() && !isBlank(m_text[m_at])) ++m_at;
        field = m_text.substr(start, m_at - start);
        return true;
    }
    // Passes over `count` fields; false when the text ends first.
    bool skip(size_t count) {
        std::string_view field;
        for (size_t i = 0; i < count; ++i) {
            if (!next(field)) return false;
        }
        return true;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\r'; }

    std::string_view m_text;
    size_t m_at = 0;
};

// Whether all of `text` is a number in `base`, stored in `value`.
template <typename T>
bool toNumber(std::string_view text, T& value, int base = 10) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
// Every count is checked against the fields the line really holds. The offsets are added to
// `offsets` (nothing is added when the line does not hold).
bool parseIndexLine(std::string_view line, std::string_view& lemma,
                    std::vector<std::uint32_t>& offsets);

// Data line: offset lex_filenum ss_type w_cnt (hex) word lex_id [word lex_id...] ... | gloss.
// Gives the synset's words as they stand and its gloss (each when asked for), or false when
// a field or count does not hold.
bool parseDataLine(std::string_view line, std::uint32_t& offset,
                   std::vector<std::string_view>* words, std::string_view* gloss);

}  // namespace wordnet::lines
