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

const Database::IndexEntry* Database::PosData::find(std::string_view lemma) const {
    const auto it = std::lower_bound(
        index.begin(), index.end(), lemma,
        [](const IndexEntry& entry, std::string_view wanted) { return entry.lemma < wanted; });
    return it != index.end() && it->lemma == lemma ? &*it : nullptr;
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
    const std::string_view data = pd.data.view();
    if (offset >= data.size() || (offset > 0 && data[offset - 1] != '\n')) return false;
    size_t end = data.find('\n', offset);
    if (end == std::string_view::npos) end = data.size();
    const std::string_view line = data.substr(offset, end - offset);
    std::uint32_t lineOffset = 0;
    std::vector<std::string_view> words;
    std::string_view gloss;
    if (!lines::ParseDataLine(line, lineOffset, &words, &gloss) || lineOffset != offset)
        return false;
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
