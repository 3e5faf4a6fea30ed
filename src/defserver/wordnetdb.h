#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "filetext.h"

namespace wordnet {

enum class Pos { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<Pos, 4> AllPos = {Pos::Noun, Pos::Verb, Pos::Adjective, Pos::Adverb};

// "noun", "verb", "adjective" or "adverb".
const char* posName(Pos pos);

// One meaning of a word: the synset's words (spaces for underscores) and its gloss.
struct Sense {
    std::vector<std::string> words;
    std::string gloss;
};

// The senses of one lemma in one part of speech, in WordNet's order.
struct Entry {
    Pos pos;
    std::string lemma;
    std::vector<Sense> senses;
};

// The WordNet database files (index.*, data.*, *.exc) held in memory, read-only after load
// but for the record of bad lines, so lookups may run on several threads at once. A line is
// checked when a lookup first reads it, not at load.
class Database {
public:
    Database() = default;
    // The index refers into the texts it holds, so a database stays where it was loaded.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Reads the files from `dir`; on failure returns false and sets `error`.
    bool load(const std::string& dir, std::string& error);

    // The contents of one part of speech's files: index, data and exception list.
    struct Texts {
        std::string index;
        std::string data;
        std::string exceptions;
    };
    // Takes the files' contents (noun, verb, adjective, adverb); false when the noun index
    // holds no usable line. Malformed lines are skipped when a lookup meets them and reported
    // in warnings().
    bool loadTexts(std::array<Texts, 4> texts);

    // One message for each malformed line lookups have met and skipped since the load, file
    // by file and in line order (the first few per file in full, then a count).
    std::vector<std::string> warnings() const;
    // Called with each message about a malformed line (the first few per file) as a lookup
    // first meets the line; it may run on any lookup's thread.
    void setWarningSink(std::function<void(const std::string&)> sink);

    // The entries for `word` (any case; blanks count as underscores): the word itself and its
    // base forms (exception lists first, then WordNet's detachment rules), each part of speech
    // in turn, noun first.
    std::vector<Entry> lookup(std::string_view word) const;

    // The base forms of `word` in `pos` that WordNet knows (not including the word itself).
    std::vector<std::string> baseForms(const std::string& word, Pos pos) const;

    // Whether `lemma` (lower case, underscores) is in the index of `pos`.
    bool hasLemma(const std::string& lemma, Pos pos) const;

private:
    // One line of an index: its lemma and where the line stands in the file.
    struct IndexEntry {
        std::string_view lemma;  // points into `PosData::indexText`
        std::uint32_t lineStart = 0;
        std::uint32_t lineLength = 0;
    };
    // One part of speech's files as they are read.
    struct Files {
        FileText index;
        FileText data;
        FileText exceptions;
    };
    struct PosData {
        FileText indexText;  // the index file
        FileText data;
        std::vector<IndexEntry> index;  // by lemma; a lemma's lines in file order
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
    };
    // The malformed lines of one file that lookups met, by their place in the file.
    struct BadLines {
        std::string file;
        std::set<size_t> at;
    };

    struct Loader;  // reads the files into the tables
    friend struct Loader;
    bool build(std::array<Files, 4> files);

    // The synset offsets of `lemma` from its first index line that holds; false when none.
    bool findOffsets(Pos pos, std::string_view lemma, std::vector<std::uint32_t>& offsets) const;
    // The synset offsets of one index line; false (and the line recorded) when it is bad.
    bool readIndexLine(Pos pos, const IndexEntry& entry,
                       std::vector<std::uint32_t>& offsets) const;
    bool readSense(Pos pos, std::uint32_t offset, Sense& sense) const;
    std::vector<std::string> ruleBases(const std::string& word, Pos pos) const;
    // Records the malformed line at `at` of the file `file` (0..7: index, data of each pos).
    void recordBadLine(size_t file, std::string_view text, size_t at) const;

    std::array<PosData, 4> m_pos;
    mutable std::mutex m_badMutex;
    mutable std::array<BadLines, 8> m_bad;
    std::function<void(const std::string&)> m_warningSink;
};

// `word` as WordNet keys it: ASCII lower case, blanks as underscores.
std::string normaliseWord(std::string_view word);

}  // namespace wordnet
