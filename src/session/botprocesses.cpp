/*
 * Starts, tracks and ends the child processes that play as computer opponents. start() enters each
 * in m_bots, and it leaves through take(), which also cuts its signals, so an ending, a failed
 * start or a stop is handled once. Processes told to stop while running wait in m_stopping until
 * they end. m_states outlasts them, so stateOf() can still answer for a player that has gone.
 */
#include "botprocesses.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <set>

#include "game/computerstate.h"

namespace {

// Whether lobby slot `i` holds a player (an empty slot shows "Game Host" or nothing).
bool taken(const Lobby& lobby, int i) {
    const QString& name = lobby.slot(i).name;
    return !name.isEmpty() && name != QLatin1String("Game Host");
}

// The search starts at 1 because slot 0 is the host's.
bool inLobby(const Lobby& lobby, const QString& name) {
    for (int i = 1; i < Lobby::SlotCount; ++i) {
        if (taken(lobby, i) && lobby.slot(i).name == name) return true;
    }
    return false;
}

}  // namespace

BotProcesses::BotProcesses(QObject* parent) : QObject(parent) {}

BotProcesses::~BotProcesses() {
    stopAll();
    // Emptying the list and cutting the signals first keeps the handler connected in stop() from
    // reaching this object while it is being destroyed.
    const QList<QProcess*> stopping = std::exchange(m_stopping, {});
    for (QProcess* process : stopping) process->disconnect(this);
    if (QThread::currentThread()->loopLevel() > 0) {
        // Inside the event loop (a new game): they end on their own, outliving this object.
        for (QProcess* process : stopping) {
            // A new parent saves the process from being deleted with this object's children. The
            // kill timer set in stop() has the process as its context, so it still fires.
            process->setParent(QCoreApplication::instance());
            connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState s) {
                if (s == QProcess::NotRunning) process->deleteLater();
            });
        }
        return;
    }
    // The program is ending: a short wait, so that none of them outlives it.
    for (QProcess* process : stopping) {
        if (!process->waitForFinished(m_stopWaitMs)) {
            process->kill();
            process->waitForFinished(m_stopWaitMs);
        }
        delete process;
    }
}

QString BotProcesses::program() const {
    if (!m_program.isEmpty()) return m_program;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/glyphbot");
}

QString BotProcesses::missingProgramMessage() const {
    const QString path = program();
    const QFileInfo file(path);
    if (file.isFile() && file.isExecutable()) return QString();
    return tr("The computer player program glyphbot was not found at %1.").arg(path) +
           QStringLiteral("\r\n") +
           tr("Install glyphbot beside glyphquest to play against the computer.");
}

// A started player has no lobby slot until its name shows up there. Until then its seat and colour
// must be counted from m_bots.
bool BotProcesses::waiting(const Bot& bot, const Lobby& lobby) const {
    return !inLobby(lobby, bot.name);
}

QString BotProcesses::freeName(const Lobby& lobby) const {
    std::set<QString> used;
    // Slot 0 is included, so the host's own name is not given out either.
    for (int i = 0; i < Lobby::SlotCount; ++i) used.insert(lobby.slot(i).name);
    for (const Bot& bot : m_bots) used.insert(bot.name);
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Computer %1").arg(n);
        if (!used.count(name)) return name;
    }
}

qint16 BotProcesses::freeColour(const Lobby& lobby) const {
    std::set<int> used{lobby.slot(0).colour};
    for (int i = 1; i < Lobby::SlotCount; ++i) {
        if (taken(lobby, i)) used.insert(lobby.slot(i).colour);
    }
    // Once a player is in the lobby its slot's colour counts, not the one it was started with, so
    // a colour it has given up becomes free.
    for (const Bot& bot : m_bots) {
        if (waiting(bot, lobby)) used.insert(bot.colour);
    }
    for (qint16 c = 1; c <= 6; ++c) {
        if (!used.count(c)) return c;
    }
    return 5;
}

int BotProcesses::freeSeats(const Lobby& lobby) const {
    int free = Lobby::SlotCount - 1;
    for (int i = 1; i < Lobby::SlotCount; ++i) free -= taken(lobby, i) ? 1 : 0;
    // A player that has joined is counted by its slot alone, not twice. With one slot taken and
    // one player on its way, 3 - 1 - 1 leaves 1.
    for (const Bot& bot : m_bots) free -= waiting(bot, lobby) ? 1 : 0;
    return std::max(free, 0);
}

