/*
 * Holds what the five dice show and animates their roll. start() sets off a repeating timer whose
 * tick() draws new values and emits changed(), until the last tick stops the timer and emits
 * finished() with the throw. Outside a roll, show() sets the faces and enabled flag alone, while
 * showState() derives everything from a game state.
 */
#include "diceroll.h"

#include "game/gamerules.h"
#include "game/randomsource.h"
#include "setup/gamecontext.h"

namespace {
constexpr int kRollIntervalMs = 25;
}  // namespace

DiceRoll::DiceRoll(GameContext& context, QObject* parent) : QObject(parent), m_context(context) {
    m_timer.setInterval(kRollIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DiceRoll::tick);
}

void DiceRoll::show(const std::array<DieFace, Dice::Count>& faces, bool enabled) {
    if (faces == m_dice.faces && enabled == m_dice.enabled) return;
    m_dice.faces = faces;
    m_dice.enabled = enabled;
    emit changed();
}

void DiceRoll::showState(const GameState& state) {
    std::array<DieFace, Dice::Count> faces{};
    for (int i = 0; i < Dice::Count; ++i) {
        DieFace& face = faces[static_cast<std::size_t>(i)];
        switch (state.phase) {
            case TurnPhase::Placing:
            case TurnPhase::ReadyToRoll:
                face = DieFace::Highlighted;
                break;
            case TurnPhase::Moving:
            case TurnPhase::Choosing:
                // currentDie is the index of the die in play: at 2, dice 0 and 1 are used and dice
                // 2 to 4 are plain.
                face = i < state.currentDie ? DieFace::Used : DieFace::Plain;
                break;
            case TurnPhase::WordPhase:
                face = DieFace::Used;
                break;
            case TurnPhase::Waiting:
            case TurnPhase::Rolling:
                face = DieFace::Plain;
                break;
        }
    }
    m_dice.values = state.dice;
    m_dice.faces = faces;
    m_dice.enabled = gamerules::diceOffered(state);
    emit changed();
}

void DiceRoll::start() {
    m_ticks = 0;
    m_timer.start();
}

void DiceRoll::tick() {
    for (int i = 0; i < Dice::Count; ++i) {
        // Each tick takes Dice::Count draws from the context's shared random source, so a
        // different number of ticks shifts whatever is drawn later.
        m_dice.values[static_cast<std::size_t>(i)] = dieValueFromDraw(m_context.random->next());
        m_dice.faces[static_cast<std::size_t>(i)] = DieFace::Plain;
    }
    ++m_ticks;
    // The last tick skips changed(), leaving the owner to announce the final values.
    if (m_ticks < Dice::RollTicksPerRoll) {
        emit changed();
        return;
    }
    m_timer.stop();
    m_ticks = 0;
    emit finished(m_dice.values);
}
