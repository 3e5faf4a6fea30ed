/*
 * Owns at most one host session and one joining session, and steers outgoing messages to the one
 * the context's network role selects. Sessions are created on first use and kept until the link is
 * destroyed, so a later host() or join() works on the same object. Joining has two stages, a dial
 * that yields a socket and then the wait for the host's welcome; a single timer spans both, and
 * failures of either stage meet in failJoin().
 */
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

// Delegates first so that the welcome timer is wired here too, then points the sessions at the
// given lobby instead of the link's own.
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
    if (m_hooks) m_hooks->showMessageBox(text);
}

// A session holds its lobby as a reference, which cannot be pointed elsewhere. Because
// stopHosting() keeps the session object, this still returns false after it.
bool NetLink::setLobby(Lobby* lobby) {
    if (m_host || m_client) return false;
    m_lobby = lobby ? lobby : &m_ownLobby;
    return true;
}

quint16 NetLink::port() const {
    return m_portOverride ? *m_portOverride : netsettings::configuredPort(m_context);
}

bool NetLink::removePlayer(int slot) { return m_host && m_host->removePlayer(slot); }

bool NetLink::host(QString* error) {
    // A session left over from an earlier host() is reused; it must exist before the listen step
    // runs, since listenOn() uses it unchecked.
    if (!m_host) {
        m_host = std::make_unique<HostSession>(m_context, *m_lobby, m_hooks, m_tuning);
    }
    // Set on each call, before listening, because the loopback choice may have changed since the
    // session was created.
    m_host->setListenAddress(m_loopbackOnly ? QHostAddress(QHostAddress::LocalHost)
                                            : QHostAddress(QHostAddress::Any));
    m_hostingNote.clear();
    const netsettings::ListenStep listen =
        m_listenStep ? m_listenStep : [this](quint16 p) { return listenOn(p); };
    // Unlike port(), this keeps "nothing set" apart from a set port, so that the default ports
    // apply only when neither an override nor a setting exists.
    const std::optional<quint16> fixed =
        m_portOverride ? m_portOverride : netsettings::portSetting(m_context);
    const netsettings::HostingOutcome outcome =
        netsettings::listenForPlayers(listen, fixed, m_defaultPorts);
    if (outcome.listening) {
        // An outcome with port 0 does not name the port in use, so the number is then read from
        // the listening session.
        const quint16 shown = outcome.port ? outcome.port : listeningPort();
        if (shown != netsettings::DefaultPort && !m_loopbackOnly) {
            m_hostingNote = netsettings::hostingNote(shown, netsettings::localAddress(),
                                                     QHostInfo::localHostName());
        }
        return true;
    }
    if (error) *error = outcome.error;
    showMessageBox(outcome.error);
    return false;
}

netsettings::ListenResult NetLink::listenOn(quint16 port) {
    netsettings::ListenResult result;
    QAbstractSocket::SocketError kind = QAbstractSocket::UnknownSocketError;
    // On success the failure field keeps its default. If listen() fails without setting a kind,
    // the initial UnknownSocketError leads to Other.
    if (m_host->listen(port, &result.reason, &kind)) return result;
    switch (kind) {
        case QAbstractSocket::SocketAccessError:
            result.failure = netsettings::ListenFailure::NotAllowed;
            break;
        case QAbstractSocket::AddressInUseError:
            result.failure = netsettings::ListenFailure::InUse;
            break;
        default:
            result.failure = netsettings::ListenFailure::Other;
            break;
    }
    return result;
}

quint16 NetLink::listeningPort() const { return m_host ? m_host->listeningPort() : 0; }

void NetLink::stopListening() {
    if (m_host) m_host->stopListening();
}

void NetLink::stopHosting() {
    m_hostingNote.clear();
    if (!m_host) return;
    // Listening stops before the players are dropped, so nobody new can connect in between.
    m_host->stopListening();
    m_host->dropAllPlayers();
}