bool BotProcesses::start(const QString& name, qint16 colour, BotLevel level, quint16 port,
                         QString* error, const std::optional<SavedComputer>& state) {
    const QString path = program();
    if (const QString missing = missingProgramMessage(); !missing.isEmpty()) {
        if (error) *error = missing;
        return false;
    }
    QStringList arguments{QStringLiteral("--host"),   QStringLiteral("127.0.0.1:%1").arg(port),
                          QStringLiteral("--name"),   name,
                          QStringLiteral("--colour"), QString::number(colour),
                          QStringLiteral("--level"),  botLevelName(level)};
    arguments << QStringLiteral("--pace") << QString::number(m_paceMs.value_or(botPaceMs(m_pace)));
    // The folder is made at the first start and removed with its files when this object goes. If
    // it could not be made, the player runs without --state.
    if (!m_stateFolder) m_stateFolder = std::make_unique<QTemporaryDir>();
    QString stateFile;
    if (m_stateFolder->isValid()) {
        // The running number gives each start a new file even when a name is used again:
        // computer1.state, then computer2.state.
        stateFile = m_stateFolder->filePath(QStringLiteral("computer%1.state").arg(++m_started));
        // Written before the process starts, so the saved state is there when the player looks for
        // it.
        if (state) computerstate::write(stateFile, *state);
        arguments << QStringLiteral("--state") << stateFile;
    }

    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
    // It leaves the game when this program ends, however it ends (even killed).
    const pid_t parent = ::getpid();
    // This runs in the child between fork and exec, so only plain system calls belong in it.
    process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::raise(SIGTERM);  // this program ended before the prctl
    });
    // The entry must exist before process->start(), because errorOccurred can fire inside that
    // call and its handler finds the player through take().
    m_bots.append(Bot{name, colour, process, {}});
    // Put in front because stateOf() takes the first match: for a name used twice, that is the
    // latest player.
    m_states.prepend({name, {level, stateFile}});
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        for (Bot& bot : m_bots) {
            // Only the last 2000 bytes are kept, which bounds the memory a talkative player can
            // use.
            if (bot.process == process)
                bot.errors = (bot.errors + process->readAllStandardError()).right(2000);
        }
    });
    connect(process, &QProcess::finished, this, [this, process] {
        std::optional<Bot> bot = take(process);
        if (!bot) return;
        // take() has cut the readyReadStandardError connection, so what is left in the channel is
        // collected here.
        bot->errors += process->readAllStandardError();
        process->deleteLater();
        emit botEnded(bot->name, QString::fromLocal8Bit(bot->errors).trimmed());
    });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, path](QProcess::ProcessError e) {
                // A crash also arrives here, but finished() follows it and does the reporting.
                // After a failed start finished() does not come.
                if (e != QProcess::FailedToStart) return;
                std::optional<Bot> bot = take(process);
                if (!bot) return;
                const QString text =
                    tr("The computer player program %1 could not be started: %2")
                        .arg(path, process->errorString());
                process->deleteLater();
                // From the event loop: the failure may come from inside start().
                QTimer::singleShot(
                    0, this, [this, name = bot->name, text] { emit startFailed(name, text); });
            });
    process->start(path, arguments);
    return true;
}

std::optional<BotProcesses::Bot> BotProcesses::take(QProcess* process) {
    for (int i = 0; i < m_bots.size(); ++i) {
        if (m_bots[i].process == process) {
            Bot bot = m_bots.takeAt(i);
            // From here on the process tells this object nothing; the caller has to see to its
            // stopping and deletion.
            process->disconnect(this);
            return bot;
        }
    }
    return std::nullopt;
}

bool BotProcesses::startFor(const Lobby& lobby, BotLevel level, quint16 port, QString* name,
                            QString* error) {
    const QString chosen = freeName(lobby);
    if (name) *name = chosen;
    return start(chosen, freeColour(lobby), level, port, error);
}

QStringList BotProcesses::runningNames() const {
    QStringList names;
    for (const Bot& bot : m_bots) names << bot.name;
    return names;
}

QList<qint64> BotProcesses::processIds() const {
    QList<qint64> ids;
    for (const Bot& bot : m_bots) ids << bot.process->processId();
    return ids;
}

// With no computer player running the answer is true.
bool BotProcesses::allInLobby(const Lobby& lobby) const {
    for (const Bot& bot : m_bots) {
        if (!inLobby(lobby, bot.name)) return false;
    }
    return true;
}

// take() shortens the list each time round, which ends the loop. It must come before stop(), since
// its disconnect would cut the connection stop() makes.
void BotProcesses::stopAll() {
    while (!m_bots.isEmpty()) stop(take(m_bots.front().process)->process);
}

void BotProcesses::stop(QProcess* process) {
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    m_stopping.append(process);
    connect(process, &QProcess::stateChanged, this, [this, process](QProcess::ProcessState s) {
        if (s != QProcess::NotRunning) return;
        m_stopping.removeOne(process);
        process->disconnect(this);
        process->deleteLater();
    });
    process->terminate();
    // With the process as context, the timer is dropped if the process is deleted first, so the
    // kill cannot reach a deleted object.
    QTimer::singleShot(m_stopWaitMs, process, &QProcess::kill);
}

std::optional<SavedComputer> BotProcesses::stateOf(const QString& name) const {
    for (const auto& [started, kept] : m_states) {
        if (started != name) continue;
        // Without a readable state the player gets a default SavedComputer. The level comes from
        // m_states in either case and replaces any level in the file.
        SavedComputer state = computerstate::read(kept.second).value_or(SavedComputer{});
        state.level = kept.first;
        return state;
    }
    return std::nullopt;
}
