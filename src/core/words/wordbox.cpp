/*
 * Keeps the entries in order by inserting each at its place. The binary search relies on the list
 * already being sorted under the same case-blind comparison; adding "apple" to "Apple", "Bat"
 * returns 1.
 */
#include "words/wordbox.h"

#include <algorithm>

int WordBoxList::add(const QString& text) {
    const auto place = std::upper_bound(m_items.begin(), m_items.end(), text,
                                        [](const QString& a, const QString& b) {
                                            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                        });
    const auto index = static_cast<int>(place - m_items.begin());
    m_items.insert(index, text);
    return index;
}

int WordBoxList::findComboItem(const QString& text) const {
    return static_cast<int>(m_items.indexOf(text));
}
