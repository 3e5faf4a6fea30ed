#pragma once

// BotProcesses: the computer players a hosting copy has started, each a glyphbot child process
// that joins the host's own port on 127.0.0.1 exactly as a joining copy does.

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "bot/botlevel.h"
#include "bot/botpace.h"
#include "game/savedgame.h"
#include "setup/lobby.h"

class QProcess;
class QTemporaryDir;

class BotProcesses : public QObject {
    Q_OBJECT
public:
    // How long a computer player has after SIGTERM before it is killed (milliseconds).
    static constexpr int DefaultStopWaitMs = 1500;

    explicit BotProcesses(QObject* parent = nullptr);
    // Stops every computer player still running. After the event loop has ended it waits for
    // them, at most about twice the stop wait; while it runs they are left to end on their own
    // (killed after the stop wait).
    ~BotProcesses() override;

    // The glyphbot program to start: the one beside this program unless set.
    void setProgram(const QString& path) { m_program = path; }
    QString program() const;
    // A message for the player when program() is missing or cannot be run; empty when it can.
    QString missingProgramMessage() const;
    // The pace of the computer players started from now on (passed as --pace).
    void setPace(BotPace pace) { m_pace = pace; }
    BotPace pace() const { return m_pace; }
    // A pause between moves in milliseconds that overrides the pace (tests); nothing: the pace.
    void setPaceMs(std::optional<int> ms) { m_paceMs = ms; }
    void setStopWaitMs(int ms) { m_stopWaitMs = ms; }

    // The first name "Computer 1", "Computer 2", ... that neither `lobby` nor a computer
    // player started here and not yet in the lobby holds.
    QString freeName(const Lobby& lobby) const;
    // The first counter colour 1..6 that no lobby player and no waiting computer player has;
    // 5 when all are taken.
    qint16 freeColour(const Lobby& lobby) const;
    // Seats 1..3 not taken by a player in `lobby` nor promised to a computer player on its way.
    int freeSeats(const Lobby& lobby) const;

    // Starts a computer player named `name` with counter `colour` at `level`, joining
    // 127.0.0.1:`port`, and returns at once. False with a message for the player in `error`
    // when the program is missing or not executable; a program that then cannot be run is told
    // by startFailed(). Each keeps its own state in a file of its own (--state); `state` (a
    // saved game taken up again) is what it comes back with.
    bool start(const QString& name, qint16 colour, BotLevel level, quint16 port,
               QString* error = nullptr, const std::optional<SavedComputer>& state = std::nullopt);
    // The level and rack of computer player `name` (started here, running or stopped) as it
    // last kept them; nothing when there is no such player (its level and an empty rack
    // before it has kept any).
    std::optional<SavedComputer> stateOf(const QString& name) const;
    // Starts one with a free name and colour for `lobby`; its name in `name`.
    bool startFor(const Lobby& lobby, BotLevel level, quint16 port, QString* name = nullptr,
                  QString* error = nullptr);
    // The names of the computer players started here and still running.
    QStringList runningNames() const;
    // Their process ids, in the same order.
    QList<qint64> processIds() const;
    int runningCount() const { return static_cast<int>(runningNames().size()); }
    // Whether every running computer player's name is in `lobby`.
    bool allInLobby(const Lobby& lobby) const;
    // SIGTERM to every running computer player, and a kill for any still running after the
    // stop wait; returns at once, none of them counted as running any more.
    void stopAll();

signals:
    // Computer player `name` ended on its own; `reason` says why (its last stderr lines).
    void botEnded(const QString& name, const QString& reason);
    // Computer player `name` could not be started; `text` says so to the player.
    void startFailed(const QString& name, const QString& text);

private:
    struct Bot {
        QString name;
        qint16 colour = 0;
        QProcess* process = nullptr;
        QByteArray errors;
    };
    bool waiting(const Bot& bot, const Lobby& lobby) const;
    // Takes the computer player with `process` out of the running ones.
    std::optional<Bot> take(QProcess* process);
    // SIGTERM now, a kill after the stop wait; deleted once it has ended.
    void stop(QProcess* process);

    QString m_program;
    BotPace m_pace = BotPace::Normal;
    std::optional<int> m_paceMs;
    int m_stopWaitMs = DefaultStopWaitMs;
    QList<Bot> m_bots;
    // The computer players' state files.
    std::unique_ptr<QTemporaryDir> m_stateFolder;
    // Every computer player started here by name: its level and state file.
    QList<QPair<QString, QPair<BotLevel, QString>>> m_states;
    int m_started = 0;
    // Told to stop and not yet ended.
    QList<QProcess*> m_stopping;
};
