#pragma once

#include <QList>

#include "game/savedgame.h"

class BotProcesses;
class GameSession;
class HintGiver;

// The one place where a running game becomes a SavedGame and a SavedGame a running game again:
// every row, counter, the rack, where the turn stands, "Play to", the computer players' levels,
// pace and racks, and the history's last lines.
class SavedGameAdapter {
public:
    // Whether the session holds a game worth keeping: a single-player game or a game against
    // the computer (`bots` its computer players) that has begun and is not over.
    static bool keepable(GameSession& session, const BotProcesses* bots);
    // The game as it stands, with `history` as its last lines and the hints `hints` counted.
    static SavedGame capture(GameSession& session, const BotProcesses* bots,
                             const HintGiver* hints, const QList<SavedLine>& history);
    // Puts a single-player `game` into a session that has not begun a game yet: the local
    // player's turn goes on where it stood, and the history's lines are told again.
    static void restore(GameSession& session, const SavedGame& game, HintGiver* hints = nullptr);
    // Puts a game against the computer into a session that has not begun a game yet: it hosts
    // on this computer only, the rows and counters stand as they stood, every computer
    // player's seat waits for its return, and each of them is started again at its level with
    // its rack, to come back through the return path. False when hosting fails (its box has
    // been shown, `error` empty) or a computer player cannot be started (the reason in
    // `error`).
    static bool restoreComputerGame(GameSession& session, BotProcesses& bots,
                                    const SavedGame& game, QString* error,
                                    HintGiver* hints = nullptr);

private:
    // What both kinds restore: rows, counters, rack, history, "Play to"; the local turn where
    // it stood when it was the local player's.
    static void restoreTable(GameSession& session, const SavedGame& game, HintGiver* hints);
};
