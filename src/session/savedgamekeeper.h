#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "game/savedgame.h"

class BotProcesses;
class GameSession;
class HintGiver;

// Keeps one session's game for later: the history's last lines as they come, the game saved
// to the Continue file when the program ends while it still runs, and saved to any file on
// request.
class SavedGameKeeper : public QObject {
    Q_OBJECT
public:
    // Saves `session`'s game to `continueFile` when the session's program ends.
    SavedGameKeeper(GameSession& session, QString continueFile, QObject* parent = nullptr);

    // The computer players of a game against the computer; they are saved with it.
    void setComputerPlayers(const BotProcesses* bots) { m_bots = bots; }
    // The hints counted in this game; they are saved with it.
    void setHints(HintGiver* hints) { m_hints = hints; }
    // Whether there is a game to save now (see SavedGameAdapter::keepable).
    bool keepable() const;
    // Saves the game as it stands to `path`; false with a sentence for the player in `error`.
    bool saveTo(const QString& path, QString* error = nullptr);
    // Puts a single-player `game` into the session (which has not begun a game yet).
    void takeUp(const SavedGame& game);
    // Puts a game against the computer into the session (which has not begun a game yet) and
    // starts its computer players with `bots` (see SavedGameAdapter::restoreComputerGame).
    bool takeUpComputerGame(const SavedGame& game, BotProcesses& bots, QString* error);
    // Saves to the Continue file now if there is a game to save (the program is ending).
    void saveOnLeaving();
    // The game taken up came from `path`: when it is the Continue file and the game comes to
    // its end, the file goes (a finished game is not taken up again).
    void setTakenUpFrom(const QString& path) { m_takenUpFrom = path; }

signals:
    // The game could not be saved on leaving; `text` says why.
    void leavingSaveFailed(const QString& text);

private:
    void addLine(const QString& text, ColourValue colour);

    GameSession& m_session;
    QString m_continueFile;
    const BotProcesses* m_bots = nullptr;
    HintGiver* m_hints = nullptr;
    QString m_takenUpFrom;
    QList<SavedLine> m_history;
    bool m_saved = false;
};
