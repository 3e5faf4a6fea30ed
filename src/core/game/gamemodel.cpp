/*
 * Runs the player's side of the board: dice, counter moves, letters flying to the rack, and the
 * rows of names and scores. A click on the dice starts a timed roll, whose end lights the squares
 * the first die reaches. Each accepted drop on a lit square then uses a die, widens the choice of
 * letter or calls for a new roll, until the fifth die ends the moves and enables the word buttons.
 * Row 0 and counter 0 are the ones moved here, and signals report each change to whoever draws it.
 */
#include "game/gamemodel.h"

#include <cmath>

namespace {
constexpr int kRollIntervalMs = 25;
constexpr int kFlightIntervalMs = 1;
constexpr int kDoubleFlashMs = 225;
}  // namespace

GameModel::GameModel(GameContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    const std::array<qint16, PlayerCount> startColours{6, 5, 2, 4};
    for (int k = 0; k < PlayerCount; ++k) {
        auto& row = m_rows[static_cast<std::size_t>(k)];
        row.colour = startColours[static_cast<std::size_t>(k)];
        //: The name a row of the main window shows before a player sits there.
        row.name = k == 0 ? tr("Player")
                          //: The name row %1 (1..3) shows before a player sits there.
                          : tr("Player %1").arg(k);
        m_counters[static_cast<std::size_t>(k)].colour = row.colour;
    }
    m_rollTimer.setInterval(kRollIntervalMs);
    connect(&m_rollTimer, &QTimer::timeout, this, &GameModel::rollTick);
    m_flightTimer.setInterval(kFlightIntervalMs);
    // A flight is 70 ticks of 1 ms, too short for the slack a coarse timer is allowed.
    m_flightTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_flightTimer, &QTimer::timeout, this, &GameModel::flightTick);
    m_doubleTimer.setInterval(kDoubleFlashMs);
    m_doubleTimer.setSingleShot(true);
    connect(&m_doubleTimer, &QTimer::timeout, this, [this] {
        m_slot19Flash = false;
        emit rackChanged(Rack::DoubleWordSlot);
    });
}

// ---------------------------------------------------------------- squares

void GameModel::setHighlighted(int square, bool on) {
    auto& flag = m_highlighted[static_cast<std::size_t>(square)];
    // Only a real change is signalled, so clearing a board with nothing lit emits nothing.
    if (flag == on) return;
    flag = on;
    emit squareChanged(square);
}

void GameModel::ClearHighlights() {
    for (int i = 0; i < Board::SquareCount; ++i) setHighlighted(i, false);
}

void GameModel::HighlightVowels() {
    ClearHighlights();
    // Special squares have captions longer than one letter, so only letter squares are lit.
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isVowelCaption(board().square(i).caption)) setHighlighted(i, true);
}

void GameModel::HighlightConsonants() {
    ClearHighlights();
    for (int i = 0; i < Board::SquareCount; ++i)
        if (isConsonantCaption(board().square(i).caption)) setHighlighted(i, true);
}

// ---------------------------------------------------------------- counters and rows

void GameModel::SetCounterPos(qint16 intIndex, qint16 intPlayer) {
    Q_ASSERT(intIndex >= 0 && intIndex < Board::SquareCount);
    Q_ASSERT(intPlayer >= 0 && intPlayer < PlayerCount);
    if (intIndex < 0 || intIndex >= Board::SquareCount || intPlayer < 0 ||
        intPlayer >= PlayerCount)
        return;
    auto& c = m_counters[static_cast<std::size_t>(intPlayer)];
    c.position = intIndex;
    c.visible = true;
    emit counterChanged(intPlayer);
}

void GameModel::setCounterColour(int k, qint16 colour) {
    m_counters[static_cast<std::size_t>(k)].colour = colour;
    emit counterChanged(k);
}

// Draws again until the square is a letter square: a draw of 0.2 gives 15, a special square, and
// is thrown away, while 0.5 gives 37 and is kept.
qint16 GameModel::RandomStartSquare() {
    for (;;) {
        const int s = static_cast<int>(std::floor(75.0 * m_context.random->next()));
        if (s >= 0 && s < 75 && !board().isSpecial(s)) return static_cast<qint16>(s);
    }
}

void GameModel::setRow(int k, const QString& name, qint16 colour) {
    auto& row = m_rows[static_cast<std::size_t>(k)];
    row.name = name;
    row.colour = colour;
    emit rowChanged(k);
}

void GameModel::clearRowName(int k) {
    m_rows[static_cast<std::size_t>(k)].name.clear();
    emit rowChanged(k);
}

