#include "hostsession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "peerconnection.h"
#include "receivefields.h"
#include "wire/messages.h"

namespace {
const QString kRole = QStringLiteral("Host");
const QString kServerName = QStringLiteral("SERVER");
}  // namespace

HostSession::HostSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks, QObject* parent)
    : NetSession(context, lobby, hooks, parent) {}

HostSession::~HostSession() {
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostSession::listen(quint16 port, QString* reason) {
    stopListening();
    m_listen = new QTcpServer(this);
    connect(m_listen, &QTcpServer::newConnection, this, &HostSession::onNewConnection);
    if (m_listen->listen(QHostAddress::Any, port)) return true;
    if (reason) *reason = m_listen->errorString();
    delete m_listen;
    m_listen = nullptr;
    return false;
}

void HostSession::stopListening() {
    if (!m_listen) return;
    m_listen->close();
    m_listen->deleteLater();
    m_listen = nullptr;
}

bool HostSession::isListening() const { return m_listen && m_listen->isListening(); }

quint16 HostSession::listeningPort() const { return isListening() ? m_listen->serverPort() : 0; }

qint16 HostSession::GetNextFreeSocket() const {
    for (int i = 1; i <= MaxSockets; ++i)
        if (!m_server[i]) return static_cast<qint16>(i);
    return MaxSockets + 1;
}

bool HostSession::isConnected(int socketIndex) const {
    return socketIndex >= 1 && socketIndex <= MaxSockets && m_server[socketIndex] &&
           m_server[socketIndex]->isConnected();
}

bool HostSession::isRegistered(int socketIndex) const {
    return isConnected(socketIndex) && m_registered[socketIndex];
}

void HostSession::SendToSocket(const QString& text, int socketIndex) {
    if (!isConnected(socketIndex)) return;
    sendTraced(m_server[socketIndex], text);
    processEventsPasses(m_pausePasses);
}

void HostSession::sendToAll(const QString& text, const std::vector<int>& targets) {
    int sent = 0;
    for (int i : targets)
        if (isConnected(i) && sendTraced(m_server[i], text)) ++sent;
    for (int n = 0; n < sent; ++n) processEventsPasses(m_pausePasses);
}

void HostSession::Broadcast(const QString& text, int exceptIndex) {
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != exceptIndex) targets.push_back(i);
    sendToAll(text, targets);
}

void HostSession::announce(int index, const QString& text) {
    std::vector<int> targets;
    for (int s = 1; s <= MaxSockets; ++s) {
        if (s == index || !isConnected(s) || !m_replied[s] || m_announced[s][index]) continue;
        m_announced[s][index] = true;
        targets.push_back(s);
    }
    sendToAll(text, targets);
}

void HostSession::SendPlayerListTo(int p) {
    for (int i = 1; i <= MaxSockets; ++i) {
        if (!isConnected(p)) return;
        // Registrations handled during the pauses below may already have announced a player.
        if (i == p || !isRegistered(i) || m_announced[p][i]) continue;
        m_announced[p][i] = true;
        const Lobby::Slot& slot = m_lobby.slot(i);
        SendToSocket(wire::BuildMessage(QStringLiteral("NewPlayer"),
                                        {slot.name, QString::number(slot.colour)}),
                     p);
    }
}

void HostSession::closeSocket(int index) {
    if (PeerConnection* peer = m_server[index]) {
        peer->close();
        peer->deleteLater();
    }
    m_server[index] = nullptr;
    m_registered[index] = false;
    m_replied[index] = false;
    m_announced[index].reset();
    for (auto& heard : m_announced) heard[index] = false;
}

