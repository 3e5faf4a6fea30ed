// Reading the WordNet files into the database's tables. The texts are cut into pieces at
// line ends; the pieces are read on a few threads at once and joined in file order, so the
// tables and messages are those of one reading from the top.
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "wordnetdb.h"
#include "wordnetlines.h"

namespace wordnet {

namespace {

using lines::Fields;
using lines::ForEachLine;

const char* FileSuffix(Pos pos) {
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

// Bytes per piece: small enough that the large files share out, large enough to be worth a
// task.
constexpr size_t kIndexPiece = 512 * 1024;
constexpr size_t kDataPiece = 1024 * 1024;
constexpr unsigned kMostThreads = 4;

// A piece of a text that begins at a line's start; `start` is its offset in the text.
struct Piece {
    std::string_view text;
    size_t start = 0;
};

// `text` in pieces of about `size` bytes, each ending after a line end (the last at the end).
std::vector<Piece> Cut(std::string_view text, size_t size) {
    std::vector<Piece> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.size();
        if (text.size() - start > size) {
            const size_t lineEnd = text.find('\n', start + size);
            if (lineEnd != std::string_view::npos) end = lineEnd + 1;
        }
        pieces.push_back({text.substr(start, end - start), start});
        start = end;
    }
    return pieces;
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

// What reading one piece found: its lines, and the bad ones by number within the piece.
struct PieceLines {
    size_t lines = 0;
    std::vector<size_t> bad;
};

// Runs every task, on up to kMostThreads threads (this one among them).
void RunAll(const std::vector<std::function<void()>>& tasks) {
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({cores, kMostThreads, tasks.size()}) - 1;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

}  // namespace

struct Database::Loader {
    // One index piece read: its lemmas in the piece's order, their offsets, its lines.
    struct IndexPiece {
        Piece piece;
        std::vector<IndexEntry> entries;  // `first` counts from the piece's own offsets
        std::vector<std::uint32_t> offsets;
        bool ordered = true;  // each lemma after the one before
        PieceLines lines;
    };
    struct DataPiece {
        Piece piece;
        PieceLines lines;
    };
    struct PosWork {
        std::vector<IndexPiece> index;
        std::vector<DataPiece> data;
    };

    static void ReadIndex(IndexPiece& p) {
        const std::string_view text = p.piece.text;
        const size_t lineCount = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        p.entries.reserve(lineCount + 1);
        p.offsets.reserve(2 * lineCount + 2);
        ForEachLine(text, [&](std::string_view line) {
            ++p.lines.lines;
            if (line.empty() || line[0] == ' ') return;  // the licence at the top
            IndexEntry entry;
            entry.first = static_cast<std::uint32_t>(p.offsets.size());
            if (!lines::ParseIndexLine(line, entry.lemma, p.offsets)) {
                p.lines.bad.push_back(p.lines.lines);
                return;
            }
            entry.count = static_cast<std::uint32_t>(p.offsets.size() - entry.first);
            if (!p.entries.empty() && !(p.entries.back().lemma < entry.lemma)) p.ordered = false;
            p.entries.push_back(entry);
        });
    }

    // Data lines are read at lookup; a bad one is reported at load, once, and never shown.
    static void CheckData(DataPiece& p) {
        size_t lineStart = p.piece.start;
        std::uint32_t offset = 0;
        ForEachLine(p.piece.text, [&](std::string_view line) {
            ++p.lines.lines;
            const size_t start = lineStart;
            lineStart += line.size() + 1;
            if (line.empty() || line[0] == ' ') return;
            if (!lines::ParseDataLine(line, offset, nullptr, nullptr) || offset != start)
                p.lines.bad.push_back(p.lines.lines);
        });
    }

    static void ReadExceptions(std::string_view text, PosData& pd) {
        ForEachLine(text, [&](std::string_view line) {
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

    // The pieces' bad lines, numbered from the top of the file.
    template <typename Pieces>
    static void Report(const Pieces& pieces, const std::string& file,
                       std::vector<std::string>& warnings) {
        BadLines bad(file);
        size_t before = 0;
        for (const auto& p : pieces) {
            for (const size_t line : p.lines.bad) bad.add(before + line);
            before += p.lines.lines;
        }
        bad.flushInto(warnings);
    }

    // The index pieces joined into one table by lemma; of a lemma's lines the first holds.
    static void Join(std::vector<IndexPiece>& pieces, PosData& pd) {
        size_t entries = 0;
        size_t offsets = 0;
        for (const IndexPiece& p : pieces) {
            entries += p.entries.size();
            offsets += p.offsets.size();
        }
        pd.index.reserve(entries);
        pd.offsets.reserve(offsets);
        bool ordered = true;
        for (IndexPiece& p : pieces) {
            const auto base = static_cast<std::uint32_t>(pd.offsets.size());
            ordered = ordered && p.ordered &&
                      (pd.index.empty() || p.entries.empty() ||
                       pd.index.back().lemma < p.entries.front().lemma);
            for (IndexEntry entry : p.entries) {
                entry.first += base;
                pd.index.push_back(entry);
            }
            pd.offsets.insert(pd.offsets.end(), p.offsets.begin(), p.offsets.end());
            p = IndexPiece{};
        }
        if (ordered) return;  // WordNet's own files: each lemma once, in byte order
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
};

bool Database::load(const std::string& dir, std::string& error) {
    std::array<Files, 4> files;
    for (const Pos pos : AllPos) {
        Files& f = files[static_cast<size_t>(pos)];
        const std::string suffix = FileSuffix(pos);
        if (!f.index.map(dir + "/index." + suffix) || !f.data.map(dir + "/data." + suffix)) {
            error = "cannot read the WordNet " + suffix + " files in " + dir;
            return false;
        }
        f.exceptions.map(dir + "/" + suffix + ".exc");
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
    m_warnings.clear();
    std::array<Loader::PosWork, 4> work;
    std::vector<std::function<void()>> tasks;
    for (size_t i = 0; i < files.size(); ++i) {
        PosData& pd = m_pos[i];
        pd = PosData{};
        pd.indexText = std::move(files[i].index);
        pd.data = std::move(files[i].data);
        for (const Piece& piece : Cut(pd.indexText.view(), kIndexPiece))
            work[i].index.push_back({piece, {}, {}, true, {}});
        for (const Piece& piece : Cut(pd.data.view(), kDataPiece))
            work[i].data.push_back({piece, {}});
    }
    // Largest first, so no thread is left with a large piece at the end.
    for (auto& w : work) {
        for (auto& p : w.data) tasks.emplace_back([&p] { Loader::CheckData(p); });
    }
    for (auto& w : work) {
        for (auto& p : w.index) tasks.emplace_back([&p] { Loader::ReadIndex(p); });
    }
    for (size_t i = 0; i < files.size(); ++i) {
        tasks.emplace_back([this, i, text = files[i].exceptions.view()] {
            Loader::ReadExceptions(text, m_pos[i]);
        });
    }
    RunAll(tasks);

    for (const Pos pos : AllPos) {
        const auto i = static_cast<size_t>(pos);
        const std::string suffix = FileSuffix(pos);
        Loader::Report(work[i].index, "index." + suffix, m_warnings);
        Loader::Join(work[i].index, m_pos[i]);
        Loader::Report(work[i].data, "data." + suffix, m_warnings);
    }
    return !m_pos[0].index.empty();
}

}  // namespace wordnet
