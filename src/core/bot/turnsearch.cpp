/*
 * Values the squares a counter may move to by recursing over the dice still to be played. One
 * function applies what a square does to the rack, another picks the better direction for the next
 * die, and they call each other until the dice or the depth run out and the rack's best word is
 * priced. Rack scores stay remembered between calls, while position values hold for one set of
 * dice and are emptied at each start. Exceeding the work budget sets a flag that unwinds the
 * recursion; the numbers returned after that mean nothing.
 */
#include "bot/turnsearch.h"

#include <algorithm>
#include <limits>

#include "bot/wordindex.h"
#include "game/board.h"
#include "game/flight.h"

namespace {

// Points one more letter is worth on average, for dice the search does not look at.
constexpr double kLetterWorth = 4.0;
// Work a word search costs, counted against the budget (a node of the tree costs one).
constexpr long kLeafWork = 40;
// How deep a new roll of all five dice is followed.
constexpr int kRollDepth = 2;

std::vector<int> squaresWhere(bool (*caption)(const QString&)) {
    std::vector<int> squares;
    const Board& board = Board::instance();
    for (int i = 0; i < Board::SquareCount; ++i)
        if (caption(board.square(i).caption)) squares.push_back(i);
    return squares;
}
const std::vector<int>& vowelSquares() {
    static const auto squares = squaresWhere(&isVowelCaption);
    return squares;
}
const std::vector<int>& consonantSquares() {
    static const auto squares = squaresWhere(&isConsonantCaption);
    return squares;
}

// Call this only for letter and double-word squares, as landing does: a caption that is not a
// single letter A..Z or the token text gives -1, which must not reach RackTally::add.
int itemAt(const Square& square) {
    return square.kind == SquareKind::DoubleWordScore ? RackTally::Token
                                                      : RackTally::itemOf(square.caption);
}

// What standing on a square is worth for the next throw: squares that give a choice, a token
// or more dice within reach.
double squareWorth(SquareKind kind) {
    switch (kind) {
        case SquareKind::DoubleWordScore: return 2.0;
        case SquareKind::SelectAnyVowel:
        case SquareKind::SelectAnyConsonant: return 1.5;
        case SquareKind::RollAllDiceAgain: return 1.0;
        case SquareKind::LetterSquare: return 0.0;
    }
    return 0.0;
}

}  // namespace

const std::array<double, 7>& dieOdds() {
    static const std::array<double, 7> odds = [] {
        // The roll maps a uniform draw to a value; its odds are the share of draws per value.
        constexpr int steps = 1000;
        std::array<double, 7> share{};
        // The draws are the midpoints of 1000 equal steps, so a value that 167 of them map to gets
        // odds of about 0.167.
        for (int i = 0; i < steps; ++i) share[static_cast<std::size_t>(dieValueFromDraw((i + 0.5) / steps))] += 1.0 / steps;
        return share;
    }();
    return odds;
}

TurnSearch::TurnSearch(const WordIndex& index) : m_index(index) {
    const Board& board = Board::instance();
    for (int p = 0; p < Board::SquareCount; ++p) {
        double bonus = 0;
        for (int v = 1; v <= 6; ++v) {
            // The player chooses the direction, so each die value counts with the better of its
            // two squares. With odds of 1/6, a token square in reach of one value only, among
            // plain letters, gives a bonus of 2.0 / 6, about 0.33 points.
            bonus += dieOdds()[static_cast<std::size_t>(v)] *
                     std::max(squareWorth(board.square(stepAlongTrack(p, v)).kind),
                              squareWorth(board.square(stepAlongTrack(p, -v)).kind));
        }
        m_positionBonus[static_cast<std::size_t>(p)] = bonus;
    }
}

void TurnSearch::setRollSamples(std::vector<std::array<int, Dice::Count>> samples) {
    m_samples = std::move(samples);
}

// Only a rack not yet remembered is charged kLeafWork and looked up in the index. The score
// depends on the rack alone, so it stays valid when the dice or the position change.
double TurnSearch::rackValue(const RackTally& rack) {
    const quint64 key = rack.key();
    const auto found = m_scores.find(key);
    if (found != m_scores.end()) return found->second;
    m_work += kLeafWork;
    const double score = m_index.bestScore(rack);
    m_scores.emplace(key, score);
    return score;
}

void TurnSearch::forgetRacks() {
    // Swapped with an empty map so the buckets go too.
    std::unordered_map<quint64, double>().swap(m_scores);
}

// With a best word of 10 points and three dice left this gives 10 + 4 * 3 = 22.
double TurnSearch::estimate(const RackTally& rack, int diceLeft) {
    return rackValue(rack) + kLetterWorth * diceLeft;
}

// Roll 0 is the turn's own dice; roll k from 1 up is sample k - 1.
const std::array<int, Dice::Count>& TurnSearch::diceOf(int roll) const {
    return roll == 0 ? m_dice : m_samples[static_cast<std::size_t>(roll - 1)];
}

