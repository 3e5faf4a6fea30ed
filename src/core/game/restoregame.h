#pragma once

#include "game/gamestate.h"
#include "game/savedgame.h"

namespace gamerules {

// Puts `game` back into `state` whole: every saved player's row and counter (seats past them
// stay as they are), the rack, the last throw, where the next letter leaves from, "Play to"
// and the rounds played. The turn stands where it stood when it was the local player's: dice
// offered again when it was waiting for or in a roll, the movement phase at its die with its
// targets (more than two targets are a vowel or consonant pick), the word phase; a letter still
// on its way leaves its square again. Nobody's turn otherwise.
void restoreGame(GameState& state, const SavedGame& game);

}  // namespace gamerules
