#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "filetext.h"

namespace wordnet {

enum class Pos { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<Pos, 4> AllPos = {Pos::Noun, Pos::Verb, Pos::Adjective, Pos::Adverb};

// "noun", "verb", "adjective" or "adverb".
const char* PosName(Pos pos);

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

// The WordNet database files (index.*, data.*, *.exc) held in memory, read-only after load,
// so lookups may run on several threads at once.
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
    // holds no usable line. Malformed lines are skipped and reported in warnings().
    bool loadTexts(std::array<Texts, 4> texts);

    // One message for each malformed line the last load skipped (the first few per file in
    // full, then a count).
    const std::vector<std::string>& warnings() const { return m_warnings; }

    // The entries for `word` (any case; blanks count as underscores): the word itself and its
    // base forms (exception lists first, then WordNet's detachment rules), each part of speech
    // in turn, noun first.
    std::vector<Entry> lookup(std::string_view word) const;

    // The base forms of `word` in `pos` that WordNet knows (not including the word itself).
    std::vector<std::string> baseForms(const std::string& word, Pos pos) const;

    // Whether `lemma` (lower case, underscores) is in the index of `pos`.
    bool hasLemma(const std::string& lemma, Pos pos) const;

private:
    // One lemma of an index and where its synset offsets stand in `PosData::offsets`.
    struct IndexEntry {
        std::string_view lemma;  // points into `PosData::indexText`
        std::uint32_t first = 0;
        std::uint32_t count = 0;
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
        std::vector<IndexEntry> index;  // by lemma, each lemma once (its first good line)
        std::vector<std::uint32_t> offsets;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;

        // The entry of `lemma`, or null.
        const IndexEntry* find(std::string_view lemma) const;
    };

    struct Loader;  // reads the files into the tables, on several threads
    friend struct Loader;
    bool build(std::array<Files, 4> files);

    bool readSense(const PosData& pd, std::uint32_t offset, Sense& sense) const;
    std::vector<std::string> ruleBases(const std::string& word, Pos pos) const;

    std::array<PosData, 4> m_pos;
    std::vector<std::string> m_warnings;
};

// `word` as WordNet keys it: ASCII lower case, blanks as underscores.
std::string NormaliseWord(std::string_view word);

}  // namespace wordnet