// Calls next with each rack that can result from the item's arrival and returns the mean of its
// values. With three A and one B on a rack that replaces, the result is (3 * next without an A +
// next without the B) / 4.
template <typename F>
double TurnSearch::arrival(const RackTally& rack, int item, F&& next) {
    const int items = rack.items();
    if (!arrivalReplaces(items)) {
        RackTally after = rack;
        after.add(item);
        return next(after);
    }
    // Every occupied slot is as likely to be replaced: each kind of item by its count.
    double sum = 0;
    for (int lost = 0; lost <= RackTally::Token; ++lost) {
        const int count = rack.count(lost);
        // Besides saving work, this keeps remove from taking an item the rack does not hold.
        if (count == 0) continue;
        RackTally after = rack;
        after.remove(lost);
        after.add(item);
        sum += count * next(after);
    }
    return sum / items;
}

double TurnSearch::value(int position, const RackTally& rack, int die, int roll, int depth) {
    if (m_aborted) return 0;
    // Tested before the depth, so that a finished turn gets its rack value and position bonus even
    // when the depth has reached 0 as well.
    if (die == Dice::Count) return rackValue(rack) + m_positionBonus[static_cast<std::size_t>(position)];
    if (depth == 0) return estimate(rack, Dice::Count - die);
    if (++m_work > m_budget) {
        m_aborted = true;
        return 0;
    }
    // The position takes the low 7 bits, the die 3, the depth 4 and the roll the rest, so the
    // fields stay apart while the depth is below 16. The roll enters by number, not by its dice
    // values, which is why m_values must be emptied when the dice change.
    const quint64 key = rack.key() * 0x100000001B3ULL ^
                        static_cast<quint64>(position | die << 7 | depth << 10 | roll << 14);
    const auto found = m_values.find(key);
    if (found != m_values.end()) return found->second;
    const int v = diceOf(roll)[static_cast<std::size_t>(die)];
    const double best = std::max(landing(stepAlongTrack(position, v), rack, die, roll, depth),
                                 landing(stepAlongTrack(position, -v), rack, die, roll, depth));
    // After an abort, best may rest on the zeros that the unwinding calls return, so it must not
    // be remembered.
    if (!m_aborted) m_values.emplace(key, best);
    return best;
}

double TurnSearch::landing(int square, const RackTally& rack, int die, int roll, int depth) {
    if (m_aborted) return 0;
    ++m_work;
    const Square& sq = Board::instance().square(square);
    switch (sq.kind) {
        case SquareKind::LetterSquare:
        case SquareKind::DoubleWordScore:
            return arrival(rack, itemAt(sq), [&](const RackTally& after) {
                return value(square, after, die + 1, roll, depth - 1);
            });
        case SquareKind::SelectAnyVowel:
        case SquareKind::SelectAnyConsonant: {
            const auto& choices =
                sq.kind == SquareKind::SelectAnyVowel ? vowelSquares() : consonantSquares();
            double best = 0;
            // The choice moves the counter on to the chosen letter square with the same die and
            // depth, so choosing costs no look-ahead.
            for (int s : choices) best = std::max(best, landing(s, rack, die, roll, depth));
            return best;
        }
        case SquareKind::RollAllDiceAgain: {
            // A second new roll inside a sampled one is only estimated, which bounds the
            // recursion. At depth 1 the samples would be valued at depth 0 and each end in this
            // same estimate.
            if (roll != 0 || m_samples.empty() || depth <= 1)
                return estimate(rack, Dice::Count);
            double sum = 0;
            // The new roll starts again at die 0 from this square with the rack unchanged. At
            // depth 6 the samples are followed min(5, 2) = 2 dice deep.
            for (std::size_t k = 0; k < m_samples.size(); ++k)
                sum += value(square, rack, 0, static_cast<int>(k + 1), std::min(depth - 1, kRollDepth));
            return sum / static_cast<double>(m_samples.size());
        }
    }
    return 0;
}

std::optional<std::vector<double>> TurnSearch::valueTargets(const TurnView& view, int depth,
                                                            long budget) {
    m_dice = view.dice;
    // The remembered values belong to the previous dice and must go before the first landing;
    // m_scores can stay.
    m_values.clear();
    m_work = 0;
    m_budget = budget;
    m_aborted = false;
    std::vector<double> values;
    // The targets are already the squares the current die leads to, so the search enters at
    // landing and not at value. The results keep the order of view.targets.
    for (int t : view.targets) values.push_back(landing(t, view.rack, view.currentDie, 0, depth));
    if (m_aborted) return std::nullopt;
    return values;
}

double TurnSearch::startValue(int square, const RackTally& rack) {
    const Square& start = Board::instance().square(square);
    // An unlimited budget, together with clearing a flag that an earlier valueTargets may have
    // left set, lets this search run to its end.
    m_budget = std::numeric_limits<long>::max();
    m_aborted = false;
    m_values.clear();
    return arrival(rack, itemAt(start), [&](const RackTally& after) {
        double sum = 0;
        for (int v = 1; v <= 6; ++v) {
            // One die left to play: the value of the better of its two targets.
            m_dice.fill(v);
            m_values.clear();
            // From the last die at depth 1, a letter or token leads straight to the finished turn,
            // and a new roll of all dice is only estimated.
            sum += dieOdds()[static_cast<std::size_t>(v)] *
                   std::max(landing(stepAlongTrack(square, v), after, Dice::Count - 1, 0, 1),
                            landing(stepAlongTrack(square, -v), after, Dice::Count - 1, 0, 1));
        }
        return sum;
    });
}
