#include "hostsession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "peerconnection.h"
#include "receivefields.h"
#include "wire/messages.h"
#include "setup/roster.h"
#include "words/rack.h"
#include "words/scoring.h"

namespace {
const QString kRole = QStringLiteral("Host");
const QString kServerName = QStringLiteral("SERVER");
const QString kEmptySlotName = QStringLiteral("Game Host");
constexpr int kLongestWord = Rack::SlotCount - Rack::FirstArrangingSlot;

// Whether `score` is what the rules give for a word of `length` letters: its square, or twice
// that when the "x2" token ends a word of at most nine letters.
bool isWordScore(qsizetype length, qint16 score) {
    if (length < 1 || length > kLongestWord) return false;
    const int n = static_cast<int>(length);
    return score == WordScore(n, false) || (n < kLongestWord && score == WordScore(n, true));
}

// A name or word as a red line quotes it.
QString quoted(const QString& text) {
    constexpr int kShown = 40;
    return QLatin1Char('"') +
           (text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}
}  // namespace

HostSession::HostSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks, QObject* parent)
    : NetSession(context, lobby, hooks, parent) {}

HostSession::~HostSession() {
    for (int i = 1; i <= MaxSockets; ++i) closeSocket(i);
}

bool HostSession::listen(quint16 port, QString* reason, QAbstractSocket::SocketError* error) {
    stopListening();
    m_listen = new QTcpServer(this);
    connect(m_listen, &QTcpServer::newConnection, this, &HostSession::onNewConnection);
    if (m_listen->listen(m_listenAddress, port)) return true;
    if (reason) *reason = m_listen->errorString();
    if (error) *error = m_listen->serverError();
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
    pauseAfterSend();
}

void HostSession::sendToAll(const QString& text, const std::vector<int>& targets) {
    int sent = 0;
    for (int i : targets)
        if (isConnected(i) && sendTraced(m_server[i], text)) ++sent;
    for (int n = 0; n < sent; ++n) pauseAfterSend();
}

void HostSession::Broadcast(const QString& text, int exceptIndex) {
    const bool gameState = note(text, exceptIndex < 0 ? 0 : exceptIndex);
    std::vector<int> targets;
    for (int i = 1; i <= MaxSockets; ++i)
        if (i != exceptIndex && !(gameState && m_catchingUp[i])) targets.push_back(i);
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
        peer->dispose();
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
        m_catchingUp[k] = false;
        // A connection may move to the seat of a player coming back: its socket is looked up.
        attach(peer, [this, peer](const QString& raw) { onFrame(indexOf(peer), peer, raw); });
        peer->setClosedHandler([this, peer] { onClosed(indexOf(peer), peer); });
        SendToSocket(QStringLiteral("Who?"), k);
    }
}

void HostSession::onFrame(int index, PeerConnection* peer, const QString& raw) {
    if (m_server[index] != peer) return;  // that connection has been closed meanwhile
    receive(raw, [&](const wire::ReceivedMessage& message) { dispatch(index, message); });
}

void HostSession::handleFrame(int socketIndex, const QString& raw) {
    if (socketIndex < 1 || socketIndex > MaxSockets) return;
    receive(raw, [&](const wire::ReceivedMessage& message) { dispatch(socketIndex, message); });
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
        if (!inTurn(index, name, QStringLiteral("a move"))) return;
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
        if (!inTurn(index, name, QStringLiteral("the word ") + quoted(word))) return;
        const qint16 score = fields.score(3);
        if (!isWordScore(word.size(), score)) {
            addHistory(QStringLiteral("Refused the word %1 from %2: a word of %3 letters does "
                                      "not score %4 points.")
                           .arg(quoted(word), quoted(name), QString::number(word.size()),
                                QString::number(score)),
                       ErrorColour);
            return;
        }
        m_hooks.RequestLookup(word);
        m_hooks.AddPlayerWord(index, word);
        m_hooks.ShowPlayerWordScore(index, score);
        const qint16 total = fields.total(m_hooks.PlayerScore(index), score);
        m_hooks.SetPlayerScore(index, total);
        Broadcast(
            wire::BuildMessage(keyword, {name, word, fields.text(3, QStringLiteral("score"))}),
            index);
    }
}