// Remembers the word as well as listing it, because setRowLastWordScore() sends it along with the
// score. Call this first, or the score is reported with the row's previous word.
void GameModel::addRowWord(int k, const QString& word) {
    m_rows[static_cast<std::size_t>(k)].words.add(word);
    m_lastRowWord[static_cast<std::size_t>(k)] = word;
    emit wordBoxChanged(k);
}

void GameModel::setRowLastWordScore(int k, qint16 score) {
    m_rows[static_cast<std::size_t>(k)].lastWordScore = QString::number(score);
    emit rowChanged(k);
    emit wordScored(k, m_lastRowWord[static_cast<std::size_t>(k)], score);
}

// The average is worked out again here and in countRowTurn(), so the total and the turn count may
// be updated in either order.
void GameModel::setRowTotal(int k, ScoreTotal total) {
    auto& row = m_rows[static_cast<std::size_t>(k)];
    row.total = total;
    row.average = averageOf(row);
    emit rowChanged(k);
}

// A row without turns shows "0", which also avoids dividing by zero.
QString GameModel::averageOf(const PlayerRow& row) {
    return row.turns > 0 ? FormatAverage(row.total, row.turns, LocaleDecimalPoint())
                         : QStringLiteral("0");
}

void GameModel::countRowTurn(int k) {
    auto& row = m_rows[static_cast<std::size_t>(k)];
    row.turns += 1;
    row.average = averageOf(row);
    emit rowChanged(k);
}

void GameModel::clearRowTurns(int k) {
    auto& row = m_rows[static_cast<std::size_t>(k)];
    if (row.turns == 0) return;
    row.turns = 0;
    row.average = averageOf(row);
    emit rowChanged(k);
}

void GameModel::setRowCounterDraggable(bool on) {
    m_rowCounterDraggable = on;
    emit rowCounterDragChanged();
}

// ---------------------------------------------------------------- dice

void GameModel::HighlightDice() {
    m_dice.faces.fill(DieFace::Highlighted);
    EnableDice(true);
    emit diceChanged();
}

void GameModel::EnableDice(bool enabled) {
    m_dice.enabled = enabled;
    emit diceChanged();
}

void GameModel::RestDice() {
    m_dice.faces.fill(DieFace::Plain);
    ClearHighlights();
    EnableDice(false);
}

// Lights the squares n steps either way, wrapping round the track: from square 74 a 3 lights 1 and
// 71. The counter must already be on the board, since its position is used unchecked.
void GameModel::HighlightMoveTargets(int n) {
    const int p = m_counters[0].position;
    ClearHighlights();
    setHighlighted(stepAlongTrack(p, n), true);
    setHighlighted(stepAlongTrack(p, -n), true);
}

// m_currentDie counts the dice used, which makes it the index of the next one. After the fifth it
// returns to 0 for the next roll, the counter is locked and the word buttons are enabled.
void GameModel::NextDie() {
    if (m_currentDie == Dice::Count) {
        m_currentDie = 0;
        m_counters[0].draggable = false;
        emit counterChanged(0);
        m_checkEnabled = true;
        m_skipEnabled = true;
        emit wordButtonsChanged();
        ClearHighlights();
    } else {
        HighlightMoveTargets(m_dice.values[static_cast<std::size_t>(m_currentDie)]);
    }
}

void GameModel::clickDie() {
    if (!m_dice.enabled) return;
    // Position -1 means the counter has not been placed yet, so there is nowhere to move from.
    if (m_counters[0].position != -1) {
        m_rollTimer.start();
        // Disabling the dice makes further clicks do nothing while the roll runs.
        EnableDice(false);
    } else {
        // The designed sentence, then how to do it.
        emit messageBox(tr("Put your counter on the board!") + QLatin1Char(' ') +
                        tr("Drag the disc in your row onto a letter square, or choose a square "
                           "with the arrow keys and press Enter."));
    }
}

// Every tick draws all five dice afresh and only the 25th tick's values count, after about 625 ms.
// A roll takes 125 draws from the shared random source, so another tick count would shift every
// later draw.
void GameModel::rollTick() {
    for (int i = 0; i < Dice::Count; ++i) {
        m_dice.values[static_cast<std::size_t>(i)] = DieValueFromDraw(m_context.random->next());
        m_dice.faces[static_cast<std::size_t>(i)] = DieFace::Plain;
    }
    ++m_rollTicks;
    if (m_rollTicks == Dice::RollTicksPerRoll) {
        m_rollTimer.stop();
        m_rollTicks = 0;
        HighlightMoveTargets(m_dice.values[0]);
        m_counters[0].draggable = true;
        emit counterChanged(0);
        emit diceChanged();
        emit rollEnded();
        return;
    }
    emit diceChanged();
}

// ---------------------------------------------------------------- moves

