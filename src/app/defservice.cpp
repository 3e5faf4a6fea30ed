#include "defservice.h"

#include <sys/prctl.h>
#include <unistd.h>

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
    const hostport::Parsed parsed = hostport::parse(text);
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
    stop();
}

void OwnDefinitionService::probe(const QString& host, quint16 port, int ms, QObject* context,
                                 std::function<void(bool answered)> then) {
    auto* socket = new QTcpSocket(context);
    auto* limit = new QTimer(socket);
    limit->setSingleShot(true);
    auto finish = [socket, limit, context, then = std::move(then)](bool answered) mutable {
        if (!then) return;  // told once
        socket->disconnect();
        limit->stop();
        socket->abort();
        socket->deleteLater();
        // Called from the event loop even when the socket failed inside connectToHost().
        QMetaObject::invokeMethod(
            context, [then = std::exchange(then, nullptr), answered] { then(answered); },
            Qt::QueuedConnection);
    };
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    connect(socket, &QTcpSocket::connected, socket, [shared] { (*shared)(true); });
    connect(socket, &QTcpSocket::errorOccurred, socket, [shared] { (*shared)(false); });
    connect(limit, &QTimer::timeout, socket, [shared] { (*shared)(false); });
    limit->start(ms);
    socket->connectToHost(host, port);
}

void OwnDefinitionService::startIfNeeded(const QString& definitionHost, const QString& program,
                                         int waitMs) {
    const std::optional<LoopbackHost> target = loopbackHost(definitionHost);
    if (!target) return;
    m_probing = true;
    const quint64 generation = ++m_generation;
    probe(target->host, target->port, 500, this,
          [this, generation, target = *target, program, waitMs](bool answered) {
              if (generation != m_generation) return;
              m_probing = false;
              const QString problem =
                  answered ? QString() : start(target.host, target.port, program, waitMs);
              if (!problem.isEmpty()) emit failed(problem);
              if (!starting()) releaseWaiters(true);
          });
}

bool OwnDefinitionService::restart(const QString& definitionHost, const QString& program,
                                   int waitMs) {
    const std::optional<LoopbackHost> target = loopbackHost(definitionHost);
    if (!target) return false;
    // A service that stopped answering may be stopped itself: it is killed, and the new one
    // starts once it has ended.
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
    const QString where =
        (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host) +
        QLatin1Char(':') + QString::number(port);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        //: A history line; %1 is the address (host:port), %2 the program glyphdefs.
        return tr("Nothing answers at %1 and the definitions service %2 was not found. Words "
                  "are checked as usual, but the Dictionary panel cannot show their meanings.")
            .arg(where, QDir::toNativeSeparators(program));
    }
    stop();
    m_program = program;
    m_where = where;
    // The service listens where the game will ask: the 127.x.x.x address itself, IPv6
    // loopback for ::1, 127.0.0.1 for a name.
    const QString listen = host == QLatin1String("::1") || host.startsWith(QLatin1String("127."))
                               ? host
                               : QStringLiteral("127.0.0.1");
    const quint64 generation = ++m_generation;
    m_startLimit.start(waitMs);
    if (m_ending) {
        // The service stopped before it still holds the address: the new one waits for its end.
        m_launching = true;
        connect(m_ending.data(), &QObject::destroyed, this,
                [this, listen, port, waitMs, generation] {
                    if (generation == m_generation) launch(listen, port, waitMs, generation);
                });
        return {};
    }
    launch(listen, port, waitMs, generation);
    return {};
}

void OwnDefinitionService::launch(const QString& listen, quint16 port, int waitMs,
                                  quint64 generation) {
    m_launching = false;
    m_said.clear();
    m_listening = false;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The service ends with the game even when the game itself is killed, also when that
    // happens before the service could ask for it.
    m_process->setChildProcessModifier([game = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != game) ::_exit(1);
    });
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
    connect(
        m_process.get(), &QProcess::errorOccurred, this,
        [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) ended();
        },
        Qt::QueuedConnection);
    m_process->start(m_program, {QStringLiteral("--listen"), listen, QStringLiteral("--port"),
                                 QString::number(port)});
    m_startLimit.start(waitMs);
}

bool OwnDefinitionService::starting() const {
    return m_probing || m_launching ||
           (m_process && !m_listening && m_process->state() != QProcess::NotRunning);
}

void OwnDefinitionService::whenListening(QDeadlineTimer deadline, std::function<void()> then) {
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
    if ((!m_process && !m_launching) || m_listening) return;
    //: A history line; %1 is the program glyphdefs, %2 the address (host:port), %3 why.
    const QString message =
        tr("The definitions service %1 could not be started at %2: %3. Words are checked as "
           "usual, but the Dictionary panel cannot show their meanings.")
            .arg(QDir::toNativeSeparators(m_program), m_where, detail);
    stop();
    emit failed(message);
    QTimer::singleShot(0, this, [this] { releaseWaiters(true); });
}

bool OwnDefinitionService::running() const {
    return m_process && m_process->state() != QProcess::NotRunning;
}

void OwnDefinitionService::stop() { stopProcess(true); }

void OwnDefinitionService::stopProcess(bool gently) {
    m_startLimit.stop();
    m_probing = false;
    m_launching = false;
    ++m_generation;  // whatever was under way reports nothing any more
    if (!m_process) return;
    m_process->disconnect(this);
    QProcess* process = m_process.release();
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    // It ends on its own time and is forgotten then; nothing waits for it. Owned meanwhile, so
    // one still ending when this object goes is ended and freed with it.
    process->setParent(this);
    m_ending = process;
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    if (gently) {
        process->terminate();
        QTimer::singleShot(3000, process, &QProcess::kill);
    } else {
        process->kill();
    }
}
