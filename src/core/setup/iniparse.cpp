/*
 * Breaks a settings file into sections and entries, with two views built on parseLine(). Snapshot
 * keeps folded names and decoded values for look-ups; Document keeps the raw lines with indexes
 * into them, so that a save can return untouched lines. In both, the first entry of a key under a
 * section name wins, and entries before the first header cannot be reached by name. A Document
 * goes through load(), any number of set() calls, then save().
 */
#include "setup/iniparse.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace iniparse {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

QByteArrayView trimmed(QByteArrayView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

QByteArrayView unquoted(QByteArrayView s) {
    // Removes one matching pair only; the size test leaves a lone quote character as it is.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.sliced(1, s.size() - 2);
    return s;
}

QString cut(QString s) {
    if (s.size() > MaxValueLength) s.truncate(MaxValueLength);
    return s;
}

// Text as the file stores it: Latin-1 (other characters become '?'), one line.
QByteArray storable(QString text) {
    // CR LF goes first so that it becomes one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toLatin1();
}

}  // namespace

Line parseLine(QByteArrayView raw) {
    Line line;
    const QByteArrayView t = trimmed(raw);
    if (t.isEmpty()) return line;
    if (t.front() == '[') {
        QByteArrayView inner = t.sliced(1);
        // The last ']' closes the name, so [a]b] names a]b; without one, the rest of the line is
        // the name.
        const qsizetype close = inner.lastIndexOf(']');
        if (close >= 0) inner = inner.first(close);
        line.kind = Line::Section;
        line.name = trimmed(inner);
        return line;
    }
    // There is no comment syntax here: ;a=b is an entry named ;a.
    const qsizetype eq = t.indexOf('=');
    if (eq < 0) return line;
    line.kind = Line::Entry;
    line.name = trimmed(t.first(eq));
    line.value = unquoted(trimmed(t.sliced(eq + 1)));
    return line;
}

Snapshot Snapshot::load(const QString& path) {
    Snapshot snap;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return snap;
    const QByteArray data = file.readAll();
    QHash<QString, QString>* current = nullptr;
    forEachLine(data, [&](QByteArrayView raw) {
        const Line line = parseLine(raw);
        if (line.kind == Line::Section) {
            // A repeated header finds the same inner hash, so its entries merge. Only this line
            // adds to m_values, and it renews the pointer at once, so growth of the outer hash
            // leaves no stale one in use.
            current = &snap.m_values[foldName(line.name)];
        } else if (line.kind == Line::Entry && current) {
            const QString key = foldName(line.name);
            if (!current->contains(key)) current->insert(key, cut(toText(line.value)));
        }
        return true;
    });
    return snap;
}

QString Snapshot::value(const QString& section, const QString& key,
                        const QString& defaultValue) const {
    const auto s = m_values.constFind(section.toCaseFolded());
    if (s != m_values.constEnd()) {
        const auto k = s->constFind(key.toCaseFolded());
        if (k != s->constEnd()) return *k;
    }
    return cut(defaultValue);
}

// The returned reference holds only until the next addBlock(), which may move the blocks; m_byName
// therefore stores indexes.
Document::Block& Document::addBlock(bool hasHeader, const QByteArray& header,
                                    const QString& folded) {
    Block& b = m_blocks.emplace_back();
    b.hasHeader = hasHeader;
    b.header = header;
    if (hasHeader) m_byName[folded].push_back(m_blocks.size() - 1);
    return b;
}

bool Document::load(const QString& path) {
    m_blocks.clear();
    m_byName.clear();
    m_eol = "\r\n";
    if (path.isEmpty()) return false;
    QByteArray data;
    QFile file(path);
    if (file.exists()) {
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
        data = file.readAll();
    }
    const qsizetype firstLf = data.indexOf('\n');
    // The first line break decides for the whole file; without any, CR LF stays.
    if (firstLf >= 0 && (firstLf == 0 || data[firstLf - 1] != '\r')) m_eol = "\n";

    // In a CR LF file the CR belongs to the line end; in an LF file it belongs to the line.
    const bool crBelongsToLineEnd = m_eol == "\r\n";
    // This block takes the lines before the first header. It is not entered in m_byName, so set()
    // never changes it.
    Block* current = &addBlock(false, {}, {});
    forEachLine(data, [&](QByteArrayView raw) {
        if (crBelongsToLineEnd && raw.endsWith('\r')) raw.chop(1);
        const Line line = parseLine(raw);
        if (line.kind == Line::Section) {
            current = &addBlock(true, raw.toByteArray(), foldName(line.name));
            return true;
        }
        // Blank lines wait in trailing until a non-blank line moves them into the body. Those left
        // over form the gap before the next header, and set() adds above them: with a=1, a blank
        // line and [next], a new key lands right after a=1.
        if (line.kind == Line::Other && raw.trimmed().isEmpty()) {
            current->trailing.emplace_back(raw.toByteArray());
            return true;
        }
        for (QByteArray& blank : current->trailing) current->body.push_back(std::move(blank));
        current->trailing.clear();
        current->body.emplace_back(raw.toByteArray());
        if (line.kind == Line::Entry) {
            const QString key = foldName(line.name);
            // The index stays valid because body lines are replaced or appended, never removed.
            if (!current->keys.contains(key)) current->keys.insert(key, current->body.size() - 1);
        }
        return true;
    });
    return true;
}

void Document::set(const QString& section, const QString& key, const QString& value) {
    const QString sectionFold = section.toCaseFolded();
    const QString keyFold = key.toCaseFolded();
    const QByteArray valueText = storable(value);
    const auto blocks = m_byName.constFind(sectionFold);
    if (blocks != m_byName.constEnd()) {
        for (std::size_t bi : *blocks) {
            Block& b = m_blocks[bi];
            const auto k = b.keys.constFind(keyFold);
            if (k == b.keys.constEnd()) continue;
            QByteArray& lineText = b.body[*k];
            // The parsed name points into the old line, so it is copied before the assignment
            // replaces that line. The name keeps its spelling, but blanks around '=' and quotes
            // go.
            lineText = parseLine(lineText).name.toByteArray() + '=' + valueText;
            return;
        }
    }
    Block* target = nullptr;
    if (blocks != m_byName.constEnd()) {
        target = &m_blocks[blocks->front()];
    } else {
        target = &addBlock(true, '[' + storable(section) + ']', sectionFold);
    }
    target->body.emplace_back(storable(key) + '=' + valueText);
    // Entered at once, so a second set() of this key replaces the line instead of adding another.
    target->keys.insert(keyFold, target->body.size() - 1);
}

QByteArray Document::bytes() const {
    QByteArray out;
    qsizetype total = 0;
    for (const Block& b : m_blocks) {
        total += b.header.size() + m_eol.size();
        for (const QByteArray& l : b.body) total += l.size() + m_eol.size();
        for (const QByteArray& l : b.trailing) total += l.size() + m_eol.size();
    }
    out.reserve(total);
    auto put = [&](const QByteArray& l) {
        out += l;
        out += m_eol;
    };
    for (const Block& b : m_blocks) {
        if (b.hasHeader) put(b.header);
        for (const QByteArray& l : b.body) put(l);
        for (const QByteArray& l : b.trailing) put(l);
    }
    return out;
}

bool Document::save(const QString& path) const {
    const QByteArray out = bytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // After a short write the temporary file is dropped and the old file stays.
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace iniparse
