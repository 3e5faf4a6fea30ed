#include "words/wordrules.h"

#include "words/scoring.h"

namespace WordRules {

qint16 Score(int length, bool doubled) { return WordScore(length, doubled && CanDouble(length)); }

bool IsWordScore(int length, qint16 score) {
    if (!IsPlayableLength(length)) return false;
    return score == Score(length, false) || (CanDouble(length) && score == Score(length, true));
}

}  // namespace WordRules
