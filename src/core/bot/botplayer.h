#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bot/arrange.h"
#include "bot/botbrain.h"
#include "game/dice.h"
#include "game/gamestate.h"

// One thing a computer player does next, as a person would do it with the mouse.
struct BotAction {
    enum class Kind {
        Wait,     // a roll or a flight is under way, or it is not its turn
        Place,    // put the row counter on `square` (first turn of a joining player)
        Roll,     // click a die
        Move,     // move the counter to `square`
        Arrange,  // drag rack slot drop.first onto drop.second
        Check,    // Check Word
        Play,     // Play Word
        Skip,     // Skip Playing A Word
    };
    Kind kind = Kind::Wait;
    int square = -1;
    RackDrop drop{-1, -1};
};

// Reads the plain state of its own copy of the game and says what the computer player does next;
// its brain makes the choices. It only ever proposes what the rules accept at that moment.
class BotPlayer {
public:
    explicit BotPlayer(BotBrain& brain);

    // The next action for the game as `state` has it; `playOffered`: Play Word may be pressed
    // (a checked word in the local player's turn).
    BotAction next(const GameState& state, bool playOffered);
    // The word of the current word phase once chosen (a skip when there is none).
    const std::optional<WordChoice>& plannedWord() const { return m_word; }
    // Called with the dice of every throw, before the first move with them.
    void setThrowObserver(std::function<void(const Dice&)> observer) {
        m_onThrow = std::move(observer);
    }
    BotBrain& brain() { return m_brain; }

private:
    BotAction wordPhase(const GameState& state, bool playOffered);

    BotBrain& m_brain;
    std::function<void(const Dice&)> m_onThrow;
    bool m_throwPending = false;
    std::optional<WordChoice> m_word;
    std::vector<RackDrop> m_steps;
    std::size_t m_nextStep = 0;
    bool m_checked = false;
};