void HostSession::refuse(int index, const QString& line) {
    addHistory(line, ErrorColour);
    closeSocket(index);
}

QString HostSession::refusalOf(int index, const QString& name) const {
    if (name == kServerName) {
        // Its departure would read as the host's own and end every other copy.
        return QStringLiteral(
                   "A joining player may not be called SERVER; the connection on "
                   "socket %1 is closed.")
            .arg(index);
    }
    if (name == Roster::DefaultLastPlayer || name == kEmptySlotName) {
        // Every copy would take the name for a seat nobody holds.
        return QStringLiteral(
                   "A joining player may not be called %1; the connection on "
                   "socket %2 is closed.")
            .arg(quoted(name), QString::number(index));
    }
    bool taken = m_lobby.slot(0).name == name;
    for (int s = 1; s <= MaxSockets; ++s)
        taken = taken || (s != index && isRegistered(s) && m_lobby.slot(s).name == name);
    if (taken) {
        // Every copy would put the two players' moves, words and scores on one row.
        return QStringLiteral(
                   "A player called %1 is already in the game; the connection on "
                   "socket %2 is closed.")
            .arg(quoted(name), QString::number(index));
    }
    if (m_gameRunning && vacatedSeatOf(name) == 0) {
        return QStringLiteral(
                   "A player tried to join after the game had started; the "
                   "connection on socket %1 is closed.")
            .arg(index);
    }
    return {};
}

void HostSession::registerPlayer(int index, const wire::ReceivedMessage& message) {
    if (m_registered[index]) return;  // a connection registers once
    const ReceiveFields fields(message, kRole);
    const QString name = fields.text(1, QStringLiteral("name"));
    const QString refusal = refusalOf(index, name);
    if (!refusal.isEmpty()) {
        refuse(index, refusal);
        return;
    }
    const int seat = m_gameRunning ? vacatedSeatOf(name) : 0;
    if (seat != 0) {
        // A player coming back takes its own seat, with the colour it had.
        moveConnection(index, seat);
        index = seat;
        // Moves and words from now on reach it with the rest of the game, not before.
        m_catchingUp[seat] = true;
        m_vacated[static_cast<std::size_t>(seat)].clear();
    } else if (m_hooks.PlayerScore(index) != 0) {
        m_hooks.SetPlayerScore(index, 0);  // a seat that changes hands starts from nothing
    }
    if (seat == 0) m_record.forgetSeat(index);
    const QPointer<PeerConnection> peer = m_server[index];
    m_lobby.setName(index, name);
    m_registered[index] = true;
    m_hooks.LobbyChanged();
    if (seat != 0) {
        m_hooks.ShowPlayerName(seat, name);
        status(name + QStringLiteral(" has come back to your game on socket ") +
               QString::number(index) + QStringLiteral("!"));
    } else {
        status(name + QStringLiteral(" has just connected to your game on socket ") +
               QString::number(index) + QStringLiteral("!"));
    }
    QString colourText = fields.text(2, QStringLiteral("counter colour"));
    if (seat != 0) {
        colourText = QString::number(m_lobby.slot(seat).colour);
    } else {
        m_lobby.SetLobbyCounter(index, fields.counterColour(2));
        m_hooks.LobbyChanged();
    }
    announce(index, wire::BuildMessage(QStringLiteral("NewPlayer"), {name, colourText}));
    if (!peer || m_server[index] != peer) return;  // gone during the pause
    m_replied[index] = true;
    SendToSocket(wire::Build(wire::IAm{m_context.MyPlayerName, m_context.MyCounterColour}), index);
    if (!peer || m_server[index] != peer) return;
    SendPlayerListTo(index);
    if (seat != 0 && peer && m_server[index] == peer) bringUpToDate(seat);
}