void GameModel::useDie() {
    // The count goes up before NextDie() reads it, so the die marked used is the one just before
    // the new count.
    ++m_currentDie;
    m_dice.faces[static_cast<std::size_t>(m_currentDie - 1)] = DieFace::Used;
    emit diceChanged();
}

bool GameModel::dropOnSquare(DragSource source, int i) {
    if (source != DragSource::BoardCounter && source != DragSource::RowCounter) return false;
    if (i < 0 || i >= Board::SquareCount) return false;
    // There is room for one flight only; a second pickup would overwrite it and its letter would
    // never reach the rack.
    if (flightRunning()) return false;
    const Square& sq = board().square(i);
    const auto square = static_cast<qint16>(i);

    // Placing the counter from the row is allowed once, on a letter square. It collects that
    // letter without using a die, then offers the dice for the first roll.
    if (source == DragSource::RowCounter) {
        if (!m_rowCounterDraggable || sq.isSpecial()) return false;
        setRowCounterDraggable(false);
        m_pickupSquare = square;
        AnimateLetterPickup(sq.caption);
        HighlightDice();
        SetCounterPos(square, 0);
        setCounterColour(0, m_rows[0].colour);
        emit moveMade(square);
        return true;
    }

    // The lit squares are the permitted moves, so whatever changes the highlights also changes
    // what a drop may do.
    if (!isHighlighted(i)) return false;
    SetCounterPos(square, 0);
    m_choosingAny = false;
    switch (sq.kind) {
        // No die is used yet. The lit vowels are all letter squares, so the next drop takes the
        // LetterSquare case and uses the die there; consonants work the same way.
        case SquareKind::SelectAnyVowel:
            m_choosingAny = true;
            HighlightVowels();
            break;
        case SquareKind::SelectAnyConsonant:
            m_choosingAny = true;
            HighlightConsonants();
            break;
        case SquareKind::RollAllDiceAgain:
            // Dice not yet used are given up: the count restarts and the counter stays locked
            // until the new roll ends.
            m_currentDie = 0;
            ClearHighlights();
            m_counters[0].draggable = false;
            emit counterChanged(0);
            HighlightDice();
            break;
        case SquareKind::DoubleWordScore:
        case SquareKind::LetterSquare:
            // Set before AnimateLetterPickup(), which starts the tile from this square.
            m_pickupSquare = square;
            useDie();
            AnimateLetterPickup(sq.kind == SquareKind::DoubleWordScore ? DoubleWordToken
                                                                        : sq.caption);
            NextDie();
            break;
    }
    emit moveMade(square);
    return true;
}

void GameModel::AnimateLetterPickup(const QString& text) {
    Flight f;
    f.caption = text;
    const Square& from = board().square(m_pickupSquare);
    f.position = QPointF(from.left, from.top);
    m_flight = f;
    m_flightTimer.start();
    emit flightChanged();
}

void GameModel::flightTick() {
    if (!m_flight) return;
    Flight& f = *m_flight;
    if (f.ticks == 0) {
        // The slot is chosen on the first tick, from the rack as it is then, and the step stays
        // fixed for the whole flight.
        f.slot = DrawArrivalSlot(m_rack, *m_context.random);
        // Whole-unit steps may miss the slot slightly: from (960, 600) to slot 0 the step is (-94,
        // -55), which ends 20 units short across and 10 too far down. The tile vanishes on
        // landing, so the gap does not build up.
        const QPoint step = flightStep(f.position, rackSlotPosition(f.slot));
        f.stepX = step.x();
        f.stepY = step.y();
    }
    f.position -= QPointF(f.stepX, f.stepY);
    ++f.ticks;
    if (f.ticks == Flight::Ticks) {
        // Copied because `f` refers into m_flight and is gone after the reset.
        const int slot = f.slot;
        m_rack.setSlot(slot, f.caption);
        m_flight.reset();
        m_flightTimer.stop();
        emit rackChanged(slot);
        // A checked word that the arrival overwrote must be checked again before it is played;
        // a letter landing in an empty arranging row gives Check Word something to check.
        if (slot >= Rack::FirstArrangingSlot) {
            m_playEnabled = false;
            emit wordButtonsChanged();
        }
    }
    emit flightChanged();
}

// ---------------------------------------------------------------- game start

void GameModel::StartSinglePlayerGame(qint16 intCounter, const QString& strName) {
    m_rows[0].colour = intCounter;
    m_rows[0].name = strName;
    emit rowChanged(0);
    setCounterColour(0, m_rows[0].colour);
    const qint16 s = RandomStartSquare();
    SetCounterPos(s, 0);
    m_pickupSquare = s;
    AnimateLetterPickup(board().square(s).caption);
    HighlightDice();
}
