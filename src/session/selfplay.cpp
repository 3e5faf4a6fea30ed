/*
 * Drives a model without an event loop: running dice and flights are ticked by hand, and only when
 * neither runs is the player asked for its next action. Play stops when enough turns are done, the
 * player waits, an action is refused or the step bound is reached.
 */
#include "selfplay.h"

#include "gamemodel.h"

int selfPlayTurns(GameModel& model, BotPlayer& player, int turns,
                  const std::function<void(const SelfPlayStep&)>& observe) {
    using Kind = BotAction::Kind;
    // Turns are counted from here, so a game already under way can be continued.
    const qint32 first = model.row(0).turns;
    // Bounded: a turn takes a few dozen actions, roll-again squares included.
    for (long guard = 0; model.row(0).turns - first < turns && guard < 2000L * (turns + 1); ++guard) {
        if (model.rolling()) {
            model.roll().tick();
            continue;
        }
        if (model.flightRunning()) {
            model.letterFlight().tick();
            continue;
        }
        const BotAction action = player.next(model.state(), model.words().playEnabled());
        // Check leaves this true whether or not the word was found.
        SelfPlayStep step{action, true};
        switch (action.kind) {
            case Kind::Wait: return model.row(0).turns - first;
            case Kind::Place: step.accepted = model.dropOnSquare(DragSource::RowCounter, action.square); break;
            // Whether the dice are enabled is read before the click, which can change it; Play and
            // Skip do likewise.
            case Kind::Roll: step.accepted = model.dice().enabled; model.clickDie(); break;
            case Kind::Move: step.accepted = model.dropOnSquare(DragSource::BoardCounter, action.square); break;
            case Kind::Arrange: {
                const QString before = model.rack().slot(action.drop.second);
                model.words().dropOnRackSlot(action.drop.first, action.drop.second);
                // The drop counts only if it filled an empty slot; a target that already held a
                // letter counts as refused.
                step.accepted = before.isEmpty() && !model.rack().slot(action.drop.second).isEmpty();
                break;
            }
            case Kind::Check: model.words().checkWord(); break;
            case Kind::Play: step.accepted = model.words().playEnabled(); model.words().playWord(); break;
            case Kind::Skip: step.accepted = model.words().skipEnabled(); model.words().skipWord(); break;
        }
        if (observe) observe(step);
        if (!step.accepted) return model.row(0).turns - first;
    }
    return model.row(0).turns - first;
}
