#include "defservice.h"

#include <sys/prctl.h>

#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>
#include <csignal>

#include "setup/hostport.h"

namespace {

struct LoopbackHost {
    QString host;
    quint16 port = 0;
};

// "127.x.x.x:8466", "localhost:8466" or "[::1]:8466"; nullopt for any other host.
std::optional<LoopbackHost> loopbackHost(const QString& text) {
    const hostport::Parsed parsed = hostport::Parse(text);
    if (!parsed.address || !parsed.address->port || !parsed.address->isLoopback()) {
        return std::nullopt;
    }
    return LoopbackHost{parsed.address->host, *parsed.address->port};
}

}  // namespace

OwnDefinitionService::OwnDefinitionService(QObject* parent) : QObject(parent) {
    m_startLimit.setSingleShot(true);
    connect(&m_startLimit, &QTimer::timeout, this,
            //: Why the game's own definitions service could not be started.
            [this] { giveUp(tr("it did not answer in time")); });
    m_waiterLimit.setSingleShot(true);
    connect(&m_waiterLimit, &QTimer::timeout, this, [this] { releaseWaiters(false); });
}

OwnDefinitionService::~OwnDefinitionService() {
    m_waiters.clear();
    Stop();
}

bool OwnDefinitionService::Answers(const QString& host, quint16 port, int ms) {
    QTcpSocket probe;
    probe.connectToHost(host, port);
    const bool answered = probe.waitForConnected(ms);
    probe.abort();
    return answered;
}

QString OwnDefinitionService::StartIfNeeded(const QString& definitionHost, const QString& program,
                                            int waitMs) {
    const std::optional<LoopbackHost> target = loopbackHost(definitionHost);
    if (!target || Answers(target->host, target->port, 500)) return {};
    return start(target->host, target->port, program, waitMs);
}

bool OwnDefinitionService::Restart(const QString& definitionHost, const QString& program,
                                   int waitMs) {
    const std::optional<LoopbackHost> target = loopbackHost(definitionHost);
    if (!target) return false;
    // A service that stopped answering may be stopped itself: it is ended without a wait.
    stopProcess(false);
    const QString problem = start(target->host, target->port, program, waitMs);
    if (!problem.isEmpty()) {
        emit failed(problem);
        return false;
    }
    return true;
}

QString OwnDefinitionService::start(const QString& host, quint16 port, const QString& program,
                                    int waitMs) {
    const QString where = (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']')
                                                           : host) +
                          QLatin1Char(':') + QString::number(port);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        //: A history line; %1 is the address (host:port), %2 the program glyphdefs.
        return tr("Nothing answers at %1 and the definitions service %2 was not found. Words "
                  "are checked as usual, but the Dictionary panel cannot show their meanings.")
            .arg(where, QDir::toNativeSeparators(program));
    }
    Stop();
    m_program = program;
    m_where = where;
    m_said.clear();
    m_listening = false;
    const quint64 generation = ++m_generation;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The service ends with the game even when the game itself is killed.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this,
            &OwnDefinitionService::readOutput);
    // Reported from the event loop, never from inside the process's own signal.
    const auto ended = [this, generation] {
        if (generation != m_generation || !m_process || m_listening) return;
        //: Why the game's own definitions service could not be started; %1 is the
        //: system's reason.
        giveUp(tr("it ended at once (%1)").arg(m_process->errorString()));
    };
    connect(m_process.get(), &QProcess::finished, this, ended, Qt::QueuedConnection);
    connect(m_process.get(), &QProcess::errorOccurred, this,
            [ended](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) ended();
            },
            Qt::QueuedConnection);
    // The service listens where the game will ask: the 127.x.x.x address itself, IPv6
    // loopback for ::1, 127.0.0.1 for a name.
    const QString listen = host == QLatin1String("::1") || host.startsWith(QLatin1String("127."))
                               ? host
                               : QStringLiteral("127.0.0.1");
    m_process->start(program, {QStringLiteral("--listen"), listen, QStringLiteral("--port"),
                               QString::number(port)});
    m_startLimit.start(waitMs);
    return {};
}

bool OwnDefinitionService::starting() const {
    return m_process && !m_listening && m_process->state() != QProcess::NotRunning;
}

void OwnDefinitionService::WhenListening(QDeadlineTimer deadline, std::function<void()> then) {
    m_waiters.push_back(Waiter{deadline, std::move(then)});
    if (!starting()) {
        QTimer::singleShot(0, this, [this] { releaseWaiters(true); });
        return;
    }
    releaseWaiters(false);
}

void OwnDefinitionService::releaseWaiters(bool all) {
    std::vector<Waiter> due;
    for (auto it = m_waiters.begin(); it != m_waiters.end();) {
        if (all || !starting() || it->deadline.hasExpired()) {
            due.push_back(std::move(*it));
            it = m_waiters.erase(it);
        } else {
            ++it;
        }
    }
    m_waiterLimit.stop();
    qint64 next = -1;
    for (const Waiter& w : m_waiters) {
        const qint64 left = w.deadline.remainingTime();
        if (left >= 0 && (next < 0 || left < next)) next = left;
    }
    if (next >= 0) m_waiterLimit.start(static_cast<int>(next));
    for (Waiter& w : due) {
        if (w.then) w.then();
    }
}

void OwnDefinitionService::readOutput() {
    if (!m_process) return;
    const QByteArray said = m_process->readAllStandardOutput();
    if (m_listening) return;
    m_said += said;
    if (m_said.contains("listening on")) {
        m_listening = true;
        m_said.clear();
        m_startLimit.stop();
        QTimer::singleShot(0, this, [this] { releaseWaiters(true); });
    }
}

void OwnDefinitionService::giveUp(const QString& detail) {
    if (!m_process || m_listening) return;
    //: A history line; %1 is the program glyphdefs, %2 the address (host:port), %3 why.
    const QString message =
        tr("The definitions service %1 could not be started at %2: %3. Words are checked as "
           "usual, but the Dictionary panel cannot show their meanings.")
            .arg(QDir::toNativeSeparators(m_program), m_where, detail);
    Stop();
    emit failed(message);
    QTimer::singleShot(0, this, [this] { releaseWaiters(true); });
}

bool OwnDefinitionService::running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void OwnDefinitionService::Stop() { stopProcess(true); }

void OwnDefinitionService::stopProcess(bool gently) {
    m_startLimit.stop();
    if (!m_process) return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        if (gently) m_process->terminate();
        if (!gently || !m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
}
