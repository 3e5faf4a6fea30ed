#include "gamesession.h"

#include <QTimer>
#include <utility>

#include "clientsession.h"
#include "game/colourchoice.h"
#include "game/gamerules.h"
#include "historynotes.h"
#include "netlink.h"
#include "setup/chatline.h"

GameSession::GameSession(const QString& programDir, std::shared_ptr<RandomSource> random,
                         std::optional<GamePaths> paths, QObject* parent)
    : QObject(parent),
      m_ownContext(std::make_unique<GameContext>()),
      m_context(*m_ownContext),
      m_model(m_context, m_state) {
    m_context.programDir = programDir;
    m_context.random = std::move(random);
    m_context.paths = std::move(paths);
    m_link = std::make_unique<NetLink>(m_context, m_lobby);
    m_link->setHooks(this);
    wireModel();
}

GameSession::GameSession(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_model(m_context, m_state) {
    m_link = std::make_unique<NetLink>(m_context, m_lobby);
    m_link->setHooks(this);
    wireModel();
}

GameSession::~GameSession() {
    m_link->setHooks(nullptr);
    m_notes.reset();
    m_turns.reset();
    m_link.reset();  // its sessions refer to the lobby and the context
}

void GameSession::wireModel() {
    connect(&m_model, &GameModel::moveMade, this,
            [this](qint16 square) { m_link->SendMove(square); });
    connect(&m_model, &GameModel::wordPlayed, this,
            [this](const QString& word, qint16 score) { m_link->SendMadeWord(word, score); });
    connect(&m_model, &GameModel::turnPassed, this, [this] {
        m_link->SendTurnOver();
        // The host's rotation tells who has the turn now; a joining copy is told the next
        // holder by that player's move.
        if (m_context.NetworkRole == NetworkRole::Joining) m_turns->told(TurnTracker::Nobody);
    });
    connect(&m_model, &GameModel::messageBox, this,
            [this](const QString& text) { ShowMessageBox(text); });
    connect(&m_model, &GameModel::lookupRequested, this, &GameSession::RequestLookup);
    for (auto changed : {&GameModel::diceChanged, &GameModel::wordButtonsChanged,
                         &GameModel::rowCounterDragChanged})
        connect(&m_model, changed, this, &GameSession::notePhase);
    connect(&m_model, &GameModel::counterChanged, this, [this](int k) {
        if (k == 0) notePhase();
    });
    connect(&m_model, &GameModel::rollEnded, this, [this] {
        QList<int> values;
        for (int v : m_model.dice().values) values.append(v);
        emit diceRolled(values);
    });
    connect(&m_model, &GameModel::flightChanged, this, [this] {
        if (m_model.flightRunning()) return;
        emit flightEnded();
        notePhase();
    });
    // The history's lines about a row come before what the row's turn count ends.
    m_notes = std::make_unique<HistoryNotes>(*this);
    m_turns = std::make_unique<TurnTracker>(*this);
    connect(m_turns.get(), &TurnTracker::holderChanged, this, &GameSession::turnHolderChanged);
    connect(m_turns.get(), &TurnTracker::roundEnded, this, &GameSession::roundEnded);
    connect(m_turns.get(), &TurnTracker::gameOver, this, &GameSession::gameOver);
}

bool GameSession::loadWordList(QString* error) {
    return m_model.wordList().loadFile(m_context.dictionaryPath(), error);
}

// ---------------------------------------------------------------- setting up

void GameSession::StartSinglePlayerGame(qint16 colour, const QString& name) {
    m_context.MyPlayerName = name;
    m_model.startSinglePlayerGame(colour, name);
    m_turns->told(0);  // a single player holds every turn
}

bool GameSession::setCounterColour(qint16 colour) {
    if (!isCounterColour(colour)) return false;
    m_context.MyCounterColour = colour;
    m_lobby.SetLobbyCounter(0, colour);
    LobbyChanged();
    m_link->SendCounterChange(m_context.MyPlayerName, colour);
    m_context.MyChatColour = CounterTextColour(colour);
    return true;
}

qint16 GameSession::nextCounterColour() const {
    return static_cast<qint16>(
        colourchoice::NextColour(m_context.MyCounterColour, m_lobby.otherColours()));
}

void GameSession::addStatusLine(const QString& text) {
    AddHistory(text, StatusColour, true, false);
}

void GameSession::takeRole(NetworkRole role, const QString& name) {
    if (role == NetworkRole::Joining && !m_beforeJoin) m_beforeJoin = roleState();
    m_context.NetworkRole = role;
    m_context.MyPlayerName = name;
    m_lobby.SetLobbyCounter(0, m_context.MyCounterColour);
    m_lobby.setName(0, name);
    LobbyChanged();
}

bool GameSession::host(QString* error) { return m_link->host(error); }

quint16 GameSession::listeningPort() const { return m_link->listeningPort(); }

QString GameSession::hostingNote() const { return m_link->hostingNote(); }

quint16 GameSession::port() const { return m_link->port(); }

bool GameSession::join(const QString& address) {
    // Once the host has said "Who?", a second press would drop the registered connection.
    if (const ClientSession* c = m_link->clientSession(); c && c->isWelcomed()) return false;
    m_joinedHost = address.trimmed();
    m_link->join(address);
    return true;
}

bool GameSession::joinGame(const QString& address, std::optional<quint16> port,
                           const QString& name, qint16 colour) {
    if (!isCounterColour(colour)) return false;
    m_context.MyCounterColour = colour;
    m_context.MyChatColour = CounterTextColour(colour);
    takeRole(NetworkRole::Joining, name);
    m_link->setPortOverride(port);
    return join(address);
}

void GameSession::stopListening() { m_link->StopListening(); }

bool GameSession::endHosting(const RoleState& before) {
    if (m_gameStarted) return false;
    m_link->StopHosting();
    m_context.NetworkRole = before.role;
    m_context.MyPlayerName = before.name;
    m_lobby = before.lobby;
    LobbyChanged();
    return true;
}

void GameSession::StartMultiPlayerGame() {
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const Lobby::Slot& slot = m_lobby.slot(i);
        // A seat nobody holds is an empty row: no name and no counter.
        const bool held = i == 0 || m_lobby.holdsPlayer(i);
        const qint16 colour = held ? slot.colour : NoCounter;
        m_model.setRow(i, held ? slot.name : QString(), colour);
        m_model.setCounterColour(i, colour);
    }
    if (m_context.NetworkRole == NetworkRole::Joining) takeRackBack();
    if (m_context.NetworkRole != NetworkRole::Host) return;
    emit hostStartingGame();
    // The host keeps listening after the start: a player whose connection closed may come
    // back to its seat (anyone else is turned away).
    const qint16 square = GameRules::RandomStartSquare(*m_context.random);
    m_model.placeCounter(0, square);
    m_link->SendStartSquare(m_lobby.slot(0).name, square);
}

