/*
 * Scores a hint's targets one die deep, then deeper while dice and work budget last, and returns
 * the first target with the highest value. Racks remembered during the search are forgotten before
 * it returns.
 */
#include "bot/hintsearch.h"

#include <algorithm>
#include <limits>

HintSearch::HintSearch(const WordIndex& index) : m_index(index), m_search(index) {}

int HintSearch::bestTarget(const TurnView& view) {
    if (view.targets.empty()) return -1;
    if (view.targets.size() == 1) return view.targets.front();
    m_search.setRollSamples({});  // a roll-again square counts as fresh dice, never guessed
    std::vector<double> values =
        *m_search.valueTargets(view, 1, std::numeric_limits<long>::max());
    long left = Budget;
    for (int depth = 2; depth <= Dice::Count - view.currentDie && left > 0; ++depth) {
        const auto deeper = m_search.valueTargets(view, depth, left);
        left -= m_search.work();
        // Values from the last finished depth stand when the budget cuts this one short.
        if (!deeper) break;
        values = *deeper;
    }
    m_search.forgetRacks();
    const auto best = std::max_element(values.begin(), values.end()) - values.begin();
    return view.targets[static_cast<std::size_t>(best)];
}
