#include "defservice.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTcpSocket>
#include <QThread>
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

}  // namespace

OwnDefinitionService::OwnDefinitionService(QObject* parent) : QObject(parent) {}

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
    const QString noMeanings = QStringLiteral(
        " Words are checked as usual, but the Dictionary panel cannot show their "
        "meanings.");
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        return QStringLiteral(
                   "Nothing answers at %1 and the definitions service %2 was not "
                   "found.")
                   .arg(where, QDir::toNativeSeparators(program)) +
               noMeanings;
    }
    Stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The service ends with the game even when the game itself is killed.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(program, {QStringLiteral("--port"), QString::number(target->port)});
    const QDeadlineTimer deadline(waitMs);
    QByteArray said;
    while (!deadline.hasExpired() && m_process->state() != QProcess::NotRunning) {
        m_process->waitForReadyRead(50);
        said += m_process->readAllStandardOutput();
        if (said.contains("listening on")) return {};
    }
    const QString detail =
        m_process->state() == QProcess::NotRunning
            ? QStringLiteral("it ended at once (%1)").arg(m_process->errorString())
            : QStringLiteral("it did not answer in time");
    Stop();
    return QStringLiteral("The definitions service %1 could not be started at %2: %3.")
               .arg(QDir::toNativeSeparators(program), where, detail) +
           noMeanings;
}

bool OwnDefinitionService::running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void OwnDefinitionService::Stop() {
    if (!m_process) return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
}
