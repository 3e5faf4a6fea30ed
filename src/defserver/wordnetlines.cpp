/*
 * Parses single index and data lines into views of the caller's text, so the results last only as
 * long as that text. Both parsers walk the line with Fields and return false as soon as a field is
 * missing or a number does not hold.
 */
#include "wordnetlines.h"

namespace wordnet::lines {

namespace {

// Where the gloss separator " | " begins in `line`, or npos.
size_t glossBar(std::string_view line) {
    for (size_t bar = line.find('|'); bar != std::string_view::npos;
         bar = line.find('|', bar + 1)) {
        // A bar without a blank on both sides belongs to the text before the gloss, so the search
        // goes on.
        if (bar > 0 && bar + 1 < line.size() && line[bar - 1] == ' ' && line[bar + 1] == ' ')
            return bar - 1;
    }
    return std::string_view::npos;
}

}  // namespace

bool parseIndexLine(std::string_view line, std::string_view& lemma,
                    std::vector<std::uint32_t>& offsets) {
    Fields fields(line);
    std::string_view pos;
    std::string_view synsetField;
    std::string_view pointerField;
    size_t synsets = 0;
    size_t pointers = 0;
    // For "dog n 2 1 @ 2 1 00000010 00000020" there are 2 synsets and 1 pointer symbol; "@" and
    // the two counts are skipped, and exactly two offsets must follow.
    if (!fields.next(lemma) || !fields.next(pos) || !fields.next(synsetField) ||
        !fields.next(pointerField) || !toNumber(synsetField, synsets) ||
        !toNumber(pointerField, pointers) || synsets == 0) {
        return false;
    }
    // The pointer symbols, then sense_cnt and tagsense_cnt.
    if (!fields.skip(pointers) || !fields.skip(2)) return false;
    // The caller's vector may already hold offsets, so a failure cuts it back to this size.
    const size_t before = offsets.size();
    std::string_view field;
    while (fields.next(field)) {
        std::uint32_t offset = 0;
        if (offsets.size() - before == synsets || !toNumber(field, offset)) {
            offsets.resize(before);
            return false;
        }
        offsets.push_back(offset);
    }
    if (offsets.size() - before != synsets) {
        offsets.resize(before);
        return false;
    }
    return true;
}

bool parseDataLine(std::string_view line, std::uint32_t& offset,
                   std::vector<std::string_view>* words, std::string_view* gloss) {
    const size_t bar = glossBar(line);
    Fields fields(line.substr(0, bar));
    std::string_view offsetField;
    std::string_view countField;
    size_t count = 0;
    // The word count is hexadecimal: "0a" announces ten words.
    if (!fields.next(offsetField) || !fields.skip(2) || !fields.next(countField) ||
        !toNumber(offsetField, offset) || !toNumber(countField, count, 16) || count == 0) {
        return false;
    }
    if (words) words->clear();
    std::string_view word;
    for (size_t i = 0; i < count; ++i) {
        if (!fields.next(word) || !fields.skip(1)) return false;
        if (words) words->push_back(word);
    }
    if (gloss) {
        *gloss = {};
        if (bar != std::string_view::npos) {
            *gloss = line.substr(bar + 3);
            while (!gloss->empty() && (gloss->back() == ' ' || gloss->back() == '\r'))
                gloss->remove_suffix(1);
        }
    }
    return true;
}

}  // namespace wordnet::lines