int HostSession::vacatedSeatOf(const QString& name) const {
    for (int s = 1; s <= MaxSockets; ++s)
        if (!name.isEmpty() && m_vacated[static_cast<std::size_t>(s)] == name) return s;
    return 0;
}

void HostSession::moveConnection(int from, int to) {
    if (from == to) return;
    std::swap(m_server[from], m_server[to]);
    // Neither connection has registered: nothing else is kept for either socket yet.
    m_registered[from] = m_registered[to] = false;
    m_replied[from] = m_replied[to] = false;
}

int HostSession::indexOf(const PeerConnection* peer) const {
    for (int i = 1; i <= MaxSockets; ++i)
        if (peer && m_server[i] == peer) return i;
    return 0;
}

QString HostSession::seatName(int seat) const {
    if (seat == 0) return m_lobby.slot(0).name;
    if (isRegistered(seat)) return m_lobby.slot(seat).name;
    return m_vacated[static_cast<std::size_t>(seat)];
}

bool HostSession::inTurn(int index, const QString& name, const QString& what) {
    if (m_gameRunning && index == m_currentTurnSlot) return true;
    addHistory(QStringLiteral("Refused %1 from %2: it is not %2's turn.").arg(what, quoted(name)),
               ErrorColour);
    return false;
}

bool HostSession::note(const QString& text, int seat) {
    if (!m_gameRunning) return false;
    const wire::ReceivedMessage message(wire::FrameText(text));
    const QString keyword = message.keyword();
    if (keyword == QLatin1String("Move")) {
        const auto square = wire::ParseNumber(message.field(2).value_or(QString()), 0, 75);
        if (square) m_record.noteMove(seat, static_cast<qint16>(*square));
        return true;
    }
    if (keyword == QLatin1String("MadeWord")) {
        m_record.noteWord(seat, message.field(2).value_or(QString()),
                          message.field(3).value_or(QString()));
        return true;
    }
    return false;
}

void HostSession::departure(int index, const QString& leaver) {
    const QString name = leaver;  // the lobby name it may refer to is cleared below
    closeSocket(index);
    const bool hadTurn = m_gameRunning && !m_leaving && m_currentTurnSlot == index;
    // The seat is free before the pauses below let a newcomer take it.
    m_lobby.setName(index, QString());
    if (m_gameRunning && !m_leaving) m_vacated[static_cast<std::size_t>(index)] = name;
    m_hooks.ClearPlayerName(index);
    m_hooks.LobbyChanged();
    m_hooks.SetStartEnabled(false);
    status(name + QStringLiteral(" has left the game!"));
    Broadcast(wire::BuildMessage(QStringLiteral("Leaving"), {name}), index);
    // Once the host is leaving, players answering its "Leaving" get no turn handed on; a
    // player who came back to the seat meanwhile has been given its turn.
    if (hadTurn && m_currentTurnSlot == index && !isRegistered(index)) advanceTurn();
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
    if (m_turnNumberBox) m_hooks.ShowMessageBox(QString::number(slot));
    // A player being brought up to date gets its turn after the game so far.
    if (m_currentTurnSlot == slot && !m_catchingUp[slot])
        SendToSocket(QStringLiteral("YourTurn"), slot);
}

void HostSession::EndOwnTurn() {
    m_currentTurnSlot = static_cast<qint16>(nextTurnSlot(0));
    if (m_currentTurnSlot != 0) {
        if (!m_catchingUp[m_currentTurnSlot])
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
    beginLeaving({m_server[1], m_server[2], m_server[3]});
    Broadcast(wire::BuildMessage(QStringLiteral("Leaving"), {kServerName}), -1);
    closeSends();
}

QString HostSession::describePeer(PeerConnection* peer) const {
    for (int i = 1; i <= MaxSockets; ++i) {
        if (m_server[i] != peer) continue;
        const QString socket = QStringLiteral("socket %1").arg(i);
        return m_registered[i] ? m_lobby.slot(i).name + QStringLiteral(" on ") + socket : socket;
    }
    return QStringLiteral("a closed connection");
}
