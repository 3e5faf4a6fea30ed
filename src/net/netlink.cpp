#include "netlink.h"

#include <QHostInfo>
#include <QTimer>
#include <memory>
#include <utility>

#include "clientsession.h"
#include "hostsession.h"
#include "joindialer.h"
#include "netsettings.h"
#include "wire/messages.h"

NetLink::NetLink(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_welcomeWait.setSingleShot(true);
    m_welcomeWait.setInterval(DefaultWelcomeWaitMs);
    connect(&m_welcomeWait, &QTimer::timeout, this, &NetLink::welcomeOverdue);
}

NetLink::NetLink(GameContext& context, Lobby& lobby, QObject* parent) : NetLink(context, parent) {
    m_lobby = &lobby;
}

NetLink::~NetLink() {
    // The sessions go first: they refer to the lobby and the hooks.
    m_host.reset();
    m_client.reset();
}

void NetLink::setHooks(NetGameHooks* hooks) {
    m_hooks = hooks;
    if (m_host) m_host->setHooks(hooks);
    if (m_client) m_client->setHooks(hooks);
}

void NetLink::showMessageBox(const QString& text) {
    if (m_hooks) m_hooks->ShowMessageBox(text);
}

bool NetLink::setLobby(Lobby* lobby) {
    if (m_host || m_client) return false;
    m_lobby = lobby ? lobby : &m_ownLobby;
    return true;
}

quint16 NetLink::port() const {
    return m_portOverride ? *m_portOverride : NetSettings::ConfiguredPort(m_context);
}

void NetLink::setSendPause(std::chrono::microseconds pause) {
    m_sendPause = pause;
    if (m_host) m_host->setSendPause(pause);
}

void NetLink::setSettleInterval(int ms) {
    m_settleMs = ms;
    if (m_host) m_host->setSettleInterval(ms);
    if (m_client) m_client->setSettleInterval(ms);
}

void NetLink::setPeerLimits(const PeerLimits& limits) {
    m_limits = limits;
    if (m_host) m_host->setPeerLimits(limits);
    if (m_client) m_client->setPeerLimits(limits);
}

void NetLink::setKeepAlive(const KeepAliveTimes& times) {
    m_keepAlive = times;
    if (m_host) m_host->setKeepAlive(times);
    if (m_client) m_client->setKeepAlive(times);
}

void NetLink::setStallAfterMs(int ms) {
    m_stallAfterMs = ms;
    if (m_host) m_host->setStallAfterMs(ms);
}

bool NetLink::RemovePlayer(int slot) { return m_host && m_host->removePlayer(slot); }

bool NetLink::host(QString* error) {
    if (!m_host) {
        m_host = std::make_unique<HostSession>(m_context, *m_lobby, m_hooks);
        m_host->setSendPause(m_sendPause);
        m_host->setStallAfterMs(m_stallAfterMs);
        m_host->setSettleInterval(m_settleMs);
        m_host->setPeerLimits(m_limits);
        m_host->setKeepAlive(m_keepAlive);
    }
    m_host->setListenAddress(m_loopbackOnly ? QHostAddress(QHostAddress::LocalHost)
                                            : QHostAddress(QHostAddress::Any));
    m_hostingNote.clear();
    const NetSettings::ListenStep listen =
        m_listenStep ? m_listenStep : [this](quint16 p) { return listenOn(p); };
    const std::optional<quint16> fixed =
        m_portOverride ? m_portOverride : NetSettings::PortSetting(m_context);
    const NetSettings::HostingOutcome outcome =
        NetSettings::ListenForPlayers(listen, fixed, m_defaultPorts);
    if (outcome.listening) {
        const quint16 shown = outcome.port ? outcome.port : listeningPort();
        if (shown != NetSettings::DefaultPort && !m_loopbackOnly) {
            m_hostingNote = NetSettings::HostingNote(shown, NetSettings::LocalAddress(),
                                                     QHostInfo::localHostName());
        }
        return true;
    }
    if (error) *error = outcome.error;
    showMessageBox(outcome.error);
    return false;
}

NetSettings::ListenResult NetLink::listenOn(quint16 port) {
    NetSettings::ListenResult result;
    QAbstractSocket::SocketError kind = QAbstractSocket::UnknownSocketError;
    if (m_host->listen(port, &result.reason, &kind)) return result;
    switch (kind) {
        case QAbstractSocket::SocketAccessError:
            result.failure = NetSettings::ListenFailure::NotAllowed;
            break;
        case QAbstractSocket::AddressInUseError:
            result.failure = NetSettings::ListenFailure::InUse;
            break;
        default:
            result.failure = NetSettings::ListenFailure::Other;
            break;
    }
    return result;
}

quint16 NetLink::listeningPort() const { return m_host ? m_host->listeningPort() : 0; }

void NetLink::StopListening() {
    if (m_host) m_host->stopListening();
}

void NetLink::StopHosting() {
    m_hostingNote.clear();
    if (!m_host) return;
    m_host->stopListening();
    m_host->dropAllPlayers();
}

