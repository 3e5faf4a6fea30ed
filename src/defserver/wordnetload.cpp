// Reading the WordNet files into the database's tables. At start only the index lines' lemmas
// are taken (each line is found by its line end); a line's counts and offsets are read, and
// checked, when a lookup first needs them, and a data line when a lookup reads it. What a
// lookup answers is what a full check of every line at start would give.
#include <algorithm>

#include "wordnetdb.h"
#include "wordnetlines.h"

namespace wordnet {

namespace {

using lines::Fields;
using lines::forEachLine;

const char* fileSuffix(Pos pos) {
    switch (pos) {
        case Pos::Noun:
            return "noun";
        case Pos::Verb:
            return "verb";
        case Pos::Adjective:
            return "adj";
        case Pos::Adverb:
            return "adv";
    }
    return "";
}

}  // namespace

struct Database::Loader {
    // Every index line's lemma and place, in file order; true when each lemma comes after
    // the one before (WordNet's own files), so no sort is needed.
    static bool scanIndex(std::string_view text, std::vector<IndexEntry>& index) {
        index.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        bool ordered = true;
        size_t lineStart = 0;
        forEachLine(text, [&](std::string_view line) {
            const size_t start = lineStart;
            lineStart += line.size() + 1;
            if (line.empty() || line[0] == ' ') return;  // the licence at the top
            IndexEntry entry;
            // A line without even a lemma can never be asked for; it is read (and found bad)
            // like any other when its turn comes, under an empty lemma.
            Fields(line).next(entry.lemma);
            entry.lineStart = static_cast<std::uint32_t>(start);
            entry.lineLength = static_cast<std::uint32_t>(line.size());
            if (!index.empty() && !(index.back().lemma < entry.lemma)) ordered = false;
            index.push_back(entry);
        });
        return ordered;
    }

    static void readExceptions(std::string_view text, PosData& pd) {
        forEachLine(text, [&](std::string_view line) {
            Fields fields(line);
            std::string_view inflected;
            std::string_view base;
            if (!fields.next(inflected) || !fields.next(base)) return;
            std::vector<std::string>& bases = pd.exceptions[std::string(inflected)];
            do {
                if (std::find(bases.begin(), bases.end(), base) == bases.end())
                    bases.emplace_back(base);
            } while (fields.next(base));
        });
    }
};

bool Database::load(const std::string& dir, std::string& error) {
    std::array<Files, 4> files;
    for (const Pos pos : AllPos) {
        Files& f = files[static_cast<size_t>(pos)];
        const std::string suffix = fileSuffix(pos);
        // The index is read whole at start; data lines only as lookups reach them.
        if (!f.index.map(dir + "/index." + suffix, FileText::Read::Whole) ||
            !f.data.map(dir + "/data." + suffix, FileText::Read::AsNeeded)) {
            error = "cannot read the WordNet " + suffix + " files in " + dir;
            return false;
        }
        f.exceptions.map(dir + "/" + suffix + ".exc", FileText::Read::Whole);
    }
    if (!build(std::move(files))) {
        error = "the WordNet noun index in " + dir + " is empty";
        return false;
    }
    return true;
}

bool Database::loadTexts(std::array<Texts, 4> texts) {
    std::array<Files, 4> files;
    for (size_t i = 0; i < files.size(); ++i) {
        files[i].index = FileText(std::move(texts[i].index));
        files[i].data = FileText(std::move(texts[i].data));
        files[i].exceptions = FileText(std::move(texts[i].exceptions));
    }
    return build(std::move(files));
}

bool Database::build(std::array<Files, 4> files) {
    {
        const std::lock_guard<std::mutex> lock(m_badMutex);
        for (const Pos pos : AllPos) {
            const std::string suffix = fileSuffix(pos);
            m_bad[2 * static_cast<size_t>(pos)] = BadLines{"index." + suffix, {}};
            m_bad[2 * static_cast<size_t>(pos) + 1] = BadLines{"data." + suffix, {}};
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        PosData& pd = m_pos[i];
        pd = PosData{};
        pd.indexText = std::move(files[i].index);
        pd.data = std::move(files[i].data);
        if (!Loader::scanIndex(pd.indexText.view(), pd.index)) {
            // Of a lemma's lines the first that holds counts: equal lemmas keep file order.
            std::stable_sort(pd.index.begin(), pd.index.end(),
                             [](const IndexEntry& a, const IndexEntry& b) {
                                 return a.lemma < b.lemma;
                             });
        }
        Loader::readExceptions(files[i].exceptions.view(), pd);
    }
    // The noun index holds a usable line: the first line that holds, of any lemma, will do
    // (a bad one is told when a lookup meets it).
    const std::string_view nouns = m_pos[0].indexText.view();
    std::vector<std::uint32_t> offsets;
    std::string_view lemma;
    for (const IndexEntry& entry : m_pos[0].index) {
        if (lines::parseIndexLine(nouns.substr(entry.lineStart, entry.lineLength), lemma, offsets))
            return true;
    }
    return false;
}

}  // namespace wordnet
