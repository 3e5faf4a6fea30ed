#include "clientsession.h"

#include <QTcpSocket>

#include "peerconnection.h"
#include "receivefields.h"
#include "wire/messages.h"

namespace {
const QString kRole = QStringLiteral("Client");
const QString kServerName = QStringLiteral("SERVER");
const QString kServerLeftText =
    QStringLiteral("The server has left the game. You cannot continue. The game will now exit");
}  // namespace

ClientSession::ClientSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks,
                             QObject* parent)
    : NetSession(context, lobby, hooks, parent) {}

ClientSession::~ClientSession() { closeConnection(); }

void ClientSession::closeConnection() {
    if (PeerConnection* peer = m_client) {
        peer->dispose();
    }
    m_client = nullptr;
    m_welcomed = false;
}

void ClientSession::connectToHost(const QString& hostName, quint16 port) {
    auto* socket = new QTcpSocket;
    adoptConnection(socket);
    socket->connectToHost(hostName, port);
}

void ClientSession::adoptConnection(QTcpSocket* socket) {
    closeConnection();
    if (!socket) return;
    auto* peer = new PeerConnection(socket, this);
    m_client = peer;
    attach(peer, [this, peer](const QString& raw) { onFrame(peer, raw); });
    peer->setClosedHandler([this, peer] { onClosed(peer); });
}

bool ClientSession::isConnected() const { return m_client && m_client->isConnected(); }

void ClientSession::SendToServer(const QString& text) {
    if (!sendTraced(m_client, text)) return;
    processEventsOnce();
}

void ClientSession::leave() {
    beginLeaving({m_client});
    SendToServer(wire::Build(wire::Leaving{m_context.MyPlayerName}));
    closeSends();
}

QString ClientSession::describePeer(PeerConnection*) const { return QStringLiteral("the host"); }

void ClientSession::onFrame(PeerConnection* peer, const QString& raw) {
    if (m_client != peer) return;
    receive(raw, [this](const wire::ReceivedMessage& message) { dispatch(message); });
}

void ClientSession::handleFrame(const QString& raw) {
    receive(raw, [this](const wire::ReceivedMessage& message) { dispatch(message); });
}

void ClientSession::onClosed(PeerConnection* peer) {
    if (m_client != peer) return;
    const bool welcomed = m_welcomed;
    closeConnection();
    if (m_leaving || m_hostGone) return;
    // A connection that never got as far as "Who?" fails silently; the join button stays.
    if (welcomed) hostGone(1);  // the host's connection ended without "Leaving"
}

void ClientSession::hostGone(int clearedRow) {
    m_hostGone = true;
    if (clearedRow >= 0) m_hooks.ClearPlayerName(clearedRow);
    m_hooks.ShowMessageBox(kServerLeftText);
    m_hooks.EndProgram();
}

int ClientSession::knownSlot(const QString& name) const {
    const int slot = m_lobby.FindPlayerIndex(name);
    return m_lobby.slot(slot).name == name ? slot : -1;
}

void ClientSession::dispatch(const wire::ReceivedMessage& message) {
    const QString keyword = message.keyword();
    const ReceiveFields fields(message, kRole);
    if (keyword == QLatin1String("GameStarted")) {
        if (m_gameStarted) return;  // the game starts once
        m_gameStarted = true;
        m_hooks.StartMultiPlayerGame();
        m_hooks.HideSetupDialog();
        status(QStringLiteral("The game has started!"));
    } else if (keyword == QLatin1String("IAm")) {
        m_lobby.setName(1, fields.text(1, QStringLiteral("name")));
        m_hooks.LobbyChanged();
        fields.text(2, QStringLiteral("counter colour"));
        m_lobby.SetLobbyCounter(1, fields.counterColour(2));
        m_hooks.LobbyChanged();
    } else if (keyword == QLatin1String("Who?")) {
        m_welcomed = true;
        SendToServer(wire::Build(wire::IAm{m_context.MyPlayerName, m_context.MyCounterColour}));
        status(QStringLiteral("Successfully connected to server"));
        m_hooks.SetJoinEnabled(false);
    } else if (keyword == QLatin1String("YourTurn")) {
        status(QStringLiteral("It's your go!"));
        m_hooks.HighlightDice();
        m_hooks.SetMyTurn(true);
        // A player who came back has had its counter placed by the host.
        if (m_hooks.LocalTurns() == 0 && !m_ownCounterPlaced) m_hooks.EnableRowCounterDrag();
    } else if (keyword == QLatin1String("Msg")) {
        const QString name = fields.text(1, QStringLiteral("name"));
        const QString text = fields.text(2, QStringLiteral("text"));
        fields.text(3, QStringLiteral("chat colour"));
        m_hooks.AddHistory(name + QStringLiteral(": ") + text, fields.chatColour(3), true, false);
    } else if (keyword == QLatin1String("Leaving")) {
        const QString name = fields.text(1, QStringLiteral("name"));
        if (name == kServerName) {
            m_hooks.ClearPlayerName(m_lobby.FindPlayerIndex(name));
            hostGone(-1);
            return;
        }
        const int row = knownSlot(name);
        if (row < 0) return;  // nobody of that name in the lobby
        m_hooks.ClearPlayerName(row);
        if (!m_gameStarted && row != 0) {
            m_lobby.setName(row, QString());  // the lobby frees that player's slot
            m_hooks.LobbyChanged();
        }
    } else if (keyword == QLatin1String("Move")) {
        const int slot = knownSlot(fields.text(1, QStringLiteral("name")));
        const qint16 square = fields.square(2);
        if (slot < 0) return;
        m_hooks.SetCounterPos(square, static_cast<qint16>(slot));
        if (slot == 0) m_ownCounterPlaced = true;
    } else if (keyword == QLatin1String("CounterChange")) {
        const int slot = knownSlot(fields.text(1, QStringLiteral("name")));
        const qint16 colour = fields.counterColour(2);
        if (slot < 0) return;
        m_lobby.SetLobbyCounter(slot, colour);
        if (slot == 0) {
            // The host gives a player who comes back the colour of its seat.
            m_context.MyCounterColour = colour;
            m_context.MyChatColour = CounterTextColour(colour);
        }
        m_hooks.LobbyChanged();
    } else if (keyword == QLatin1String("NewPlayer")) {
        const QString name = fields.text(1, QStringLiteral("name"));
        if (m_gameStarted && knownSlot(name) > 0) {
            // A player who had left the running game has come back to its row.
            fields.counterColour(2);
            m_hooks.ShowPlayerName(knownSlot(name), name);
            return;
        }
        const int slot = m_lobby.GetFreePlayerSlot();
        if (slot == 0) return;  // no free lobby slot: the announcement is ignored
        m_lobby.setName(slot, name);
        m_hooks.LobbyChanged();
        m_lobby.SetLobbyCounter(m_lobby.FindPlayerIndex(name), fields.counterColour(2));
        m_hooks.LobbyChanged();
    } else if (keyword == QLatin1String("MadeWord")) {
        const int slot = knownSlot(fields.text(1, QStringLiteral("name")));
        const QString word = fields.text(2, QStringLiteral("word"));
        if (slot < 0) {
            fields.score(3);  // a bad score is still reported
            return;
        }
        m_hooks.RequestLookup(word);
        m_hooks.AddPlayerWord(slot, word);
        const qint16 score = fields.score(3);
        m_hooks.ShowPlayerWordScore(slot, score);
        m_hooks.SetPlayerScore(slot, fields.total(m_hooks.PlayerScore(slot), score));
    }
}
