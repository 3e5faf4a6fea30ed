/*
 * Answers word lookups from the loaded WordNet tables. lookup() normalises the word and, for each
 * part of speech, gathers the word itself and its base forms, finds their synset offsets through
 * the sorted index and reads the data lines at those offsets. Index and data lines are parsed on
 * each use; a malformed one is skipped and its place kept in m_bad, from which warnings() builds
 * its messages. Const lookups on several threads may write that record, so m_badMutex guards it
 * together with the warning sink.
 */
#include "wordnetdb.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "wordnetlines.h"

namespace wordnet {

namespace {

// The database file suffix and the shown name of each part of speech.
struct PosNames {
    const char* fileSuffix;
    const char* name;
};

PosNames namesOf(Pos pos) {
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

// Turns a stored word into its shown form: "galore(ip)" becomes "galore" and "ice_cream" becomes
// "ice cream".
std::string displayed(std::string_view word) {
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
const std::vector<Rule>& rules(Pos pos) {
    // Every rule whose suffix matches is tried, not just the first: "boxes" gives "boxe" by the
    // first rule and "box" by the third, and ruleBases() keeps those the index holds. The order
    // here is the order of the results.
    static const std::vector<Rule> noun = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                           {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                           {"men", "man"}, {"ies", "y"}};
    static const std::vector<Rule> verb = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                           {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
    static const std::vector<Rule> adjective = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    // Adverbs have no endings to detach, so their base forms come from the exception list alone.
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

bool endsWith(const std::string& text, std::string_view suffix) {
    // The size test must come first: for a text shorter than the suffix the subtraction would wrap
    // round.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// How many bad lines of one file are told in full.
constexpr size_t kShown = 10;

void addOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

const char* posName(Pos pos) { return namesOf(pos).name; }

std::string normaliseWord(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        // Only ASCII letters change, whatever the locale; the bytes of other characters pass
        // through as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ' ') c = '_';
    }
    return out;
}

bool Database::readIndexLine(Pos pos, const IndexEntry& entry,
                             std::vector<std::uint32_t>& offsets) const {
    const std::string_view text = m_pos[static_cast<size_t>(pos)].indexText.view();
    std::string_view lemma;
    offsets.clear();
    if (lines::parseIndexLine(text.substr(entry.lineStart, entry.lineLength), lemma, offsets))
        return true;
    // Slot 2 * pos in m_bad belongs to the index file and 2 * pos + 1 to the data file, so a bad
    // verb index line goes to slot 2.
    recordBadLine(2 * static_cast<size_t>(pos), text, entry.lineStart);
    return false;
}

bool Database::findOffsets(Pos pos, std::string_view lemma,
                           std::vector<std::uint32_t>& offsets) const {
    const std::vector<IndexEntry>& index = m_pos[static_cast<size_t>(pos)].index;
    // The binary search relies on the index being sorted by lemma. It lands on the first of equal
    // lemmas, and the loop then tries each until one parses. If no entry has the lemma, `offsets`
    // keeps its old contents.
    auto it = std::lower_bound(
        index.begin(), index.end(), lemma,
        [](const IndexEntry& entry, std::string_view wanted) { return entry.lemma < wanted; });
    for (; it != index.end() && it->lemma == lemma; ++it) {
        if (readIndexLine(pos, *it, offsets)) return true;
    }
    return false;
}

// A lemma whose index lines are all malformed counts as absent, since one of them has to parse.
bool Database::hasLemma(const std::string& lemma, Pos pos) const {
    std::vector<std::uint32_t> offsets;
    return findOffsets(pos, lemma, offsets);
}

void Database::recordBadLine(size_t file, std::string_view text, size_t at) const {
    const std::lock_guard<std::mutex> lock(m_badMutex);
    BadLines& bad = m_bad[file];
    // A line is told once, however often lookups meet it. Past kShown lines the place is still
    // stored, because warnings() counts the rest from the set.
    if (!bad.at.insert(at).second || bad.at.size() > kShown || !m_warningSink) return;
    const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
    // The sink runs with m_badMutex held, so it must not call warnings() or setWarningSink(), nor
    // start a lookup, which could lock the mutex again.
    m_warningSink(bad.file + " line " + std::to_string(line) + " is malformed and skipped");
}

std::vector<std::string> Database::warnings() const {
    std::vector<std::string> out;
    const std::lock_guard<std::mutex> lock(m_badMutex);
    for (size_t file = 0; file < m_bad.size(); ++file) {
        const BadLines& bad = m_bad[file];
        // Undoes the slot numbering: slot 5 is 5 / 2 = 2, the adjectives, and being odd it is
        // their data file.
        const Pos pos = AllPos[file / 2];
        const std::string_view text = file % 2 == 0 ? m_pos[static_cast<size_t>(pos)].indexText.view()
                                                    : m_pos[static_cast<size_t>(pos)].data.view();
        size_t shown = 0;
        size_t line = 1;
        size_t counted = 0;  // the text's line ends before `counted` are in `line`
        for (const size_t at : bad.at) {
            if (shown == kShown) break;
            line += static_cast<size_t>(std::count(text.begin() + counted, text.begin() + at, '\n'));
            counted = at;
            out.push_back(bad.file + " line " + std::to_string(line) +
                          " is malformed and skipped");
            ++shown;
        }
        // With 13 bad lines, ten are listed and this adds "3 more".
        if (bad.at.size() > kShown) {
            out.push_back(bad.file + ": " + std::to_string(bad.at.size() - kShown) +
                          " more malformed lines skipped");
        }
    }
    return out;
}

void Database::setWarningSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard<std::mutex> lock(m_badMutex);
    m_warningSink = std::move(sink);
}

std::vector<std::string> Database::ruleBases(const std::string& word, Pos pos) const {
    std::vector<std::string> bases;
    std::string stem = word;
    std::string tail;
    if (pos == Pos::Noun) {
        // The plural may sit inside the word: "spoonsful" is split into "spoons" and "ful", the
        // "s" rule gives "spoon", and the tail put back makes "spoonful".
        if (endsWith(word, "ful")) {
            stem = word.substr(0, word.size() - 3);
            tail = "ful";
        } else if (endsWith(word, "ss") || word.size() <= 2) {
            return bases;
        }
    }
    for (const Rule& rule : rules(pos)) {
        // The stem must be longer than the suffix, so that a rule never strips the whole of it.
        if (!endsWith(stem, rule.suffix) ||
            stem.size() <= std::char_traits<char>::length(rule.suffix)) {
            continue;
        }
        const std::string base =
            stem.substr(0, stem.size() - std::char_traits<char>::length(rule.suffix)) +
            rule.ending + tail;
        // Different rules can lead to the same base, hence addOnce(); a base the index does not
        // know is dropped.
        if (base != word && hasLemma(base, pos)) addOnce(bases, base);
    }
    return bases;
}

std::vector<std::string> Database::baseForms(const std::string& word, Pos pos) const {
    const PosData& pd = m_pos[static_cast<size_t>(pos)];
    std::vector<std::string> bases;
    // Exceptions take precedence: the detachment rules run only if the list yields no base that
    // differs from the word and is in the index.
    if (const auto it = pd.exceptions.find(word); it != pd.exceptions.end()) {
        for (const std::string& base : it->second) {
            if (base != word && hasLemma(base, pos)) addOnce(bases, base);
        }
    }
    if (bases.empty()) bases = ruleBases(word, pos);
    return bases;
}

bool Database::readSense(Pos pos, std::uint32_t offset, Sense& sense) const {
    const std::string_view data = m_pos[static_cast<size_t>(pos)].data.view();
    // An offset is good only at the start of a line. One past the end or in mid-line is refused
    // without a record, as there is no line of its own to report.
    if (offset >= data.size() || (offset > 0 && data[offset - 1] != '\n')) return false;
    size_t end = data.find('\n', offset);
    if (end == std::string_view::npos) end = data.size();
    const std::string_view line = data.substr(offset, end - offset);
    if (line.empty() || line[0] == ' ') return false;  // the licence at the top
    std::uint32_t lineOffset = 0;
    std::vector<std::string_view> words;
    std::string_view gloss;
    // Each data line begins with its own offset, which must equal the place it was read from; a
    // mismatch is recorded like any malformed line.
    if (!lines::parseDataLine(line, lineOffset, &words, &gloss) || lineOffset != offset) {
        recordBadLine(2 * static_cast<size_t>(pos) + 1, data, offset);
        return false;
    }
    // `sense` is touched only from here on, so a failed read leaves it as it was.
    sense.words.clear();
    for (const std::string_view word : words) sense.words.push_back(displayed(word));
    sense.gloss.assign(gloss);
    return true;
}

std::vector<Entry> Database::lookup(std::string_view word) const {
    const std::string key = normaliseWord(word);
    std::vector<Entry> entries;
    if (key.empty()) return entries;
    for (const Pos pos : AllPos) {
        std::vector<std::string> lemmas;
        // The word itself goes first, so its entry precedes those of its base forms.
        if (hasLemma(key, pos)) lemmas.push_back(key);
        for (const std::string& base : baseForms(key, pos)) addOnce(lemmas, base);
        std::vector<std::uint32_t> offsets;
        for (const std::string& lemma : lemmas) {
            Entry entry{pos, lemma, {}};
            // The result needs no test: every lemma in the list has already passed hasLemma(),
            // which makes the same search.
            findOffsets(pos, lemma, offsets);
            for (const std::uint32_t offset : offsets) {
                Sense sense;
                if (readSense(pos, offset, sense)) entry.senses.push_back(std::move(sense));
            }
            // A lemma none of whose senses could be read gives no entry at all.
            if (!entry.senses.empty()) entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace wordnet
