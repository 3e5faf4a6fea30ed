#pragma once

#include <QObject>
#include <QTimer>

#include "game/dice.h"
#include "game/gamestate.h"

struct GameContext;

// The five dice as the window shows them, and their roll: each tick of the roll timer draws
// fresh values until the roll ends.
class DiceRoll : public QObject {
    Q_OBJECT
public:
    // Dice that draw their rolled values from the random source of `context`, which outlives
    // them.
    explicit DiceRoll(GameContext& context, QObject* parent = nullptr);

    const Dice& dice() const { return m_dice; }
    // The faces and the enabled flag become `faces` and `enabled`; changed() when either moved.
    void show(const std::array<DieFace, Dice::Count>& faces, bool enabled);
    // The faces, values and enabled flag that `state` stands for, as a game put back shows
    // them: offered dice highlighted, the dice of a movement phase played up to the current
    // one, every die played in the word phase, plain otherwise.
    void showState(const GameState& state);
    // The roll begins: the timer ticks.
    void start();
    // One tick of the roll (the timer calls it every 25 ms): fresh plain values and changed();
    // the last tick stops the timer and reports the throw by finished() instead, for the owner
    // to show with what the throw changes.
    void tick();
    QTimer& timer() { return m_timer; }

signals:
    // What the dice show has changed.
    void changed();
    // The roll has ended with `values`; the dice hold them.
    void finished(const std::array<int, Dice::Count>& values);

private:
    GameContext& m_context;
    Dice m_dice;
    int m_ticks = 0;
    QTimer m_timer;
};