void NetLink::join(const QString& hostName) {
    QString error;
    const std::optional<netsettings::JoinAddress> address =
        netsettings::parseJoinAddress(hostName, &error);
    // A bad address also ends an earlier attempt that is still waiting, because failJoin() cancels
    // the dialer; a connection already welcomed stays open.
    if (!address) {
        failJoin(error);
        return;
    }
    if (!m_client) {
        m_client = std::make_unique<ClientSession>(m_context, *m_lobby, m_hooks, m_tuning);
        // Wired only when the session is created, so repeated joins do not connect these signals
        // twice.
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
        m_portOverride ? m_portOverride : netsettings::portSetting(m_context);
    // Gives up the previous connection before the new attempt, so that isWelcomed() cannot speak
    // for an old host.
    m_client->adoptConnection(nullptr);
    m_joinHost = address->host;
    m_joinPorts = netsettings::joinPorts(address->port, fixed, m_defaultPorts);
    // Started before dialling, so the limit covers connecting as well as the welcome, and a dial
    // that fails at once finds the timer running and stops it. Starting it again for a second join
    // restarts the full wait.
    m_welcomeWait.start(m_tuning.welcomeWait);
    m_dialer->dial(m_joinHost, m_joinPorts);
}

// The timer and the dialer are stopped first so that neither can report the same attempt again.
// The connection is given up only while unwelcomed, and the hooks hear last, when the attempt has
// been cleared away.
void NetLink::failJoin(const QString& text) {
    m_welcomeWait.stop();
    if (m_dialer) m_dialer->cancel();
    if (m_client && !m_client->isWelcomed()) m_client->adoptConnection(nullptr);
    if (m_hooks) m_hooks->reportJoinFailure(text);
}

void NetLink::welcomeOverdue() {
    if (m_client && m_client->isWelcomed()) return;
    // The timer's interval is the wait this attempt was started with, even if the tuning has
    // changed since.
    failJoin(netsettings::noAnswerMessage(m_joinHost, m_joinPorts, m_welcomeWait.interval()));
}

// The role decides, not which session exists: after hosting and then joining, both pointers can be
// set. A null result turns the sends below into no-ops.
NetSession* NetLink::roleSession() const {
    switch (m_context.networkRole) {
        case NetworkRole::Host:
            return m_host.get();
        case NetworkRole::Joining:
            return m_client.get();
        case NetworkRole::SinglePlayer:
            break;
    }
    return nullptr;
}

void NetLink::sendMove(qint16 square) {
    if (NetSession* session = roleSession()) session->sendMove(square);
}

void NetLink::sendMadeWord(const QString& word, qint16 score) {
    if (NetSession* session = roleSession()) session->sendMadeWord(word, score);
}

void NetLink::sendTurnOver() {
    if (NetSession* session = roleSession()) session->sendTurnOver();
}

void NetLink::sendChat(const QString& text) {
    if (NetSession* session = roleSession())
        session->sendToOthers(
            wire::build(wire::Msg{m_context.myPlayerName, text, m_context.myChatColour}));
}

void NetLink::sendCounterChange(const QString& name, qint16 colour) {
    if (NetSession* session = roleSession())
        session->sendToOthers(wire::build(wire::CounterChange{name, colour}));
}

void NetLink::sendLeaving(std::function<void()> written) {
    // Runs `written` once: when the notice has left, or when a peer that takes nothing has had
    // long enough.
    auto once = std::make_shared<std::function<void()>>(std::move(written));
    // Shared by the timer and the session, whichever comes first. The function is emptied before
    // it is called, so a second or nested call finds nothing to run.
    const auto done = [once] {
        if (*once) std::exchange(*once, nullptr)();
    };
    NetSession* session = roleSession();
    if (!session) {
        done();
        return;
    }
    // Armed before leave(), which may finish at once; the timer then fires without effect. It is
    // tied to this link, so it does not fire after the link is destroyed.
    QTimer::singleShot(LeavingWrittenMs, this, done);
    session->leave(done);
}

// In a joining player's session this reaches the base class's empty version unless that role
// overrides it; the same holds for sendGameStarted().
void NetLink::sendStartSquare(const QString& name, qint16 square) {
    if (NetSession* session = roleSession()) session->sendStartSquare(name, square);
}

void NetLink::sendGameStarted() {
    if (NetSession* session = roleSession()) session->sendGameStarted();
}
