#pragma once

#include <QString>
#include <QStringList>

// The entries of one word box, kept sorted alphabetically with letter case ignored.
class WordBoxList {
public:
    // Inserts `text` at its sorted place (after equal entries) and returns its index.
    int add(const QString& text);
    // Index of the first entry equal to `text` (case-sensitive), or -1.
    int findComboItem(const QString& text) const;
    int count() const { return static_cast<int>(m_items.size()); }
    const QString& item(int i) const { return m_items.at(i); }
    const QStringList& items() const { return m_items; }

    bool operator==(const WordBoxList&) const = default;

private:
    QStringList m_items;
};
