#include "gamemodel.h"

#include "game/gamerules.h"

namespace {
constexpr int kRollIntervalMs = 25;
constexpr int kFlightIntervalMs = 1;
constexpr int kDoubleFlashMs = 225;
}  // namespace

GameModel::GameModel(GameContext& context, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_ownState(std::make_unique<GameState>()),
      m_state(*m_ownState) {
    setUp();
}

GameModel::GameModel(GameContext& context, GameState& state, QObject* parent)
    : QObject(parent), m_context(context), m_state(state) {
    setUp();
}

void GameModel::setUp() {
    const std::array<qint16, PlayerCount> startColours{6, 5, 2, 4};
    for (int k = 0; k < PlayerCount; ++k) {
        auto& row = m_state.rows[static_cast<std::size_t>(k)];
        row.colour = startColours[static_cast<std::size_t>(k)];
        //: The name a row of the main window shows before a player sits there.
        row.name = k == 0 ? tr("Player")
                          //: The name row %1 (1..3) shows before a player sits there.
                          : tr("Player %1").arg(k);
        m_counters[static_cast<std::size_t>(k)].colour = row.colour;
        syncRow(k);
    }
    m_rollTimer.setInterval(kRollIntervalMs);
    connect(&m_rollTimer, &QTimer::timeout, this, &GameModel::rollTick);
    m_flightTimer.setInterval(kFlightIntervalMs);
    m_flightTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_flightTimer, &QTimer::timeout, this, &GameModel::flightTick);
    m_doubleTimer.setInterval(kDoubleFlashMs);
    m_doubleTimer.setSingleShot(true);
    connect(&m_doubleTimer, &QTimer::timeout, this, [this] {
        m_slot19Flash = false;
        emit rackChanged(Rack::DoubleWordSlot);
    });
}

// ---------------------------------------------------------------- showing the state

void GameModel::syncCounter(int k) {
    auto& c = m_counters[static_cast<std::size_t>(k)];
    const Counter before = c;
    c.position = m_state.positions[static_cast<std::size_t>(k)];
    c.visible = c.position != -1;
    c.draggable = k == 0 && (m_state.phase == TurnPhase::Moving ||
                             m_state.phase == TurnPhase::Choosing);
    if (c.position != before.position || c.visible != before.visible ||
        c.draggable != before.draggable)
        emit counterChanged(k);
}

QString GameModel::averageOf(const SeatRow& row) {
    return row.turns > 0 ? FormatAverage(row.total, row.turns, LocaleDecimalPoint())
                         : QStringLiteral("0");
}

bool GameModel::syncRow(int k) {
    const SeatRow& seat = m_state.rows[static_cast<std::size_t>(k)];
    PlayerRow shown;
    shown.name = seat.name;
    shown.colour = seat.colour;
    shown.total = seat.total;
    shown.turns = seat.turns;
    shown.average = averageOf(seat);
    shown.lastWordScore = seat.lastScore ? QString::number(*seat.lastScore) : QString();
    shown.words = seat.words;
    auto& row = m_rows[static_cast<std::size_t>(k)];
    if (row == shown) return false;
    row = std::move(shown);
    return true;
}

void GameModel::present(const Shown& before, const game::Events& events, Origin origin) {
    for (int k = 0; k < PlayerCount; ++k) syncCounter(k);
    for (int i = 0; i < Board::SquareCount; ++i) {
        const auto bit = static_cast<std::size_t>(i);
        if (m_shownTargets.test(bit) == m_state.targets.test(bit)) continue;
        m_shownTargets.set(bit, m_state.targets.test(bit));
        emit squareChanged(i);
    }

    bool diceDirty = false;
    for (const game::Event& e : events) {
        if (const auto* used = std::get_if<game::DieUsed>(&e)) {
            m_dice.faces[static_cast<std::size_t>(used->die)] = DieFace::Used;
            diceDirty = true;
        } else if (std::holds_alternative<game::DiceOffered>(e)) {
            m_dice.faces.fill(DieFace::Highlighted);
            diceDirty = true;
        }
    }
    if (m_state.phase == TurnPhase::Rolling && before.phase != TurnPhase::Rolling)
        m_rollTimer.start();
    const bool enabled = GameRules::DiceOffered(m_state);
    if (enabled != m_dice.enabled) {
        m_dice.enabled = enabled;
        diceDirty = true;
    }
    if (diceDirty) emit diceChanged();

    for (int s = 0; s < Rack::SlotCount; ++s)
        if (before.rack.slot(s) != m_state.rack.slot(s)) emit rackChanged(s);

    const bool wordPhase = m_state.phase == TurnPhase::WordPhase;
    const bool wasWordPhase = before.phase == TurnPhase::WordPhase;
    if (!wordPhase) m_playEnabled = false;
    if (wordPhase != wasWordPhase) emit wordButtonsChanged();
    if ((m_state.phase == TurnPhase::Placing) != (before.phase == TurnPhase::Placing))
        emit rowCounterDragChanged();

    for (const game::Event& e : events) presentEvent(e, origin);
    for (int k = 0; k < PlayerCount; ++k)
        if (syncRow(k)) emit rowChanged(k);
}