bool GameSession::StartGame() {
    if (m_gameStarted) return false;  // one run holds one game
    m_gameStarted = true;
    StartMultiPlayerGame();
    emit setupDialogHidden();
    m_model.beginLocalTurn(false);
    notePhase();
    m_link->SendGameStarted();
    emit gameStarted();
    m_turns->told(0);  // the host plays first
    return true;
}

// ---------------------------------------------------------------- the turn

TurnPhase GameSession::phase() const {
    if (m_context.NetworkRole != NetworkRole::SinglePlayer && !m_model.myTurn())
        return TurnPhase::Waiting;
    return m_model.state().phase;
}

bool GameSession::canMove() const {
    const TurnPhase p = phase();
    return (p == TurnPhase::Moving || p == TurnPhase::Choosing) && !m_model.flightRunning();
}

QList<int> GameSession::moveTargets() const {
    QList<int> targets;
    if (!m_model.counter(0).draggable) return targets;
    for (int i = 0; i < Board::SquareCount; ++i)
        if (m_model.isHighlighted(i)) targets.append(i);
    return targets;
}

void GameSession::notePhase() {
    if (m_phasePending) return;
    m_phasePending = true;
    QTimer::singleShot(0, this, [this] {
        m_phasePending = false;
        const TurnPhase now = phase();
        if (now == m_reportedPhase) return;
        m_reportedPhase = now;
        emit phaseChanged(now);
    });
}

bool GameSession::rollDice() {
    if (!m_model.dice().enabled) return false;
    m_model.clickDie();
    return m_model.rolling();
}

bool GameSession::moveTo(int square) {
    return m_model.dropOnSquare(DragSource::BoardCounter, square);
}

bool GameSession::placeRowCounter(int square) {
    return m_model.dropOnSquare(DragSource::RowCounter, square);
}

bool GameSession::arrange(int from, int to) {
    if (!m_model.words().beginRackDrag(from)) return false;
    return m_model.words().dropOnRackSlot(from, to);
}

bool GameSession::checkWord() {
    if (!m_model.words().canCheckWord()) return false;
    m_model.words().checkWord();
    return m_model.words().playEnabled();
}

bool GameSession::playWord() {
    if (!m_model.words().playEnabled()) return false;
    m_model.words().playWord();
    return true;
}

bool GameSession::skip() {
    if (!m_model.words().skipEnabled()) return false;
    m_model.words().skipWord();
    return true;
}

// ---------------------------------------------------------------- talking and leaving

void GameSession::chat(const QString& text) {
    m_link->SendChat(text);
    AddChatLine(m_context.MyPlayerName, ChatLine::ShownText(text), m_context.MyChatColour);
}

void GameSession::leave() {
    if (m_leaving) return;
    m_leaving = true;
    keepRackOnLeaving();
    // In a network game once "Leaving" has been taken by the system.
    m_link->SendLeaving([this] { emit programEnded(); });
}
