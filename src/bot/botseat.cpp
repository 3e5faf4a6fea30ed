#include "botseat.h"

#include <cstdio>

#include "game/computerstate.h"
#include "netlink.h"
#include "wire/messages.h"
#include "wire/shortened.h"
#include "wire/wire.h"

namespace {

std::shared_ptr<RandomSource> randomFor(const std::optional<quint64>& seed, quint64 stream) {
    if (!seed) return std::make_shared<TwisterRandom>();
    return std::make_shared<TwisterRandom>(*seed * 0x9E3779B97F4A7C15ULL + stream);
}

}  // namespace

BotSeat::BotSeat(const QString& programDir, const BotOptions& options,
                 std::optional<GamePaths> paths, QObject* parent)
    : QObject(parent), m_options(options) {
    m_session =
        std::make_unique<GameSession>(programDir, randomFor(options.seed, 1), std::move(paths));
    GameSession* session = m_session.get();
    connect(session, &GameSession::historyLine, this,
            [this](const QString& text, ColourValue colour) { historyLine(text, colour); });
    connect(session, &GameSession::messageBox, this, &BotSeat::showMessageBox);
    connect(session, &GameSession::receiveError, this, &BotSeat::showReceiveError);
    connect(&session->setup(), &SessionSetup::joinEnabled, this, &BotSeat::setJoinEnabled);
    connect(&session->setup(), &SessionSetup::joinFailed, this, &BotSeat::showMessageBox);
    // Its state from the game it comes back to: the level it played at, unless told another.
    const std::optional<SavedComputer> kept =
        options.stateFile.isEmpty() ? std::nullopt : computerstate::read(options.stateFile);
    if (kept && !options.levelGiven) m_options.level = kept->level;
    m_brain = std::make_unique<BotBrain>(m_index, m_options.level, randomFor(options.seed, 2));
    m_player = std::make_unique<BotPlayer>(*m_brain);
    m_log = [](const QString& line) {
        std::fprintf(stderr, "glyphbot: %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    };
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &BotSeat::step);
    // It acts on what happens and sleeps otherwise: the turn handed over, the game starting
    // (with a turn kept from before), the dice or a letter coming to rest, a new phase.
    connect(session, &GameSession::turnOffered, this, &BotSeat::wake);
    connect(session, &GameSession::gameStarted, this, &BotSeat::wake);
    connect(session, &GameSession::phaseChanged, this, &BotSeat::wake);
    connect(session, &GameSession::diceRolled, this, &BotSeat::wake);
    connect(session, &GameSession::flightEnded, this, &BotSeat::wake);
    if (!m_options.stateFile.isEmpty()) {
        // Coming back to a saved game taken up again: the rack it had then.
        if (kept) {
            Rack rack;
            for (int i = 0; i < Rack::SlotCount; ++i)
                rack.setSlot(i, kept->rack[static_cast<std::size_t>(i)]);
            m_session->rackReturn().setRackToTakeBack(rack);
        }
        m_stateTimer.setSingleShot(true);
        m_stateTimer.setInterval(0);
        connect(&m_session->model(), &GameModel::rackChanged, &m_stateTimer,
                qOverload<>(&QTimer::start));
        connect(&m_stateTimer, &QTimer::timeout, this, &BotSeat::keepState);
    }
    connect(m_session.get(), &GameSession::programEnded, this, [this] {
        if (m_stateTimer.isActive()) keepState();
        m_stepTimer.stop();
        if (m_finished) return;
        m_finished = true;
        // After the session's own handling has returned.
        QTimer::singleShot(0, this, &BotSeat::finished);
    });
}

BotSeat::~BotSeat() {
    // The session outlives this object's other members while it closes.
    disconnect(m_session.get(), nullptr, this, nullptr);
}

void BotSeat::setThrowObserver(std::function<void(const Dice&)> observer) {
    m_player->setThrowObserver(std::move(observer));
}

bool BotSeat::start(QString* error) {
    if (!m_session->loadWordList(error)) return false;
    m_index.build(m_session->model().wordList());
    if (!m_session->setup().joinGame(m_options.address, m_options.port, m_options.name,
                                     m_options.colour)) {
        if (error) *error = tr("The game could not be joined.");
        return false;
    }
    return true;
}

void BotSeat::keepState() {
    m_stateTimer.stop();
    SavedComputer state;
    state.level = m_options.level;
    for (int i = 0; i < Rack::SlotCount; ++i)
        state.rack[static_cast<std::size_t>(i)] = m_session->model().rack().slot(i);
    // A state that cannot be written is simply not there when the game is saved.
    computerstate::write(m_options.stateFile, state);
}

void BotSeat::leave() {
    m_stepTimer.stop();
    m_session->leave();
}

void BotSeat::schedule(int ms) {
    if (!m_finished) m_stepTimer.start(ms);
}

void BotSeat::wake() {
    // A step already due (the pause after an action) sees the new state when it comes.
    if (m_inStep) {
        m_wokenInStep = true;
        return;
    }
    if (!m_stepTimer.isActive()) schedule(0);
}

void BotSeat::log(const QString& line) {
    if (m_log) m_log(line);
}

void BotSeat::step() {
    if (m_finished || m_session->leaving()) return;
    if (m_inStep) {
        m_wokenInStep = true;
        return;
    }
    m_inStep = true;
    m_wokenInStep = false;
    GameSession& s = *m_session;
    const GameModel& model = s.model();
    const BotAction action = mayPlay() ? m_player->next(model.state(), model.words().playEnabled()) : BotAction{};
    BotMoveReport report;
    if (action.kind == BotAction::Kind::Move) {
        report.dice = model.dice().values;
        report.currentDie = model.currentDie();
        report.from = model.counter(0).position;
        report.to = action.square;
        report.choosing = s.localTurn().phase() == TurnPhase::Choosing;
    }
    const bool acted = performBotAction(s, action, &report.accepted);
    if (acted && action.kind == BotAction::Kind::Move) {
        if (!report.accepted) log(QStringLiteral("the game refused the move to square %1").arg(action.square));
        if (m_onMove) m_onMove(report);
    }
    m_inStep = false;
    // After an action the pause; otherwise it sleeps until something happens (or has happened
    // while it was acting).
    if (acted)
        schedule(m_options.paceMs);
    else if (m_wokenInStep)
        schedule(0);
}

bool BotSeat::mayPlay() {
    if (m_session->localTurn().phase() == TurnPhase::Waiting) return false;
    if (m_session->hasGameStarted()) return true;
    // A turn handed over before "GameStarted" is kept, and played once the game has started.
    if (!m_turnKept)
        log(QStringLiteral("has the turn before the game has started; plays it once the game "
                           "starts"));
    m_turnKept = true;
    return false;
}

bool performBotAction(GameSession& s, const BotAction& action, bool* moveAccepted) {
    using Kind = BotAction::Kind;
    LocalTurn& turn = s.localTurn();
    switch (action.kind) {
        case Kind::Wait: return false;
        case Kind::Place: turn.placeRowCounter(action.square); return true;
        case Kind::Roll: turn.rollDice(); return true;
        case Kind::Move: {
            if (!turn.canMove()) return false;
            const bool accepted = turn.moveTo(action.square);
            if (moveAccepted) *moveAccepted = accepted;
            return true;
        }
        case Kind::Arrange: turn.arrange(action.drop.first, action.drop.second); return true;
        case Kind::Check: turn.checkWord(); return true;
        case Kind::Play: turn.playWord(); return true;
        case Kind::Skip: turn.skip(); return true;
    }
    return false;
}

void BotSeat::historyLine(const QString& text, ColourValue colour) {
    // A received frame whose keyword the game does not know is ignored, as a joining copy
    // ignores it; the bot says so, with the frame as the history traced it (already cut).
    if (colour != ReceivedTraceColour) return;
    const wire::ReceivedMessage frame(text);
    if (frame.hasMarker() && !wire::kindOf(frame.keyword()))
        log(QStringLiteral("ignored a message with an unknown keyword: %1").arg(text));
}

void BotSeat::showMessageBox(const QString& text) { log(text); }

void BotSeat::showReceiveError(const QString& step, const QString& description,
                               const QString& raw) {
    // Cut as the history's error lines cut it: a hostile frame is not written out whole.
    log(QStringLiteral("refused a message from the host (%1: %2): %3")
            .arg(step, description, wire::shortened(raw, wire::TracedLength)));
}

void BotSeat::setJoinEnabled(bool enabled) {
    if (enabled || m_welcomed) return;
    m_welcomed = true;
    log(QStringLiteral("joined the game at %1 as %2").arg(m_options.address, m_options.name));
}

