#pragma once

#include <functional>

#include "bot/botplayer.h"

class GameModel;

// What happened in one action of a self-played game, for checks and counts.
struct SelfPlayStep {
    BotAction action;
    bool accepted = true;  // the model took the action (a move onto a target, a drop, ...)
};

// Plays `turns` turns of a single-player game in `model` (already started) with `player`,
// stepping the dice and flight timers by hand instead of waiting for them. `observe` sees
// every action with whether the model accepted it. Returns the turns played.
int selfPlayTurns(GameModel& model, BotPlayer& player, int turns,
                  const std::function<void(const SelfPlayStep&)>& observe = {});
