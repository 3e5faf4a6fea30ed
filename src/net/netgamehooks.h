#pragma once

#include <QString>

#include "game/colours.h"
#include "words/scoring.h"

// What the network play needs from the copy it runs in (the game session, which passes what is
// visual on to its observers). Every call is synchronous: a call that shows a message box
// returns only after the box is closed. Every text may come from another copy of the game and
// must be shown as plain text (never as rich text or HTML).
class NetGameHooks {
public:
    virtual ~NetGameHooks() = default;

    // Appends one line to the message history.
    virtual void AddHistory(const QString& text, ColourValue colour, bool bold, bool italic) = 0;

    // Draws counter `slot` (0..3) on square `square` (0..75).
    virtual void SetCounterPos(qint16 square, qint16 slot) = 0;
    // Clears the name shown in the main window's row `slot` (0..3).
    virtual void ClearPlayerName(int slot) = 0;
    // Shows `name` again in the main window's row `slot` (1..3): a player who had left has
    // come back to the running game. Without windows it does nothing.
    virtual void ShowPlayerName(int slot, const QString& name) {
        (void)slot;
        (void)name;
    }
    // Makes `word` the pending definition lookup, run once the current event has finished.
    virtual void RequestLookup(const QString& word) = 0;
    // Adds `word` to the word box of row `slot` (1..3), even when it already holds it.
    virtual void AddPlayerWord(int slot, const QString& word) = 0;
    // Shows `score` as the last word score of row `slot`.
    virtual void ShowPlayerWordScore(int slot, qint16 score) = 0;
    // The total score shown in row `slot`.
    virtual ScoreTotal PlayerScore(int slot) = 0;
    // Shows `total` as the total score of row `slot`.
    virtual void SetPlayerScore(int slot, ScoreTotal total) = 0;

    // Offers the five dice: a local turn begins.
    virtual void HighlightDice() = 0;
    // Sets whether the local player holds the turn.
    virtual void SetMyTurn(bool myTurn) = 0;
    // The number of turns the local player has had (row 0).
    virtual int LocalTurns() = 0;
    // Lets the local player drag the row counter onto the board (first turn of a joiner).
    virtual void EnableRowCounterDrag() = 0;

    // The setup dialog's StartMultiPlayerGame: copies the lobby into the main window's rows.
    virtual void StartMultiPlayerGame() = 0;
    // Hides the setup dialog for good.
    virtual void HideSetupDialog() = 0;
    // The lobby model changed (names or colours): the dialog shows it again.
    virtual void LobbyChanged() = 0;
    // Enables or disables the join button.
    virtual void SetJoinEnabled(bool enabled) = 0;
    // Enables or disables the Start Game button.
    virtual void SetStartEnabled(bool enabled) = 0;

    // A modal box with `text` and an OK button.
    virtual void ShowMessageBox(const QString& text) = 0;
    // The modal receive error box: three lines, the failing step, the error, the received data.
    virtual void ShowReceiveError(const QString& step, const QString& description,
                                  const QString& raw) = 0;
    // Runs the leave procedure and ends the program.
    virtual void EndProgram() = 0;
};
