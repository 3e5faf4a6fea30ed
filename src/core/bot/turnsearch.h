#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "bot/racktally.h"
#include "game/dice.h"

class WordIndex;

// What a computer player sees of its own turn when the counter is to move.
struct TurnView {
    int position = -1;  // the counter's square
    RackTally rack;     // the rack's items, every flight landed
    std::array<int, Dice::Count> dice{6, 6, 6, 6, 6};
    int currentDie = 0;        // the die to play next
    std::vector<int> targets;  // the squares that accept the counter now
};

// Chance of each die value 1..6 (index 0 unused) under the game's roll.
const std::array<double, 7>& dieOdds();

// Expected points of the word at the end of a turn, by looking ahead over the dice: chance
// nodes for a full rack's random replacement and for a new roll of all five dice, choice
// nodes for the two targets of a die and for any vowel or consonant. The work it may do is
// counted, not timed, so that the same position always gives the same answer.
class TurnSearch {
public:
    explicit TurnSearch(const WordIndex& index);

    // Points the best word of `rack` scores (remembered).
    double rackValue(const RackTally& rack);
    // Each target of `view` valued `depth` dice ahead, or nothing when that takes more than
    // `budget` units of work.
    std::optional<std::vector<double>> valueTargets(const TurnView& view, int depth, long budget);
    // Expected value of starting on `square` with `rack`, one die ahead.
    double startValue(int square, const RackTally& rack);
    // The rolls that stand for "all five dice again", drawn by the caller.
    void setRollSamples(std::vector<std::array<int, Dice::Count>> samples);
    // Work done by the last valueTargets.
    long work() const { return m_work; }
    // Racks whose best score it remembers.
    std::size_t rememberedRacks() const { return m_scores.size(); }
    // Forgets every rack score: a turn is over, and its racks rarely come again.
    void forgetRacks();

private:
    double value(int position, const RackTally& rack, int die, int roll, int depth);
    double landing(int square, const RackTally& rack, int die, int roll, int depth);
    template <typename F>
    double arrival(const RackTally& rack, int item, F&& next);
    const std::array<int, Dice::Count>& diceOf(int roll) const;
    double estimate(const RackTally& rack, int diceLeft);

    const WordIndex& m_index;
    std::unordered_map<quint64, double> m_scores;
    std::unordered_map<quint64, double> m_values;
    std::array<int, Dice::Count> m_dice{};
    std::vector<std::array<int, Dice::Count>> m_samples;
    std::array<double, 76> m_positionBonus{};
    long m_work = 0;
    long m_budget = 0;
    bool m_aborted = false;
};
