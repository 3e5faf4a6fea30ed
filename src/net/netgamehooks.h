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
    virtual void addHistory(const QString& /*text*/, ColourValue /*colour*/, bool /*bold*/,
                            bool /*italic*/) {}
    // Appends the chat line `name` + ": " + `text` in `colour`, bold (by default as a plain
    // history line).
    virtual void addChatLine(const QString& name, const QString& text, ColourValue colour) {
        addHistory(name + QStringLiteral(": ") + text, colour, true, false);
    }

    // --- what happened in the game, one call per happening (the network never reads the game
    // back)
    // Counter of seat `seat` (0..3) now stands on square `square` (0..75): that player moved,
    // or the host placed it.
    virtual void playerMoved(int /*seat*/, qint16 /*square*/) {}
    // The player at `seat` (1..3) played `word` for `score` points.
    virtual void wordPlayed(int /*seat*/, const QString& /*word*/, qint16 /*score*/) {}
    // The player at `seat` has finished a turn.
    virtual void turnFinished(int /*seat*/) {}
    // The turn is `seat`'s now; 0: a turn of the local player begins.
    virtual void turnTo(int /*seat*/) {}
    // A player sat down at `seat` (1..3) as `name`: one coming back to its seat of the running
    // game (`comingBack`), or a new one, whose seat starts from nothing.
    virtual void playerCame(int /*seat*/, const QString& /*name*/, bool /*comingBack*/) {}
    // The player at `seat` (0..3) has left the game.
    virtual void playerLeft(int /*seat*/) {}

    // The setup dialog's StartMultiPlayerGame: copies the lobby into the main window's rows.
    virtual void startMultiPlayerGame() {}
    // Hides the setup dialog for good.
    virtual void hideSetupDialog() {}
    // The lobby model changed (names or colours): the dialog shows it again.
    virtual void showLobby() {}
    // Enables or disables the join button.
    virtual void setJoinEnabled(bool /*enabled*/) {}
    // Enables or disables the Start Game button.
    virtual void setStartEnabled(bool /*enabled*/) {}
    // Joining failed or was given up before the host took this player in: `text` says why.
    // Nothing of the attempt is left open. By default a message box.
    virtual void reportJoinFailure(const QString& text) { showMessageBox(text); }

    // A box with `text` and an OK button, modal to the game's window; `closed` is called once
    // the player has closed it (at once when nothing shows boxes).
    virtual void showMessageBox(const QString& /*text*/, BoxClosed closed = {}) { closed(); }
    // The receive error box: three lines, the failing step, the error, the received data; as
    // showMessageBox.
    virtual void showReceiveError(const QString& /*step*/, const QString& /*description*/,
                                  const QString& /*raw*/, BoxClosed closed = {}) {
        closed();
    }
    // The box telling a joining player that the host, called `hostName` (empty when not
    // known), has left and that the program ends; as showMessageBox.
    virtual void showHostLeft(const QString& /*hostName*/, BoxClosed closed = {}) {
        showMessageBox(hostLeftSentence(), std::move(closed));
    }
    // The sentence of the host-left box that says the game cannot go on.
    static QString hostLeftSentence() {
        return QCoreApplication::translate(
            "NetGameHooks",
            "The server has left the game. You cannot continue. The game will now exit");
    }
    // Runs the leave procedure and ends the program.
    virtual void endProgram() {}
};
