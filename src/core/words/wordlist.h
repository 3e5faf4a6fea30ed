#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The spellchecker word list: the whole file in one buffer, split on CR LF into entries.
// Entries are kept exactly as they stand (a lone LF stays inside an entry).
class WordList {
public:
    // Reads the file whole and splits it. On failure returns false and sets `error` (when not
    // null) to a sentence naming the file and the reason; the list is then empty.
    bool loadFile(const QString& path, QString* error);
    // Takes the given bytes as the file's content and splits them. Empty content gives no
    // entries at all; content of 4 GiB or more is not taken (the list is then empty).
    void setContent(QByteArray content);

    // Whether `word` is found by a scan from the first entry that stops at an equal entry
    // (found) or at the first entry that sorts after the word (not found) — answered
    // without scanning.
    bool isInDictionary(QByteArrayView word) const;
    // The same for a word given as text (converted to the 8-bit code page, Latin-1).
    bool isInDictionary(const QString& word) const;

    // Number of entries (a final CR LF counts one last, empty entry).
    qsizetype count() const;
    // Entry i (0-based), as bytes.
    QByteArrayView entry(qsizetype i) const;
    // Bytes held for the list (buffer and indexes).
    qsizetype memoryBytes() const;

private:
    void clear();
    void splitEntries();
    void findRecords();

    QByteArray m_content;
    std::vector<quint32> m_starts;  // offset of each entry in m_content
    // The "records", the entries greater than every entry before them: entries
    // 0..m_leadingRecords-1 all are, m_index lists the later ones (entry indexes, ascending).
    quint32 m_leadingRecords = 0;
    std::vector<quint32> m_index;
};