void NetLink::join(const QString& hostName) {
    QString error;
    const std::optional<NetSettings::JoinAddress> address =
        NetSettings::ParseJoinAddress(hostName, &error);
    if (!address) {
        failJoin(error);
        return;
    }
    if (!m_client) {
        m_client = std::make_unique<ClientSession>(m_context, *m_lobby, m_hooks);
        m_client->setSettleInterval(m_settleMs);
        m_client->setPeerLimits(m_limits);
        m_client->setKeepAlive(m_keepAlive);
        connect(m_client.get(), &ClientSession::welcomed, &m_welcomeWait, &QTimer::stop);
        connect(m_client.get(), &ClientSession::turnedAway, this, &NetLink::failJoin);
    }
    if (!m_dialer) {
        m_dialer = std::make_unique<JoinDialer>();
        m_dialer->setConnectedHandler([this](QTcpSocket* socket, quint16) {
            if (m_client) m_client->adoptConnection(socket);
        });
        m_dialer->setFailedHandler([this](const QString& text) { failJoin(text); });
    }
    const std::optional<quint16> fixed =
        m_portOverride ? m_portOverride : NetSettings::PortSetting(m_context);
    m_client->adoptConnection(nullptr);
    m_joinHost = address->host;
    m_joinPorts = NetSettings::JoinPorts(address->port, fixed, m_defaultPorts);
    m_welcomeWait.start();
    m_dialer->dial(m_joinHost, m_joinPorts);
}

void NetLink::failJoin(const QString& text) {
    m_welcomeWait.stop();
    if (m_dialer) m_dialer->cancel();
    if (m_client && !m_client->isWelcomed()) m_client->adoptConnection(nullptr);
    if (m_hooks) m_hooks->JoinFailed(text);
}

void NetLink::welcomeOverdue() {
    if (m_client && m_client->isWelcomed()) return;
    failJoin(NetSettings::NoAnswerMessage(m_joinHost, m_joinPorts, m_welcomeWait.interval()));
}

void NetLink::sendByRole(const QString& text) {
    if (m_context.NetworkRole == NetworkRole::Host) {
        if (m_host) m_host->Broadcast(text, -1);
    } else if (m_context.NetworkRole == NetworkRole::Joining) {
        if (m_client) m_client->SendToServer(text);
    }
}

void NetLink::SendMove(qint16 square) {
    const QString text = wire::Build(wire::Move{m_context.MyPlayerName, square});
    if (m_context.NetworkRole == NetworkRole::Host) {
        if (m_host) m_host->BroadcastMove(0, square, text);
    } else {
        sendByRole(text);
    }
}

void NetLink::SendMadeWord(const QString& word, qint16 score) {
    const QString text = wire::Build(wire::MadeWord{m_context.MyPlayerName, word, score});
    if (m_context.NetworkRole == NetworkRole::Host) {
        if (m_host) m_host->BroadcastWord(0, word, score, text);
    } else {
        sendByRole(text);
    }
}

void NetLink::SendTurnOver() {
    if (m_context.NetworkRole == NetworkRole::Host) {
        if (m_host) m_host->EndOwnTurn();
    } else if (m_context.NetworkRole == NetworkRole::Joining) {
        if (m_client)
            m_client->SendToServer(wire::Build(wire::CantMakeWord{m_context.MyPlayerName}));
    }
}

void NetLink::SendChat(const QString& text) {
    sendByRole(wire::Build(wire::Msg{m_context.MyPlayerName, text, m_context.MyChatColour}));
}

void NetLink::SendCounterChange(const QString& name, qint16 colour) {
    sendByRole(wire::Build(wire::CounterChange{name, colour}));
}

void NetLink::SendLeaving(std::function<void()> written) {
    // Runs `written` once: when the notice has left, or when a peer that takes nothing has had
    // long enough.
    auto once = std::make_shared<std::function<void()>>(std::move(written));
    const auto done = [once] {
        if (*once) std::exchange(*once, nullptr)();
    };
    if (m_context.NetworkRole == NetworkRole::Host && m_host) {
        QTimer::singleShot(LeavingWrittenMs, this, done);
        m_host->leave(done);
    } else if (m_context.NetworkRole == NetworkRole::Joining && m_client) {
        QTimer::singleShot(LeavingWrittenMs, this, done);
        m_client->leave(done);
    } else {
        done();
    }
}

void NetLink::SendStartSquare(const QString& name, qint16 square) {
    if (m_context.NetworkRole != NetworkRole::Host || !m_host) return;
    m_host->setGameRunning(true);  // the lobby has been copied into the rows
    m_host->BroadcastMove(0, square, wire::Build(wire::Move{name, square}));
}

void NetLink::SendGameStarted() {
    if (m_context.NetworkRole != NetworkRole::Host || !m_host) return;
    m_host->setGameRunning(true);
    m_host->Broadcast(wire::Build(wire::GameStarted{}), -1);
}
