#include "botprocesses.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <set>

namespace {

// Whether lobby slot `i` holds a player (an empty slot shows "Game Host" or nothing).
bool taken(const Lobby& lobby, int i) {
    const QString& name = lobby.slot(i).name;
    return !name.isEmpty() && name != QLatin1String("Game Host");
}

bool inLobby(const Lobby& lobby, const QString& name) {
    for (int i = 1; i < Lobby::SlotCount; ++i) {
        if (taken(lobby, i) && lobby.slot(i).name == name) return true;
    }
    return false;
}

}  // namespace

BotProcesses::BotProcesses(QObject* parent) : QObject(parent) {}

BotProcesses::~BotProcesses() { stopAll(); }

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

bool BotProcesses::waiting(const Bot& bot, const Lobby& lobby) const {
    return !inLobby(lobby, bot.name);
}

QString BotProcesses::freeName(const Lobby& lobby) const {
    std::set<QString> used;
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
    for (const Bot& bot : m_bots) free -= waiting(bot, lobby) ? 1 : 0;
    return std::max(free, 0);
}

bool BotProcesses::start(const QString& name, qint16 colour, BotLevel level, quint16 port,
                         QString* error) {
    const QString path = program();
    if (const QString missing = missingProgramMessage(); !missing.isEmpty()) {
        if (error) *error = missing;
        return false;
    }
    QStringList arguments{QStringLiteral("--host"),   QStringLiteral("127.0.0.1:%1").arg(port),
                          QStringLiteral("--name"),   name,
                          QStringLiteral("--colour"), QString::number(colour),
                          QStringLiteral("--level"),  BotLevelName(level)};
    arguments << QStringLiteral("--pace") << QString::number(m_paceMs.value_or(BotPaceMs(m_pace)));

    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
    // It leaves the game when this program ends, however it ends (even killed).
    const pid_t parent = ::getpid();
    process->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::raise(SIGTERM);  // this program ended before the prctl
    });
    m_bots.append(Bot{name, colour, process, {}});
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        for (Bot& bot : m_bots) {
            if (bot.process == process)
                bot.errors = (bot.errors + process->readAllStandardError()).right(2000);
        }
    });
    connect(process, &QProcess::finished, this, [this, process] {
        for (int i = 0; i < m_bots.size(); ++i) {
            if (m_bots[i].process != process) continue;
            Bot bot = m_bots.takeAt(i);
            bot.errors += process->readAllStandardError();
            process->deleteLater();
            if (!m_stopping) emit botEnded(bot.name, QString::fromLocal8Bit(bot.errors).trimmed());
            return;
        }
    });
    process->start(path, arguments);
    if (process->waitForStarted(5000)) return true;
    const QString reason = process->errorString();
    for (int i = 0; i < m_bots.size(); ++i) {
        if (m_bots[i].process == process) m_bots.removeAt(i);
    }
    process->disconnect(this);
    process->deleteLater();
    if (error) {
        *error = tr("The computer player program %1 could not be started: %2").arg(path, reason);
    }
    return false;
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

bool BotProcesses::allInLobby(const Lobby& lobby) const {
    for (const Bot& bot : m_bots) {
        if (!inLobby(lobby, bot.name)) return false;
    }
    return true;
}

void BotProcesses::stopAll() {
    m_stopping = true;
    const QList<Bot> bots = m_bots;
    for (const Bot& bot : bots) bot.process->terminate();
    for (const Bot& bot : bots) {
        if (!bot.process->waitForFinished(m_stopWaitMs)) {
            bot.process->kill();
            bot.process->waitForFinished(m_stopWaitMs);
        }
    }
    for (const Bot& bot : m_bots) {
        bot.process->disconnect(this);
        delete bot.process;
    }
    m_bots.clear();
    m_stopping = false;
}