void HostSession::onNewConnection() {
    while (m_listen && m_listen->hasPendingConnections()) {
        QTcpSocket* socket = m_listen->nextPendingConnection();
        const int k = GetNextFreeSocket();
        if (k > MaxSockets) {  // three players already: refused at once
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* peer = new PeerConnection(socket, this);
        m_server[k] = peer;
        m_registered[k] = false;
        attach(peer, [this, k, peer](const QString& raw) { onFrame(k, peer, raw); });
        peer->setClosedHandler([this, k, peer] { onClosed(k, peer); });
        SendToSocket(QStringLiteral("Who?"), k);
    }
}

void HostSession::onFrame(int index, PeerConnection* peer, const QString& raw) {
    if (m_server[index] != peer) return;  // that connection has been closed meanwhile
    receive(raw, [&](const wire::ReceivedMessage& message) { dispatch(index, message); });
}

void HostSession::onClosed(int index, PeerConnection* peer) {
    if (m_server[index] != peer || m_leaving) return;
    if (m_registered[index])
        departure(index, m_lobby.slot(index).name);  // gone without "Leaving"
    else
        closeSocket(index);
}

void HostSession::dispatch(int index, const wire::ReceivedMessage& message) {
    const QString keyword = message.keyword();
    const ReceiveFields fields(message, kRole);
    if (keyword == QLatin1String("IAm")) {
        registerPlayer(index, message);
        return;
    }
    static const QStringList kChecked{
        QStringLiteral("Msg"),  QStringLiteral("CantMakeWord"),  QStringLiteral("Leaving"),
        QStringLiteral("Move"), QStringLiteral("CounterChange"), QStringLiteral("MadeWord")};
    if (!kChecked.contains(keyword)) {
        reportUnknownKeyword(message.raw());
        return;
    }

    // Sender check: the first field names the player of this socket.
    const QString name = fields.text(1, QStringLiteral("name"));
    if (!m_registered[index] || name != m_lobby.slot(index).name) return;

    if (keyword == QLatin1String("Msg")) {
        const QString text = fields.text(2, QStringLiteral("text"));
        const QString colourText = fields.text(3, QStringLiteral("chat colour"));
        m_hooks.AddHistory(name + QStringLiteral(": ") + text, fields.chatColour(3), true, false);
        Broadcast(wire::BuildMessage(keyword, {name, text, colourText}), index);
    } else if (keyword == QLatin1String("CantMakeWord")) {
        if (!m_gameRunning || index != m_currentTurnSlot) return;
        advanceTurn();
    } else if (keyword == QLatin1String("Leaving")) {
        departure(index, name);
    } else if (keyword == QLatin1String("Move")) {
        const qint16 square = fields.square(2);
        m_hooks.SetCounterPos(square, static_cast<qint16>(index));
        Broadcast(wire::BuildMessage(keyword, {name, fields.text(2, QStringLiteral("square"))}),
                  index);
    } else if (keyword == QLatin1String("CounterChange")) {
        const QString colourText = fields.text(2, QStringLiteral("counter colour"));
        m_lobby.SetLobbyCounter(index, fields.counterColour(2));
        m_hooks.LobbyChanged();
        Broadcast(wire::BuildMessage(keyword, {name, colourText}), index);
    } else if (keyword == QLatin1String("MadeWord")) {
        const QString word = fields.text(2, QStringLiteral("word"));
        m_hooks.RequestLookup(word);
        m_hooks.AddPlayerWord(index, word);
        const qint16 score = fields.score(3);
        m_hooks.ShowPlayerWordScore(index, score);
        const qint16 total = fields.total(m_hooks.PlayerScore(index), score);
        m_hooks.SetPlayerScore(index, total);
        Broadcast(
            wire::BuildMessage(keyword, {name, word, fields.text(3, QStringLiteral("score"))}),
            index);
    }
}

void HostSession::refuse(int index, const QString& reason) {
    addHistory(reason.arg(index), ErrorColour);
    closeSocket(index);
}

void HostSession::registerPlayer(int index, const wire::ReceivedMessage& message) {
    if (m_registered[index]) return;  // a connection registers once
    if (m_gameRunning) {
        refuse(index, QStringLiteral("A player tried to join after the game had started; the "
                                     "connection on socket %1 is closed."));
        return;
    }
    const ReceiveFields fields(message, kRole);
    const QString name = fields.text(1, QStringLiteral("name"));
    if (name == kServerName) {
        // Its departure would read as the host's own and end every other copy.
        refuse(index, QStringLiteral("A joining player may not be called SERVER; the connection "
                                     "on socket %1 is closed."));
        return;
    }
    const QPointer<PeerConnection> peer = m_server[index];
    m_lobby.setName(index, name);
    m_registered[index] = true;
    m_hooks.LobbyChanged();
    status(name + QStringLiteral(" has just connected to your game on socket ") +
           QString::number(index) + QStringLiteral("!"));
    const QString colourText = fields.text(2, QStringLiteral("counter colour"));
    m_lobby.SetLobbyCounter(index, fields.counterColour(2));
    m_hooks.LobbyChanged();
    announce(index, wire::BuildMessage(QStringLiteral("NewPlayer"), {name, colourText}));
    if (!peer || m_server[index] != peer) return;  // gone during the pause
    m_replied[index] = true;
    SendToSocket(wire::Build(wire::IAm{m_context.MyPlayerName, m_context.MyCounterColour}), index);
    if (!peer || m_server[index] != peer) return;
    SendPlayerListTo(index);
}

void HostSession::departure(int index, const QString& name) {
    closeSocket(index);
    status(name + QStringLiteral(" has left the game!"));
    Broadcast(wire::BuildMessage(QStringLiteral("Leaving"), {name}), index);
    m_hooks.ClearPlayerName(index);
    m_lobby.setName(index, QString());
    m_hooks.LobbyChanged();
    m_hooks.SetStartEnabled(false);
    // Once the host is leaving, players answering its "Leaving" get no turn handed on.
    if (m_gameRunning && !m_leaving && m_currentTurnSlot == index) advanceTurn();
}

int HostSession::nextTurnSlot(int from) const {
    for (int s = from + 1; s <= MaxSockets; ++s)
        if (isRegistered(s)) return s;
    return 0;
}

void HostSession::advanceTurn() {
    m_currentTurnSlot = static_cast<qint16>(nextTurnSlot(m_currentTurnSlot));
    if (m_currentTurnSlot == 0) {
        m_hooks.HighlightDice();
        m_hooks.SetMyTurn(true);
        return;
    }
    const qint16 slot = m_currentTurnSlot;
    m_hooks.ShowMessageBox(QString::number(slot));
    if (m_currentTurnSlot == slot) SendToSocket(QStringLiteral("YourTurn"), slot);
}

void HostSession::EndOwnTurn() {
    m_currentTurnSlot = static_cast<qint16>(nextTurnSlot(0));
    if (m_currentTurnSlot != 0) {
        SendToSocket(QStringLiteral("YourTurn"), m_currentTurnSlot);
        return;
    }
    // Nobody to hand the turn to: it comes back once the ending turn has finished.
    QTimer::singleShot(0, this, [this] {
        if (m_currentTurnSlot != 0) return;
        m_hooks.HighlightDice();
        m_hooks.SetMyTurn(true);
    });
}

void HostSession::leave() {
    m_leaving = true;
    Broadcast(wire::BuildMessage(QStringLiteral("Leaving"), {kServerName}), -1);
}
