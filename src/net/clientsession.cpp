#include "clientsession.h"

#include <QTcpSocket>

#include "netlog.h"
#include "peerconnection.h"
#include "receivedframe.h"
#include "setup/chatline.h"
#include "wire/messages.h"

namespace {
const QString kRole = QStringLiteral("Client");
}  // namespace

ClientSession::ClientSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                             const NetTuning& tuning, QObject* parent)
    : NetSession(context, lobby, hooks, tuning, parent) {}

ClientSession::~ClientSession() { closeConnection(); }

void ClientSession::closeConnection() {
    if (PeerConnection* peer = m_client) {
        peer->dispose();
    }
    m_client = nullptr;
    m_welcomed = false;
    m_taken = false;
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

void ClientSession::sendToServer(const QString& text) {
    sendTraced(m_client, text, NetTuning::ClientSendPause);
}

void ClientSession::sendMove(qint16 square) {
    sendToServer(wire::build(wire::Move{m_context.myPlayerName, square}));
}

void ClientSession::sendMadeWord(const QString& word, qint16 score) {
    sendToServer(wire::build(wire::MadeWord{m_context.myPlayerName, word, score}));
}

void ClientSession::sendTurnOver() {
    sendToServer(wire::build(wire::CantMakeWord{m_context.myPlayerName}));
}

void ClientSession::leave(std::function<void()> written) {
    beginLeaving({m_client});
    sendToServer(wire::build(wire::Leaving{m_context.myPlayerName}));
    closeSends({m_client}, std::move(written));
}

QString ClientSession::describePeer(PeerConnection*) const {
    //: Who sent or gets the messages, in a red line about a connection.
    return tr("the host");
}

void ClientSession::onFrame(PeerConnection* peer, const QString& raw) {
    if (m_client != peer) return;
    handleFrame(raw);
}

void ClientSession::handleFrame(const QString& raw) {
    // A keyword a joining player does not handle leaves only its trace line.
    receive(raw, wire::Role::Joining, kRole,
            [this](const ReceivedFrame& frame) { dispatch(frame); });
}

void ClientSession::onClosed(PeerConnection* peer) {
    if (m_client != peer) return;
    const bool welcomed = m_welcomed;
    const bool taken = m_taken || m_gameStarted;
    qCDebug(lcNet) << "joining: the connection to the host closed, welcomed" << welcomed;
    closeConnection();
    if (m_leaving || m_hostGone) return;
    if (taken) {
        hostGone(1);  // the host's connection ended without "Leaving"
        return;
    }
    // The join has failed: the player can try again.
    emit turnedAway(welcomed ? tr("The host closed the connection without taking you into its "
                                  "game: it may already have a player of that name, or its game "
                                  "may have started. The host's history says why.")
                             : tr("The host closed the connection before it answered: its game "
                                  "may be full or may have started."));
}

void ClientSession::hostGone(int clearedRow) {
    if (m_hostGone) return;
    m_hostGone = true;
    if (clearedRow >= 0) hooks().playerLeft(clearedRow);
    // Nothing more from the host is handled; the box follows any box already open, and the
    // program ends when the player has closed it.
    beginLeaving({m_client});
    const QString hostName = m_lobby.slot(1).name;
    m_boxes.afterBox([this, hostName] {
        m_boxes.open([&](BoxClosed closed) { hooks().showHostLeft(hostName, std::move(closed)); },
                     [this] { hooks().endProgram(); });
    });
}

int ClientSession::knownSlot(const QString& name) const {
    const int slot = m_lobby.findPlayerIndex(name);
    return m_lobby.slot(slot).name == name ? slot : -1;
}

void ClientSession::dispatch(const ReceivedFrame& frame) {
    qCDebug(lcNet) << "joining: the host sent" << frame.frame().keyword()
                   << (frame.error() ? frame.error()->what : QStringLiteral("(whole)"));
    std::visit([&](const auto& message) { on(message, frame); }, frame.message());
}

void ClientSession::on(const wire::GameStarted&, const ReceivedFrame&) {
    if (m_gameStarted) return;  // the game starts once
    m_gameStarted = true;
    hooks().startMultiPlayerGame();
    hooks().hideSetupDialog();
    status(tr("The game has started!"));
    // The host (slot 1) plays first, unless its "YourTurn" came before the start.
    if (!m_comingBack && !m_turnBeforeStart) hooks().turnTo(1);
}

void ClientSession::on(const wire::IAm& m, const ReceivedFrame& r) {
    r.need(1);
    m_taken = true;
    m_lobby.setName(1, m.name);
    hooks().showLobby();
    r.need(2);
    m_lobby.setLobbyCounter(1, m.colour);
    hooks().showLobby();
}

void ClientSession::on(const wire::Who&, const ReceivedFrame&) {
    m_welcomed = true;
    emit welcomed();
    sendToServer(wire::build(wire::IAm{m_context.myPlayerName, m_context.myCounterColour}));
    status(tr("Successfully connected to server"));
    hooks().setJoinEnabled(false);
}

void ClientSession::on(const wire::YourTurn&, const ReceivedFrame&) {
    status(tr("It's your go!"));
    if (!m_gameStarted) m_turnBeforeStart = true;
    hooks().turnTo(0);
}

void ClientSession::on(const wire::Msg& m, const ReceivedFrame& r) {
    r.needAll();
    hooks().addChatLine(m.name, chatline::shownText(m.text), m.colour);
}

void ClientSession::on(const wire::Leaving& m, const ReceivedFrame& r) {
    r.need(1);
    if (m.name == wire::hostLeavingName()) {
        hooks().playerLeft(m_lobby.findPlayerIndex(m.name));
        hostGone(-1);
        return;
    }
    const int row = knownSlot(m.name);
    if (row < 0) return;  // nobody of that name in the lobby
    hooks().playerLeft(row);
    if (!m_gameStarted && row != 0) {
        m_lobby.setName(row, QString());  // the lobby frees that player's slot
        hooks().showLobby();
    }
}

void ClientSession::on(const wire::Move& m, const ReceivedFrame& r) {
    r.need(1);
    const int slot = knownSlot(m.name);
    r.need(2);
    if (slot < 0) return;
    hooks().playerMoved(slot, m.square);
    if (!m_gameStarted) {
        // Before the start the host places its own counter, or, for a player coming back,
        // every counter (this player's among them).
        if (slot == 0) m_comingBack = true;
        return;
    }
    // Another player moves in its own turn.
    if (slot != 0) hooks().turnTo(slot);
}

void ClientSession::on(const wire::CounterChange& m, const ReceivedFrame& r) {
    r.need(1);
    const int slot = knownSlot(m.name);
    r.need(2);
    if (slot < 0) return;
    m_lobby.setLobbyCounter(slot, m.colour);
    if (slot == 0) {
        // The host gives a player who comes back the colour of its seat.
        m_context.myCounterColour = m.colour;
        m_context.myChatColour = counterTextColour(m.colour);
    }
    hooks().showLobby();
}

void ClientSession::on(const wire::NewPlayer& m, const ReceivedFrame& r) {
    r.need(1);
    if (m_gameStarted && knownSlot(m.name) > 0) {
        // A player who had left the running game has come back to its row.
        r.need(2);
        hooks().playerCame(knownSlot(m.name), m.name, true);
        return;
    }
    const int slot = m_lobby.getFreePlayerSlot();
    if (slot == 0) return;  // no free lobby slot: the announcement is ignored
    m_lobby.setName(slot, m.name);
    hooks().showLobby();
    r.need(2);
    m_lobby.setLobbyCounter(m_lobby.findPlayerIndex(m.name), m.colour);
    hooks().showLobby();
}

void ClientSession::on(const wire::CantMakeWord& m, const ReceivedFrame& r) {
    r.need(1);
    // The host tells of every other player's finished turns, and of this player's own ones
    // when it comes back to the game.
    const int slot = knownSlot(m.name);
    if (slot >= 0 && m_gameStarted) hooks().turnFinished(slot);
}

void ClientSession::on(const wire::MadeWord& m, const ReceivedFrame& r) {
    r.need(1);
    const int slot = knownSlot(m.name);
    r.need(2);
    r.need(3);  // a bad score is reported, for a stranger's word too
    if (slot < 0) return;
    hooks().wordPlayed(slot, m.word, m.score);
}
