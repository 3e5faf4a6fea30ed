#include "wordnetdb.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string>
#include <thread>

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size >= 0;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (ok && got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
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

// The blank-separated fields of a text one by one (blanks: ' ' and CR), without copying.
class Fields {
public:
    explicit Fields(std::string_view text) : m_text(text) {}

    // The next field; false when there is none.
    bool next(std::string_view& field) {
        while (m_at < m_text.size() && IsBlank(m_text[m_at])) ++m_at;
        if (m_at >= m_text.size()) return false;
        const size_t start = m_at;
        while (m_at < m_text.size() && !IsBlank(m_text[m_at])) ++m_at;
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
    static bool IsBlank(char c) { return c == ' ' || c == '\r'; }

    std::string_view m_text;
    size_t m_at = 0;
};

template <typename T>
bool ToNumber(std::string_view text, T& value, int base = 10) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Index line: lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
// Every count is checked against the fields the line really holds. The offsets are added to
// `offsets` (nothing is added when the line does not hold).
bool ParseIndexLine(std::string_view line, std::string_view& lemma,
                    std::vector<std::uint32_t>& offsets) {
    Fields fields(line);
    std::string_view pos;
    std::string_view synsetField;
    std::string_view pointerField;
    size_t synsets = 0;
    size_t pointers = 0;
    if (!fields.next(lemma) || !fields.next(pos) || !fields.next(synsetField) ||
        !fields.next(pointerField) || !ToNumber(synsetField, synsets) ||
        !ToNumber(pointerField, pointers) || synsets == 0) {
        return false;
    }
    // The pointer symbols, then sense_cnt and tagsense_cnt.
    if (!fields.skip(pointers) || !fields.skip(2)) return false;
    const size_t before = offsets.size();
    std::string_view field;
    while (fields.next(field)) {
        std::uint32_t offset = 0;
        if (offsets.size() - before == synsets || !ToNumber(field, offset)) {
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

// Where the gloss separator " | " begins in `line`, or npos.
size_t GlossBar(std::string_view line) {
    for (size_t bar = line.find('|'); bar != std::string_view::npos;
         bar = line.find('|', bar + 1)) {
        if (bar > 0 && bar + 1 < line.size() && line[bar - 1] == ' ' && line[bar + 1] == ' ')
            return bar - 1;
    }
    return std::string_view::npos;
}

// Data line: offset lex_filenum ss_type w_cnt (hex) word lex_id [word lex_id...] ... | gloss.
// Returns the synset's words as they stand (when `words` is given), or false when a field or
// count does not hold.
bool ParseDataLine(std::string_view line, std::uint32_t& offset,
                   std::vector<std::string_view>* words, std::string_view* gloss) {
    const size_t bar = GlossBar(line);
    Fields fields(line.substr(0, bar));
    std::string_view offsetField;
    std::string_view countField;
    size_t count = 0;
    if (!fields.next(offsetField) || !fields.skip(2) || !fields.next(countField) ||
        !ToNumber(offsetField, offset) || !ToNumber(countField, count, 16) || count == 0) {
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
    void flushInto(std::vector<std::string>& out) const {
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
        pd = PosData{};
        pd.indexText = std::move(t.index);
        pd.data = std::move(t.data);
    }
    // The data files are checked on a thread of their own while the indexes are read.
    std::array<std::vector<std::string>, 4> indexWarnings;
    std::array<std::vector<std::string>, 4> dataWarnings;
    std::thread dataCheck([&] {
        for (const Pos pos : AllPos) {
            const auto i = static_cast<size_t>(pos);
            CheckData(m_pos[i], FileSuffix(pos), dataWarnings[i]);
        }
    });
    for (const Pos pos : AllPos) {
        const auto i = static_cast<size_t>(pos);
        PosData& pd = m_pos[i];
        LoadIndex(pd, FileSuffix(pos), indexWarnings[i]);
        ForEachLine(texts[i].exceptions, [&](std::string_view line) {
            Fields fields(line);
            std::string_view inflected;
            std::string_view base;
            if (!fields.next(inflected) || !fields.next(base)) return;
            std::vector<std::string>& bases = pd.exceptions[std::string(inflected)];
            do {
                AddOnce(bases, std::string(base));
            } while (fields.next(base));
        });
    }
    dataCheck.join();
    for (size_t i = 0; i < AllPos.size(); ++i) {
        m_warnings.insert(m_warnings.end(), indexWarnings[i].begin(), indexWarnings[i].end());
        m_warnings.insert(m_warnings.end(), dataWarnings[i].begin(), dataWarnings[i].end());
    }
    return !m_pos[0].index.empty();
}

const Database::IndexEntry* Database::PosData::find(std::string_view lemma) const {
    const auto it = std::lower_bound(
        index.begin(), index.end(), lemma,
        [](const IndexEntry& entry, std::string_view wanted) { return entry.lemma < wanted; });
    return it != index.end() && it->lemma == lemma ? &*it : nullptr;
}

void Database::LoadIndex(PosData& pd, const std::string& suffix,
                         std::vector<std::string>& warnings) {
    const std::string_view text(pd.indexText);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    pd.index.reserve(lines);
    pd.offsets.reserve(lines * 2);
    BadLines bad("index." + suffix);
    size_t lineNumber = 0;
    bool ordered = true;  // WordNet's own files are: each lemma once, in byte order
    ForEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (line.empty() || line[0] == ' ') return;  // the licence at the top
        IndexEntry entry;
        entry.first = static_cast<std::uint32_t>(pd.offsets.size());
        if (!ParseIndexLine(line, entry.lemma, pd.offsets)) {
            bad.add(lineNumber);
            return;
        }
        entry.count = static_cast<std::uint32_t>(pd.offsets.size() - entry.first);
        if (!pd.index.empty() && !(pd.index.back().lemma < entry.lemma)) ordered = false;
        pd.index.push_back(entry);
    });
    if (!ordered) {
        // Any other order is sorted; of a lemma's lines the first holds.
        const auto byLemma = [](const IndexEntry& a, const IndexEntry& b) {
            return a.lemma < b.lemma;
        };
        std::stable_sort(pd.index.begin(), pd.index.end(), byLemma);
        pd.index.erase(std::unique(pd.index.begin(), pd.index.end(),
                                   [](const IndexEntry& a, const IndexEntry& b) {
                                       return a.lemma == b.lemma;
                                   }),
                       pd.index.end());
    }
    bad.flushInto(warnings);
}

// Data lines are read at lookup; a bad one is reported here, once, and never shown.
void Database::CheckData(const PosData& pd, const std::string& suffix,
                         std::vector<std::string>& warnings) {
    BadLines bad("data." + suffix);
    size_t lineNumber = 0;
    size_t lineStart = 0;
    std::uint32_t offset = 0;
    ForEachLine(pd.data, [&](std::string_view line) {
        ++lineNumber;
        const size_t start = lineStart;
        lineStart += line.size() + 1;
        if (line.empty() || line[0] == ' ') return;
        if (!ParseDataLine(line, offset, nullptr, nullptr) || offset != start) bad.add(lineNumber);
    });
    bad.flushInto(warnings);
}

bool Database::hasLemma(const std::string& lemma, Pos pos) const {
    return m_pos[static_cast<size_t>(pos)].find(lemma) != nullptr;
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
    if (!ParseDataLine(line, lineOffset, &words, &gloss) || lineOffset != offset) return false;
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
            const IndexEntry& found = *pd.find(lemma);
            for (std::uint32_t i = 0; i < found.count; ++i) {
                Sense sense;
                if (readSense(pd, pd.offsets[found.first + i], sense))
                    entry.senses.push_back(std::move(sense));
            }
            if (!entry.senses.empty()) entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace wordnet
