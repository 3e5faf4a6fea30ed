#pragma once

#include "bot/turnsearch.h"
#include "bot/wordindex.h"

// The hint's answers, from the computer player's own search: the best word of a rack, and the
// move target that leads to the best word by the end of the turn. The work is counted, not
// timed, so the same position always gives the same hint.
class HintSearch {
public:
    // Work the search may spend on one target hint (as much as the hard level's).
    static constexpr long Budget = 100000;

    explicit HintSearch(const WordIndex& index);

    // The highest-scoring word the rack spells (a skip when none), as the computer player
    // at its normal and hard levels would play it.
    WordChoice bestWord(const RackTally& rack) const { return m_index.best(rack); }
    // The target of `view` whose best continuation scores most (the first of equals), looked
    // ahead over the remaining dice as far as the budget allows; -1 when there is none.
    int bestTarget(const TurnView& view);

private:
    const WordIndex& m_index;
    TurnSearch m_search;
};
