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

bool NetLink::RemovePlayer(int slot) { return m_host && m_host->removePlayer(slot); }

bool NetLink::host(QString* error) {
    if (!m_host) {
        m_host = std::make_unique<HostSession>(m_context, *m_lobby, m_hooks, m_tuning);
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
        m_client = std::make_unique<ClientSession>(m_context, *m_lobby, m_hooks, m_tuning);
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
    m_welcomeWait.start(m_tuning.welcomeWait);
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

NetSession* NetLink::roleSession() const {
    switch (m_context.NetworkRole) {
        case NetworkRole::Host:
            return m_host.get();
        case NetworkRole::Joining:
            return m_client.get();
        case NetworkRole::SinglePlayer:
            break;
    }
    return nullptr;
}

void NetLink::SendMove(qint16 square) {
    if (NetSession* session = roleSession()) session->sendMove(square);
}

void NetLink::SendMadeWord(const QString& word, qint16 score) {
    if (NetSession* session = roleSession()) session->sendMadeWord(word, score);
}

void NetLink::SendTurnOver() {
    if (NetSession* session = roleSession()) session->sendTurnOver();
}

void NetLink::SendChat(const QString& text) {
    if (NetSession* session = roleSession())
        session->sendToOthers(
            wire::Build(wire::Msg{m_context.MyPlayerName, text, m_context.MyChatColour}));
}

void NetLink::SendCounterChange(const QString& name, qint16 colour) {
    if (NetSession* session = roleSession())
        session->sendToOthers(wire::Build(wire::CounterChange{name, colour}));
}

void NetLink::SendLeaving(std::function<void()> written) {
    // Runs `written` once: when the notice has left, or when a peer that takes nothing has had
    // long enough.
    auto once = std::make_shared<std::function<void()>>(std::move(written));
    const auto done = [once] {
        if (*once) std::exchange(*once, nullptr)();
    };
    NetSession* session = roleSession();
    if (!session) {
        done();
        return;
    }
    QTimer::singleShot(LeavingWrittenMs, this, done);
    session->leave(done);
}

void NetLink::SendStartSquare(const QString& name, qint16 square) {
    if (NetSession* session = roleSession()) session->sendStartSquare(name, square);
}

void NetLink::SendGameStarted() {
    if (NetSession* session = roleSession()) session->sendGameStarted();
}
