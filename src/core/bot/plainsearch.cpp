/*
 * Finds a rack's best word by going through the list entry by entry, spending a copy of the rack
 * letter by letter.
 */
#include "bot/plainsearch.h"

#include "words/wordlist.h"
#include "words/wordrules.h"

WordChoice plainBestWord(const WordList& list, const RackTally& rack) {
    WordChoice best;
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QByteArrayView entry = list.entry(i);
        if (entry.isEmpty() || entry.size() > WordIndex::MaxLength) continue;
        RackTally left = rack;
        bool spelled = true;
        for (const char c : entry) {
            if (c < 'a' || c > 'z' || left.letters[static_cast<std::size_t>(c - 'a')] == 0) {
                spelled = false;
                break;
            }
            left.remove(c - 'a');
        }
        if (!spelled) continue;
        const qint16 score = WordIndex::scoreOf(static_cast<int>(entry.size()), rack);
        // The strict comparison keeps the first of equally scored entries, and the dictionary is
        // asked only about an entry that would take the lead.
        if (score <= best.score || !list.isInDictionary(entry)) continue;
        best.entry = i;
        best.score = score;
        best.word = QString::fromLatin1(entry.toByteArray()).toUpper();
        best.doubled = rack.tokens > 0 && wordrules::canDouble(static_cast<int>(entry.size()));
    }
    return best;
}
