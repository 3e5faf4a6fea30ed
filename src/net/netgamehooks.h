#pragma once

#include <QCoreApplication>
#include <QString>

#include "boxclosed.h"
#include "game/colours.h"
#include "words/scoring.h"

// The one way the network play reaches the copy it runs in (the game session, which passes it
// on to its seats as signals). No call waits: a call that shows a message box returns while
// the box is open, and what follows the box runs when its BoxClosed is called. Every text may come
// from another copy of the game and must be shown as plain text (never as rich text or HTML). Each
// call does nothing unless overridden, so a network link without a session stays silent.
class NetGameHooks {
public:
    virtual ~NetGameHooks() = default;

    // Appends one line to the message history.
    virtual void AddHistory(const QString& /*text*/, ColourValue /*colour*/, bool /*bold*/,
                            bool /*italic*/) {}
    // Appends the chat line `name` + ": " + `text` in `colour`, bold (by default as a plain
    // history line).
    virtual void AddChatLine(const QString& name, const QString& text, ColourValue colour) {
        AddHistory(name + QStringLiteral(": ") + text, colour, true, false);
    }

    // Draws counter `slot` (0..3) on square `square` (0..75).
    virtual void SetCounterPos(qint16 /*square*/, qint16 /*slot*/) {}
    // Clears the name shown in the main window's row `slot` (0..3).
    virtual void ClearPlayerName(int /*slot*/) {}
    // Shows `name` again in the main window's row `slot` (1..3): a player who had left has
    // come back to the running game.
    virtual void ShowPlayerName(int /*slot*/, const QString& /*name*/) {}
    // Makes `word` the pending definition lookup, run once the current event has finished.
    virtual void RequestLookup(const QString& /*word*/) {}
    // Adds `word` to the word box of row `slot` (1..3), even when it already holds it.
    virtual void AddPlayerWord(int /*slot*/, const QString& /*word*/) {}
    // Shows `score` as the last word score of row `slot`.
    virtual void ShowPlayerWordScore(int /*slot*/, qint16 /*score*/) {}
    // The total score shown in row `slot`.
    virtual ScoreTotal PlayerScore(int /*slot*/) { return 0; }
    // Shows `total` as the total score of row `slot`.
    virtual void SetPlayerScore(int /*slot*/, ScoreTotal /*total*/) {}
    // Row `slot`'s player has finished a turn: its turns and average count it.
    virtual void CountPlayerTurn(int /*slot*/) {}

    // Offers the five dice: a local turn begins.
    virtual void HighlightDice() {}
    // Sets whether the local player holds the turn.
    virtual void SetMyTurn(bool /*myTurn*/) {}
    // The number of turns the local player has had (row 0).
    virtual int LocalTurns() { return 0; }
    // Lets the local player drag the row counter onto the board (first turn of a joiner).
    virtual void EnableRowCounterDrag() {}

    // The setup dialog's StartMultiPlayerGame: copies the lobby into the main window's rows.
    virtual void StartMultiPlayerGame() {}
    // Hides the setup dialog for good.
    virtual void HideSetupDialog() {}
    // The lobby model changed (names or colours): the dialog shows it again.
    virtual void LobbyChanged() {}
    // Enables or disables the join button.
    virtual void SetJoinEnabled(bool /*enabled*/) {}
    // Enables or disables the Start Game button.
    virtual void SetStartEnabled(bool /*enabled*/) {}
    // Joining failed or was given up before the host took this player in: `text` says why.
    // Nothing of the attempt is left open. By default a message box.
    virtual void JoinFailed(const QString& text) { ShowMessageBox(text); }

    // A box with `text` and an OK button, modal to the game's window; `closed` is called once
    // the player has closed it (at once when nothing shows boxes).
    virtual void ShowMessageBox(const QString& /*text*/, BoxClosed closed = {}) { closed(); }
    // The receive error box: three lines, the failing step, the error, the received data; as
    // ShowMessageBox.
    virtual void ShowReceiveError(const QString& /*step*/, const QString& /*description*/,
                                  const QString& /*raw*/, BoxClosed closed = {}) {
        closed();
    }
    // The box telling a joining player that the host, called `hostName` (empty when not
    // known), has left and that the program ends; as ShowMessageBox.
    virtual void ShowHostLeft(const QString& /*hostName*/, BoxClosed closed = {}) {
        ShowMessageBox(HostLeftSentence(), std::move(closed));
    }
    // The sentence of the host-left box that says the game cannot go on.
    static QString HostLeftSentence() {
        return QCoreApplication::translate(
            "NetGameHooks",
            "The server has left the game. You cannot continue. The game will now exit");
    }
    // Runs the leave procedure and ends the program.
    virtual void EndProgram() {}
};
