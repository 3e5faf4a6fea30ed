#include "wordnetdb.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace wordnet {

namespace {

// The database file suffix and the shown name of each part of speech.
struct PosNames {
    const char* fileSuffix;
    const char* name;
};

PosNames NamesOf(Pos pos) {
    switch (pos) {
        case Pos::Noun:
            return {"noun", "noun"};
        case Pos::Verb:
            return {"verb", "verb"};
        case Pos::Adjective:
            return {"adj", "adjective"};
        case Pos::Adverb:
            return {"adv", "adverb"};
    }
    return {"", ""};
}

const char* FileSuffix(Pos pos) { return NamesOf(pos).fileSuffix; }

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out.data(), size));
}

// Calls `fn` with each line of `text` (without its line end).
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        fn(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

std::vector<std::string_view> SplitBlanks(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\r')) ++pos;
        size_t end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\r') ++end;
        if (end > pos) fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

template <typename T>
bool ToNumber(std::string_view text, T& value, int base = 10) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
// Every count is checked against the fields the line really holds.
bool ParseIndexLine(std::string_view line, std::string& lemma,
                    std::vector<std::uint32_t>& offsets) {
    const std::vector<std::string_view> f = SplitBlanks(line);
    size_t synsets = 0;
    size_t pointers = 0;
    if (f.size() < 6 || !ToNumber(f[2], synsets) || !ToNumber(f[3], pointers)) return false;
    if (pointers > f.size() - 6) return false;
    const size_t first = 4 + pointers + 2;
    if (synsets == 0 || synsets != f.size() - first) return false;
    lemma.assign(f[0]);
    offsets.clear();
    for (size_t i = 0; i < synsets; ++i) {
        std::uint32_t offset = 0;
        if (!ToNumber(f[first + i], offset)) return false;
        offsets.push_back(offset);
    }
    return true;
}

// Data line: offset lex_filenum ss_type w_cnt (hex) word lex_id [word lex_id...] ... | gloss.
// Returns the synset's words as they stand, or false when a field or count does not hold.
bool ParseDataLine(std::string_view line, std::uint32_t& offset,
                   std::vector<std::string_view>& words, std::string_view& gloss) {
    const size_t bar = line.find(" | ");
    const std::vector<std::string_view> f = SplitBlanks(line.substr(0, bar));
    size_t count = 0;
    if (f.size() < 4 || !ToNumber(f[0], offset) || !ToNumber(f[3], count, 16) || count == 0 ||
        count > (f.size() - 4) / 2) {
        return false;
    }
    words.clear();
    for (size_t i = 0; i < count; ++i) words.push_back(f[4 + 2 * i]);
    gloss = {};
    if (bar != std::string_view::npos) {
        gloss = line.substr(bar + 3);
        while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r'))
            gloss.remove_suffix(1);
    }
    return true;
}

// Collects one message per bad line of one file, the first few in full.
class BadLines {
public:
    explicit BadLines(std::string file) : m_file(std::move(file)) {}
    void add(size_t lineNumber) {
        if (++m_count <= kShown) {
            m_messages.push_back(m_file + " line " + std::to_string(lineNumber) +
                                 " is malformed and skipped");
        }
    }
    void flushInto(std::vector<std::string>& out) {
        out.insert(out.end(), m_messages.begin(), m_messages.end());
        if (m_count > kShown) {
            out.push_back(m_file + ": " + std::to_string(m_count - kShown) +
                          " more malformed lines skipped");
        }
    }

private:
    static constexpr size_t kShown = 10;
    std::string m_file;
    std::vector<std::string> m_messages;
    size_t m_count = 0;
};

std::string Displayed(std::string_view word) {
    std::string out(word);
    // Adjective markers such as "(a)", "(p)" and "(ip)" are not part of the word.
    if (const size_t paren = out.find('('); paren != std::string::npos && out.back() == ')') {
        out.erase(paren);
    }
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

struct Rule {
    const char* suffix;
    const char* ending;
};

// WordNet's detachment rules, per part of speech.
const std::vector<Rule>& Rules(Pos pos) {
    static const std::vector<Rule> noun = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                           {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                           {"men", "man"}, {"ies", "y"}};
    static const std::vector<Rule> verb = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                           {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
    static const std::vector<Rule> adjective = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    static const std::vector<Rule> none;
    switch (pos) {
        case Pos::Noun:
            return noun;
        case Pos::Verb:
            return verb;
        case Pos::Adjective:
            return adjective;
        case Pos::Adverb:
            return none;
    }
    return none;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

const char* PosName(Pos pos) { return NamesOf(pos).name; }

std::string NormaliseWord(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ' ') c = '_';
    }
    return out;
}

bool Database::load(const std::string& dir, std::string& error) {
    std::array<Texts, 4> texts;
    for (const Pos pos : AllPos) {
        Texts& t = texts[static_cast<size_t>(pos)];
        const std::string suffix = FileSuffix(pos);
        if (!ReadWholeFile(dir + "/index." + suffix, t.index) ||
            !ReadWholeFile(dir + "/data." + suffix, t.data)) {
            error = "cannot read the WordNet " + suffix + " files in " + dir;
            return false;
        }
        ReadWholeFile(dir + "/" + suffix + ".exc", t.exceptions);
    }
    if (!loadTexts(std::move(texts))) {
        error = "the WordNet noun index in " + dir + " is empty";
        return false;
    }
    return true;
}

bool Database::loadTexts(std::array<Texts, 4> texts) {
    m_warnings.clear();
    for (const Pos pos : AllPos) {
        PosData& pd = m_pos[static_cast<size_t>(pos)];
        Texts& t = texts[static_cast<size_t>(pos)];
        const std::string suffix = FileSuffix(pos);
        pd = PosData{};
        pd.data = std::move(t.data);

        std::string lemma;
        std::vector<std::uint32_t> offsets;
        BadLines badIndex("index." + suffix);
        size_t lineNumber = 0;
        ForEachLine(t.index, [&](std::string_view line) {
            ++lineNumber;
            if (line.empty() || line[0] == ' ') return;  // the licence at the top
            if (ParseIndexLine(line, lemma, offsets)) {
                pd.index.emplace(lemma, offsets);
            } else {
                badIndex.add(lineNumber);
            }
        });
        badIndex.flushInto(m_warnings);

        // Data lines are read at lookup; a bad one is reported here, once, and never shown.
        BadLines badData("data." + suffix);
        lineNumber = 0;
        std::uint32_t offset = 0;
        std::vector<std::string_view> words;
        std::string_view gloss;
        size_t lineStart = 0;
        ForEachLine(pd.data, [&](std::string_view line) {
            ++lineNumber;
            const size_t start = lineStart;
            lineStart += line.size() + 1;
            if (line.empty() || line[0] == ' ') return;
            if (!ParseDataLine(line, offset, words, gloss) || offset != start) {
                badData.add(lineNumber);
            }
        });
        badData.flushInto(m_warnings);

        ForEachLine(t.exceptions, [&](std::string_view line) {
            const std::vector<std::string_view> f = SplitBlanks(line);
            if (f.size() < 2) return;
            std::vector<std::string>& bases = pd.exceptions[std::string(f[0])];
            for (size_t i = 1; i < f.size(); ++i) AddOnce(bases, std::string(f[i]));
        });
    }
    return !m_pos[0].index.empty();
}

bool Database::hasLemma(const std::string& lemma, Pos pos) const {
    return m_pos[static_cast<size_t>(pos)].index.count(lemma) != 0;
}

std::vector<std::string> Database::ruleBases(const std::string& word, Pos pos) const {
    std::vector<std::string> bases;
    std::string stem = word;
    std::string tail;
    if (pos == Pos::Noun) {
        if (EndsWith(word, "ful")) {
            stem = word.substr(0, word.size() - 3);
            tail = "ful";
        } else if (EndsWith(word, "ss") || word.size() <= 2) {
            return bases;
        }
    }
    for (const Rule& rule : Rules(pos)) {
        if (!EndsWith(stem, rule.suffix) ||
            stem.size() <= std::char_traits<char>::length(rule.suffix)) {
            continue;
        }
        const std::string base =
            stem.substr(0, stem.size() - std::char_traits<char>::length(rule.suffix)) +
            rule.ending + tail;
        if (base != word && hasLemma(base, pos)) AddOnce(bases, base);
    }
    return bases;
}

std::vector<std::string> Database::baseForms(const std::string& word, Pos pos) const {
    const PosData& pd = m_pos[static_cast<size_t>(pos)];
    std::vector<std::string> bases;
    if (const auto it = pd.exceptions.find(word); it != pd.exceptions.end()) {
        for (const std::string& base : it->second) {
            if (base != word && hasLemma(base, pos)) AddOnce(bases, base);
        }
    }
    if (bases.empty()) bases = ruleBases(word, pos);
    return bases;
}

bool Database::readSense(const PosData& pd, std::uint32_t offset, Sense& sense) const {
    if (offset >= pd.data.size() || (offset > 0 && pd.data[offset - 1] != '\n')) return false;
    size_t end = pd.data.find('\n', offset);
    if (end == std::string::npos) end = pd.data.size();
    const std::string_view line(pd.data.data() + offset, end - offset);
    std::uint32_t lineOffset = 0;
    std::vector<std::string_view> words;
    std::string_view gloss;
    if (!ParseDataLine(line, lineOffset, words, gloss) || lineOffset != offset) return false;
    sense.words.clear();
    for (const std::string_view word : words) sense.words.push_back(Displayed(word));
    sense.gloss.assign(gloss);
    return true;
}

std::vector<Entry> Database::lookup(std::string_view word) const {
    const std::string key = NormaliseWord(word);
    std::vector<Entry> entries;
    if (key.empty()) return entries;
    for (const Pos pos : AllPos) {
        std::vector<std::string> lemmas;
        if (hasLemma(key, pos)) lemmas.push_back(key);
        for (const std::string& base : baseForms(key, pos)) AddOnce(lemmas, base);
        const PosData& pd = m_pos[static_cast<size_t>(pos)];
        for (const std::string& lemma : lemmas) {
            Entry entry{pos, lemma, {}};
            for (const std::uint32_t offset : pd.index.at(lemma)) {
                Sense sense;
                if (readSense(pd, offset, sense)) entry.senses.push_back(std::move(sense));
            }
            if (!entry.senses.empty()) entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace wordnet
