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

// "127.0.0.1:8466", "localhost:8466" or "[::1]:8466"; nullopt for any other host.
std::optional<LoopbackHost> loopbackHost(const QString& text) {
    const hostport::Parsed parsed = hostport::Parse(text);
    if (!parsed.address || !parsed.address->port || !parsed.address->isLoopback()) {
        return std::nullopt;
    }
    return LoopbackHost{parsed.address->host, *parsed.address->port};
}

QString NoMeanings() {
    return QStringLiteral(
        " Words are checked as usual, but the Dictionary panel cannot show their "
        "meanings.");
}

}  // namespace

OwnDefinitionService::OwnDefinitionService(QObject* parent) : QObject(parent) {
    m_startLimit.setSingleShot(true);
    connect(&m_startLimit, &QTimer::timeout, this,
            [this] { giveUp(QStringLiteral("it did not answer in time")); });
}

OwnDefinitionService::~OwnDefinitionService() { Stop(); }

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
    const QString where = target->host + QLatin1Char(':') + QString::number(target->port);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        return QStringLiteral(
                   "Nothing answers at %1 and the definitions service %2 was not "
                   "found.")
                   .arg(where, QDir::toNativeSeparators(program)) +
               NoMeanings();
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
        giveUp(QStringLiteral("it ended at once (%1)").arg(m_process->errorString()));
    };
    connect(m_process.get(), &QProcess::finished, this, ended, Qt::QueuedConnection);
    connect(m_process.get(), &QProcess::errorOccurred, this,
            [ended](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) ended();
            },
            Qt::QueuedConnection);
    // The service listens where the game will ask: on IPv6 loopback for ::1, else on IPv4.
    const QString listen =
        target->host == QLatin1String("::1") ? QStringLiteral("::1") : QStringLiteral("127.0.0.1");
    m_process->start(program, {QStringLiteral("--listen"), listen, QStringLiteral("--port"),
                               QString::number(target->port)});
    m_startLimit.start(waitMs);
    return {};
}

bool OwnDefinitionService::WaitUntilListening(QDeadlineTimer deadline) {
    while (m_process && !m_listening && m_process->state() != QProcess::NotRunning &&
           !deadline.hasExpired()) {
        const qint64 left = deadline.isForever() ? 50 : qMin<qint64>(deadline.remainingTime(), 50);
        m_process->waitForReadyRead(static_cast<int>(left));
        readOutput();
    }
    return !m_process || m_listening;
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
    }
}

void OwnDefinitionService::giveUp(const QString& detail) {
    if (!m_process || m_listening) return;
    const QString message =
        QStringLiteral("The definitions service %1 could not be started at %2: %3.")
            .arg(QDir::toNativeSeparators(m_program), m_where, detail) +
        NoMeanings();
    Stop();
    emit failed(message);
}

bool OwnDefinitionService::running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void OwnDefinitionService::Stop() {
    m_startLimit.stop();
    if (!m_process) return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
}
