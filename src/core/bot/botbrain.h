#pragma once

#include <memory>
#include <vector>

#include "bot/botlevel.h"
#include "bot/turnsearch.h"
#include "bot/wordindex.h"

class RandomSource;

// The choices of a computer player: where to put its counter, where to move it and which
// word to play, at its level. Its own random source makes the easy level's mistakes and
// stands in for the dice it cannot know yet.
class BotBrain {
public:
    // Work the hard level may spend on one move.
    static constexpr long DefaultBudget = 100000;

    BotBrain(const WordIndex& index, BotLevel level, std::shared_ptr<RandomSource> random);

    BotLevel level() const { return m_level; }
    // The letter square, one of `squares`, to put the counter on at the first turn.
    int chooseStartSquare(const RackTally& rack, const std::vector<int>& squares);
    // The square, one of view.targets, to move the counter to now.
    int chooseTarget(const TurnView& view);
    // The word to play with the rack's items, or a skip. The move search's memory of racks
    // lasts until then, so it never grows past one turn's.
    WordChoice chooseWord(const RackTally& rack);

    // Dice the last move decision looked ahead.
    int lastDepth() const { return m_lastDepth; }
    // Racks the move search remembers the best score of.
    std::size_t rememberedRacks() const { return m_search.rememberedRacks(); }

private:
    // One of `options` by their values: the best, or for the easy level one of the nearly
    // best, picked at random with the better ones more likely.
    int pick(const std::vector<int>& options, const std::vector<double>& values);

    const WordIndex& m_index;
    BotLevel m_level;
    std::shared_ptr<RandomSource> m_random;
    TurnSearch m_search;
    int m_lastDepth = 0;
};
