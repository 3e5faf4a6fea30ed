#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <vector>

// The line grammar of the settings file, shared by the reader, the writer and the roster load.
namespace iniparse {

// What one line of the file is.
struct Line {
    enum Kind { Other, Section, Entry };
    Kind kind = Other;
    // Section name (Section) or key name (Entry), trimmed, as written in the file.
    QByteArrayView name;
    // The entry's value after the first '=', trimmed and unquoted (Entry only).
    QByteArrayView value;
};

// Classifies one line (without its line break; a trailing CR is ignored).
Line parseLine(QByteArrayView line);

// Calls f(QByteArrayView line) for every line of `data` (LF or CR LF ends), in order.
// f returns false to stop early.
template <typename F>
void forEachLine(QByteArrayView data, F&& f) {
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0) end = n;
        if (!f(data.sliced(start, end - start))) return;
        start = end + 1;
    }
}

// The text of a name or value as the game sees it (the file is Latin-1).
inline QString toText(QByteArrayView bytes) { return QString::fromLatin1(bytes); }

// A name folded for matching ignoring letter case.
inline QString foldName(QByteArrayView bytes) { return toText(bytes).toCaseFolded(); }

// The values of one file, read once; for repeated look-ups in one file.
class Snapshot {
public:
    // Reads the file at `path`; a missing or unreadable file gives an empty snapshot.
    static Snapshot load(const QString& path);

    // Same result as inifile::readSetting on the file as it was loaded.
    QString value(const QString& section, const QString& key, const QString& defaultValue) const;

private:
    // folded section -> folded key -> value (first occurrence wins).
    QHash<QString, QHash<QString, QString>> m_values;
};

// A settings file held as lines, for one or many writes followed by one save. Lines that are
// not touched are written back as they were (line ends become the file's own style).
class Document {
public:
    // Reads the file at `path`; a missing file gives an empty document. False when `path`
    // names something that cannot be read as a file (a folder, no permission).
    bool load(const QString& path);

    // Sets `key` in `section` to `value`: replaces the first entry of that key in a section of
    // that name, else adds it after the last line of the first such section, else adds the
    // section at the end. Line breaks in the value become blanks; text outside Latin-1
    // becomes '?'.
    void set(const QString& section, const QString& key, const QString& value);

    // Writes the whole document through a temporary file renamed over `path`.
    bool save(const QString& path) const;

    // The bytes save() writes.
    QByteArray bytes() const;

private:
    struct Block {
        bool hasHeader = false;
        QByteArray header;
        std::vector<QByteArray> body;      // up to the last non-blank line
        std::vector<QByteArray> trailing;  // blank lines after it
        QHash<QString, std::size_t> keys;  // folded key -> first body line of that key
    };
    Block& addBlock(bool hasHeader, const QByteArray& header, const QString& folded);

    std::vector<Block> m_blocks;
    QHash<QString, std::vector<std::size_t>> m_byName;  // folded section -> blocks in order
    QByteArray m_eol = "\r\n";
};

// The longest value a read returns.
inline constexpr int MaxValueLength = 254;

}  // namespace iniparse
