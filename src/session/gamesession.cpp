#include "gamesession.h"

#include <utility>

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
    makeParts();
}

GameSession::GameSession(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_model(m_context, m_state) {
    m_link = std::make_unique<NetLink>(m_context, m_lobby);
    m_link->setHooks(this);
    makeParts();
}

GameSession::~GameSession() {
    m_link->setHooks(nullptr);
    m_notes.reset();
    m_turns.reset();
    m_rackReturn.reset();
    m_setup.reset();
    m_link.reset();  // its sessions refer to the lobby and the context
}

void GameSession::makeParts() {
    m_setup = std::make_unique<SessionSetup>(m_context, m_lobby, *m_link,
                                             [this] { return m_gameStarted; });
    connect(m_setup.get(), &SessionSetup::lobbyChanged, this, &GameSession::lobbyChanged);
    m_rackReturn = std::make_unique<RackReturn>(m_context, m_model, *m_link, *m_setup);
    m_localTurn = std::make_unique<LocalTurn>(m_context, m_model);
    connect(m_localTurn.get(), &LocalTurn::phaseChanged, this, &GameSession::phaseChanged);
    connect(m_localTurn.get(), &LocalTurn::turnEnded, this, &GameSession::passTurnOn);
    wireModel();
}

void GameSession::wireModel() {
    connect(&m_model, &GameModel::moveMade, this,
            [this](qint16 square) { m_link->sendMove(square); });
    connect(&m_model, &GameModel::wordPlayed, this,
            [this](const QString& word, qint16 score) { m_link->sendMadeWord(word, score); });
    connect(&m_model, &GameModel::messageBox, this,
            [this](const QString& text) { showMessageBox(text); });
    connect(&m_model, &GameModel::lookupRequested, this, &GameSession::requestLookup);
    connect(&m_model, &GameModel::rollEnded, this, [this] {
        QList<int> values;
        for (int v : m_model.dice().values) values.append(v);
        emit diceRolled(values);
    });
    connect(&m_model, &GameModel::flightChanged, this, [this] {
        if (!m_model.flightRunning()) emit flightEnded();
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

void GameSession::startSinglePlayerGame(qint16 colour, const QString& name) {
    m_context.myPlayerName = name;
    m_model.startSinglePlayerGame(colour, name);
    m_turns->told(0);  // a single player holds every turn
}

void GameSession::addStatusLine(const QString& text) {
    addHistory(text, StatusColour, true, false);
}

void GameSession::startMultiPlayerGame() {
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const Lobby::Slot& slot = m_lobby.slot(i);
        // A seat nobody holds is an empty row: no name and no counter.
        const bool held = i == 0 || m_lobby.holdsPlayer(i);
        const qint16 colour = held ? slot.colour : NoCounter;
        m_model.setRow(i, held ? slot.name : QString(), colour);
        m_model.setCounterColour(i, colour);
    }
    if (m_context.networkRole == NetworkRole::Joining) m_rackReturn->takeBack();
    if (m_context.networkRole != NetworkRole::Host) return;
    emit hostStartingGame();
    // The host keeps listening after the start: a player whose connection closed may come
    // back to its seat (anyone else is turned away).
    const qint16 square = gamerules::randomStartSquare(*m_context.random);
    m_model.placeCounter(0, square);
    m_link->sendStartSquare(m_lobby.slot(0).name, square);
}

bool GameSession::startGame() {
    if (m_gameStarted) return false;  // one run holds one game
    m_gameStarted = true;
    startMultiPlayerGame();
    emit setupDialogHidden();
    m_model.beginLocalTurn(false);
    m_localTurn->notePhase();
    m_link->sendGameStarted();
    emit gameStarted();
    m_turns->told(0);  // the host plays first
    return true;
}

// ---------------------------------------------------------------- the turn

void GameSession::passTurnOn() {
    m_link->sendTurnOver();
    // The host's rotation tells who has the turn now; a joining copy is told the next holder
    // by that player's move.
    if (m_context.networkRole == NetworkRole::Joining) m_turns->told(TurnTracker::Nobody);
}

// ---------------------------------------------------------------- talking and leaving

void GameSession::chat(const QString& text) {
    m_link->sendChat(text);
    addChatLine(m_context.myPlayerName, chatline::shownText(text), m_context.myChatColour);
}

void GameSession::leave() {
    if (m_leaving) return;
    m_leaving = true;
    m_rackReturn->keepOnLeaving(m_gameStarted);
    // In a network game once "Leaving" has been taken by the system.
    m_link->sendLeaving([this] { emit programEnded(); });
}
