/*
 * Chooses the computer player's start square, move target and word. Squares and targets are scored
 * and handed to one shared picker: normal and hard take the top score, while easy draws at random
 * among the near-best ones. A target is first scored one die deep, and hard then repeats the
 * search deeper until the dice or the work budget run out. The search keeps its remembered racks
 * from move to move until a word is chosen.
 */
#include "bot/botbrain.h"

#include <algorithm>

#include "game/randomsource.h"

namespace {

// New rolls of all five dice the hard level imagines on a roll-again square.
constexpr int kRollSamples = 6;
// The easy level's room for error: options this far below the best still tempt it.
constexpr double kEasySlack = 0.5;
constexpr double kEasySlackPoints = 6.0;
// How often the easy level settles for a shorter word than its best.
constexpr double kEasyShortWord = 0.8;

}  // namespace

BotBrain::BotBrain(const WordIndex& index, BotLevel level, std::shared_ptr<RandomSource> random)
    : m_index(index), m_level(level), m_random(std::move(random)), m_search(index) {}

int BotBrain::pick(const std::vector<int>& options, const std::vector<double>& values) {
    if (options.empty()) return -1;
    const auto bestAt = std::max_element(values.begin(), values.end()) - values.begin();
    if (m_level != BotLevel::Easy) return options[static_cast<std::size_t>(bestAt)];
    const double best = values[static_cast<std::size_t>(bestAt)];
    // The slack is the larger of 6 points and half the best value: a best of 20 gives a floor of
    // 10, a best of 8 a floor of 2.
    const double floor = best - std::max(kEasySlackPoints, kEasySlack * best);
    std::vector<double> weights;
    double total = 0;
    for (double v : values) {
        // An option right on the floor still weighs 1; with a floor of 10, values of 20, 15 and 9
        // weigh 11, 6 and 0.
        const double w = v >= floor ? 1.0 + (v - floor) : 0.0;
        weights.push_back(w);
        total += w;
    }
    double r = m_random->next() * total;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (r < weights[i]) return options[i];
        r -= weights[i];
    }
    // Rounding can leave r past the last weight; the best option then stands in.
    return options[static_cast<std::size_t>(bestAt)];
}

int BotBrain::chooseStartSquare(const RackTally& rack, const std::vector<int>& squares) {
    std::vector<double> values;
    for (int s : squares) values.push_back(m_search.startValue(s, rack));
    return pick(squares, values);
}

int BotBrain::chooseTarget(const TurnView& view) {
    if (view.targets.empty()) return -1;
    if (view.targets.size() == 1) return view.targets.front();
    std::vector<std::array<int, Dice::Count>> samples;
    if (m_level == BotLevel::Hard) {
        for (int k = 0; k < kRollSamples; ++k) {
            std::array<int, Dice::Count> roll{};
            for (int& v : roll) v = dieValueFromDraw(m_random->next());
            samples.push_back(roll);
        }
    }
    m_search.setRollSamples(std::move(samples));
    // This pass has no budget to run out of, so there are values to fall back on when a deeper one
    // gives none.
    std::vector<double> values = *m_search.valueTargets(view, 1, std::numeric_limits<long>::max());
    m_lastDepth = 1;
    if (m_level == BotLevel::Hard) {
        const int full = Dice::Count - view.currentDie;
        long left = DefaultBudget;
        for (int depth = 2; depth <= full && left > 0; ++depth) {
            const auto deeper = m_search.valueTargets(view, depth, left);
            left -= m_search.work();
            // An unfinished depth is dropped whole, so the values compared all come from the same
            // depth.
            if (!deeper) break;
            values = *deeper;
            m_lastDepth = depth;
        }
    }
    return pick(view.targets, values);
}

WordChoice BotBrain::chooseWord(const RackTally& rack) {
    // The word ends the turn: the racks of its moves are not needed again.
    m_search.forgetRacks();
    WordChoice best = m_index.best(rack);
    if (m_level != BotLevel::Easy || !best.isWord() || best.word.size() <= 2) return best;
    if (m_random->next() >= kEasyShortWord) return best;
    // A best word of six letters gets a limit of four or five.
    const int shorter = static_cast<int>(best.word.size()) - (m_random->next() < 0.5 ? 2 : 1);
    WordChoice settled = m_index.best(rack, std::max(1, shorter));
    return settled.isWord() ? settled : best;
}