void GameModel::presentEvent(const game::Event& event, Origin origin) {
    if (const auto* taken = std::get_if<game::LetterTaken>(&event)) {
        Flight f;
        f.caption = taken->text;
        const Square& from = board().square(taken->square);
        f.position = QPointF(from.left, from.top);
        m_flight = f;
        m_flightTimer.start();
        emit flightChanged();
    } else if (const auto* moved = std::get_if<game::CounterMoved>(&event)) {
        if (origin == Origin::Local && moved->seat == 0) emit moveMade(moved->square);
    } else if (const auto* word = std::get_if<game::WordScored>(&event)) {
        // The word first: a row that shows one more turn has its word already.
        emit wordScored(word->seat, word->word, word->score);
        if (syncRow(word->seat)) emit rowChanged(word->seat);
        if (origin == Origin::Local && word->seat == 0 && network())
            emit wordPlayed(word->word, word->score);
    } else if (const auto* passed = std::get_if<game::TurnPassed>(&event)) {
        // The row shows the finished turn before the turn is passed on.
        if (syncRow(passed->from)) emit rowChanged(passed->from);
        if (origin == Origin::Local && passed->from == 0) {
            clearResultLine();
            if (network()) emit turnPassed();
        }
    }
}

// ---------------------------------------------------------------- squares

void GameModel::setHighlighted(int square, bool on) {
    const Shown before = shown();
    m_state.targets.set(static_cast<std::size_t>(square), on);
    present(before, {}, Origin::Told);
}

void GameModel::ClearHighlights() {
    const Shown before = shown();
    GameRules::ClearTargets(m_state);
    present(before, {}, Origin::Told);
}

void GameModel::HighlightVowels() {
    const Shown before = shown();
    GameRules::TargetAnyVowel(m_state);
    present(before, {}, Origin::Told);
}

void GameModel::HighlightConsonants() {
    const Shown before = shown();
    GameRules::TargetAnyConsonant(m_state);
    present(before, {}, Origin::Told);
}

// ---------------------------------------------------------------- counters and rows

void GameModel::SetCounterPos(qint16 intIndex, qint16 intPlayer) {
    Q_ASSERT(intIndex >= 0 && intIndex < Board::SquareCount);
    Q_ASSERT(intPlayer >= 0 && intPlayer < PlayerCount);
    const Shown before = shown();
    present(before, GameRules::PlaceCounter(m_state, intPlayer, intIndex), Origin::Told);
}

void GameModel::setCounterColour(int k, qint16 colour) {
    m_counters[static_cast<std::size_t>(k)].colour = colour;
    emit counterChanged(k);
}

qint16 GameModel::RandomStartSquare() { return GameRules::RandomStartSquare(*m_context.random); }

void GameModel::setRow(int k, const QString& name, qint16 colour) {
    GameRules::SeatPlayer(m_state, k, name, colour);
    syncRow(k);
    emit rowChanged(k);
}

void GameModel::clearRowName(int k) {
    GameRules::PlayerLeft(m_state, k);
    syncRow(k);
    emit rowChanged(k);
}

void GameModel::addRowWord(int k, const QString& word) {
    m_state.rows[static_cast<std::size_t>(k)].words.add(word);
    syncRow(k);
    emit wordBoxChanged(k);
}

void GameModel::setRowTotal(int k, ScoreTotal total) {
    m_state.rows[static_cast<std::size_t>(k)].total = total;
    syncRow(k);
    emit rowChanged(k);
}

void GameModel::countRowTurn(int k) {
    const Shown before = shown();
    present(before, GameRules::TurnFinished(m_state, k, m_state.holder), Origin::Told);
}

void GameModel::clearRowTurns(int k) {
    auto& row = m_state.rows[static_cast<std::size_t>(k)];
    if (row.turns == 0) return;
    row.turns = 0;
    syncRow(k);
    emit rowChanged(k);
}

void GameModel::wordPlayedBy(int k, const QString& word, qint16 score) {
    const Shown before = shown();
    const game::Events events = GameRules::WordPlayed(m_state, k, word, score);
    if (events.empty()) return;
    present(before, events, Origin::Told);
    emit wordBoxChanged(k);
    showHeaderFor(k);  // its definition is the one the panel shows next
}

void GameModel::playerCame(int k, const QString& name, bool comingBack) {
    const Shown before = shown();
    const game::Events events = GameRules::PlayerCame(m_state, k, name, comingBack);
    present(before, events, Origin::Told);
}

void GameModel::beginLocalTurn(bool placeFirst) {
    const Shown before = shown();
    present(before, GameRules::BeginLocalTurn(m_state, placeFirst), Origin::Told);
}

void GameModel::turnTo(int k) { GameRules::TurnTo(m_state, k); }

void GameModel::setRowCounterDraggable(bool on) {
    const Shown before = shown();
    if (on)
        GameRules::AllowPlacing(m_state);
    else if (m_state.phase == TurnPhase::Placing)
        m_state.phase = TurnPhase::ReadyToRoll;
    present(before, {}, Origin::Told);
    if (before.phase == m_state.phase) emit rowCounterDragChanged();
}

void GameModel::setMyTurn(bool on) {
    if (on)
        GameRules::TurnTo(m_state, 0);
    else if (m_state.holder == 0)
        GameRules::TurnTo(m_state, GameState::Nobody);
}

// ---------------------------------------------------------------- game start

void GameModel::StartSinglePlayerGame(qint16 intCounter, const QString& strName) {
    const Shown before = shown();
    const game::Events events =
        GameRules::StartSinglePlayer(m_state, intCounter, strName, *m_context.random);
    syncRow(0);
    emit rowChanged(0);
    setCounterColour(0, intCounter);
    present(before, events, Origin::Told);
}
