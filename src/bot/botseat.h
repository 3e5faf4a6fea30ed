#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bot/botbrain.h"
#include "bot/botplayer.h"
#include "bot/wordindex.h"
#include "botoptions.h"
#include "gamesession.h"
#include "setup/paths.h"

// One move the computer player made, for whoever checks it: where the counter stood, the
// throw and the die it played, where it went and whether the game took it.
struct BotMoveReport {
    std::array<int, Dice::Count> dice{};
    int currentDie = 0;
    int from = -1;
    int to = -1;
    bool choosing = false;  // picking any vowel or consonant square
    bool accepted = false;
};

// Carries out `action` through the session's commands. Returns whether it was an action at
// all (not a wait); `moveAccepted` (when given) says whether a move was taken.
bool performBotAction(GameSession& session, const BotAction& action, bool* moveAccepted = nullptr);

// A computer player in a seat of its own: a GameSession that joins a hosted game exactly as
// a joining copy does, played by a BotPlayer through the session's commands, one action at
// a time with a pause between moves. Between its actions it sleeps until the session tells of
// something it may act on: it never looks again on a timer of its own.
class BotSeat : public QObject {
    Q_OBJECT
public:
    // A seat whose files (dictionary.dic, Settings.ini) are in `programDir`, or where `paths`
    // says when given.
    BotSeat(const QString& programDir, const BotOptions& options,
            std::optional<GamePaths> paths = std::nullopt, QObject* parent = nullptr);
    ~BotSeat() override;

    // Loads the word list, builds its index and joins the host. False with the reason.
    bool start(QString* error);
    // Leaves the game ("Leaving"); finished() follows.
    void leave();

    GameSession& session() { return *m_session; }
    BotBrain& brain() { return *m_brain; }
    // Sees the dice of every throw before the first move with them.
    void setThrowObserver(std::function<void(const Dice&)> observer);
    // Sees every move it makes.
    void setMoveObserver(std::function<void(const BotMoveReport&)> observer) {
        m_onMove = std::move(observer);
    }
    // Where its lines for the player go (default: standard error).
    void setLogSink(std::function<void(const QString&)> sink) { m_log = std::move(sink); }
    // Whether the host has welcomed it ("Who?").
    bool welcomed() const { return m_welcomed; }

signals:
    // The leave procedure has run: the seat is done.
    void finished();

private:
    void step();
    // Something it may act on has happened: a step follows once the current event has
    // finished, unless one is already due.
    void wake();
    // Whether it holds a turn it may play now: not before the game has started.
    bool mayPlay();
    void schedule(int ms);
    void log(const QString& line);
    // Writes its level and rack to the --state file.
    void keepState();

    // What a window would show goes to the log.
    void historyLine(const QString& text, ColourValue colour);
    void showMessageBox(const QString& text);
    void showReceiveError(const QString& step, const QString& description, const QString& raw);
    void setJoinEnabled(bool enabled);

    BotOptions m_options;
    std::unique_ptr<GameSession> m_session;
    WordIndex m_index;
    std::unique_ptr<BotBrain> m_brain;
    std::unique_ptr<BotPlayer> m_player;
    QTimer m_stepTimer;
    // The rack has changed: the state file follows once the current event has finished.
    QTimer m_stateTimer;
    std::function<void(const BotMoveReport&)> m_onMove;
    std::function<void(const QString&)> m_log;
    bool m_inStep = false;
    // Something happened while it was acting.
    bool m_wokenInStep = false;
    bool m_welcomed = false;
    // A turn came before the game had started (said once on the log).
    bool m_turnKept = false;
    bool m_finished = false;
};
