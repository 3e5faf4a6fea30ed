/*
 * Applies the doubling limit on top of wordScore, so claims are checked with the same arithmetic
 * that awards points.
 */
#include "words/wordrules.h"

#include "words/scoring.h"

namespace wordrules {

// Ten letters with doubling asked for still score 100, not 200.
qint16 score(int length, bool doubled) { return wordScore(length, doubled && canDouble(length)); }

bool isWordScore(int length, qint16 claimed) {
    if (!isPlayableLength(length)) return false;
    return claimed == score(length, false) ||
           (canDouble(length) && claimed == score(length, true));
}

}  // namespace wordrules
