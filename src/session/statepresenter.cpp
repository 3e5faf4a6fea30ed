/*
 * Brings the game state to the model's listeners. Counters, rows and targets are cached as last
 * shown, so that present() can signal just the differences, while the rack and the phase are
 * compared with the ShownBefore passed in. Events then add what a comparison cannot tell, such as
 * a letter to launch or a word scored. showWhole() serves a state that was replaced as a whole and
 * signals everything without comparing.
 */
#include "statepresenter.h"

#include "game/gamerules.h"
#include "gamemodel.h"

StatePresenter::StatePresenter(GameModel& model, const GameState& state, DiceRoll& roll,
                               LetterFlight& flight, WordPanel& panel)
    : m_model(model), m_state(state), m_roll(roll), m_flight(flight), m_panel(panel) {}

void StatePresenter::setCounterColour(int k, qint16 colour) {
    // The colour is kept in the cache alone: syncCounter() does not touch it, and showWhole()
    // replaces it for named seats.
    m_counters[static_cast<std::size_t>(k)].colour = colour;
    emit m_model.counterChanged(k);
}

void StatePresenter::syncCounter(int k) {
    auto& c = m_counters[static_cast<std::size_t>(k)];
    const Counter before = c;
    c.position = m_state.positions[static_cast<std::size_t>(k)];
    c.visible = c.position != -1;
    c.draggable =
        k == 0 && (m_state.phase == TurnPhase::Moving || m_state.phase == TurnPhase::Choosing);
    // Colour is left out of the comparison because nothing above changes it.
    if (c.position != before.position || c.visible != before.visible ||
        c.draggable != before.draggable)
        emit m_model.counterChanged(k);
}

QString StatePresenter::averageOf(const SeatRow& row) {
    // Without a finished turn there is nothing to divide by, so the average is shown as 0.
    return row.turns > 0 ? formatAverage(row.total, row.turns, localeDecimalPoint())
                         : QStringLiteral("0");
}

bool StatePresenter::syncRow(int k) {
    const SeatRow& seat = m_state.rows[static_cast<std::size_t>(k)];
    PlayerRow shown;
    shown.name = seat.name;
    shown.colour = seat.colour;
    shown.total = seat.total;
    shown.turns = seat.turns;
    shown.average = averageOf(seat);
    // No word yet gives an empty text, which keeps it apart from a word that scored 0.
    shown.lastWordScore = seat.lastScore ? QString::number(*seat.lastScore) : QString();
    shown.words = seat.words;
    auto& row = m_rows[static_cast<std::size_t>(k)];
    // Returning false for an unchanged row lets showRow() be called repeatedly within one
    // presentation without repeating the signal.
    if (row == shown) return false;
    row = std::move(shown);
    return true;
}

void StatePresenter::showRow(int k) {
    if (syncRow(k)) emit m_model.rowChanged(k);
}

void StatePresenter::presentTargets() {
    for (int i = 0; i < Board::SquareCount; ++i) {
        const auto bit = static_cast<std::size_t>(i);
        if (m_shownTargets.test(bit) == m_state.targets.test(bit)) continue;
        m_shownTargets.set(bit, m_state.targets.test(bit));
        emit m_model.squareChanged(i);
    }
}

void StatePresenter::presentDice(const ShownBefore& before, const game::Events& events) {
    // Begins with the faces now shown and applies the events in order, so the later one wins:
    // DiceOffered followed by DieUsed for die 2 leaves index 2 Used and the others Highlighted.
    std::array<DieFace, Dice::Count> faces = m_roll.dice().faces;
    for (const game::Event& e : events) {
        if (const auto* used = std::get_if<game::DieUsed>(&e))
            faces[static_cast<std::size_t>(used->die)] = DieFace::Used;
        else if (std::holds_alternative<game::DiceOffered>(e))
            faces.fill(DieFace::Highlighted);
    }
    // Starts on entering the phase only; otherwise each further presentation during a roll would
    // start it afresh.
    if (m_state.phase == TurnPhase::Rolling && before.phase != TurnPhase::Rolling) m_roll.start();
    m_roll.show(faces, gamerules::diceOffered(m_state));
}

void StatePresenter::present(const ShownBefore& before, const game::Events& events,
                             ChangeOrigin origin) {
    // Counters, targets, dice and rack are brought up to date before the events are told, so a
    // listener to moveMade() or wordScored() finds them current.
    for (int k = 0; k < SeatCount; ++k) syncCounter(k);
    presentTargets();
    presentDice(before, events);

    for (int s = 0; s < Rack::SlotCount; ++s)
        if (before.rack.slot(s) != m_state.rack.slot(s)) emit m_model.rackChanged(s);

    const bool wordPhase = m_state.phase == TurnPhase::WordPhase;
    const bool wasWordPhase = before.phase == TurnPhase::WordPhase;
    if (!wordPhase) m_panel.setPlayEnabled(false);
    if (wordPhase != wasWordPhase) emit m_model.wordButtonsChanged();
    // Fires on entering and on leaving Placing, but not while the phase stays the same.
    if ((m_state.phase == TurnPhase::Placing) != (before.phase == TurnPhase::Placing))
        emit m_model.rowCounterDragChanged();

    for (const game::Event& e : events) presentEvent(e, origin);
    // Catches rows that no event has shown; those already shown compare equal and stay silent.
    for (int k = 0; k < SeatCount; ++k) showRow(k);
}

void StatePresenter::presentEvent(const game::Event& event, ChangeOrigin origin) {
    const bool local = origin == ChangeOrigin::Local;
    if (const auto* taken = std::get_if<game::LetterTaken>(&event)) {
        m_flight.launch(taken->text, taken->square);
    } else if (const auto* moved = std::get_if<game::CounterMoved>(&event)) {
        // Unlike wordPlayed() and turnPassed(), this is told in a single-player game too.
        if (local && moved->seat == 0) emit m_model.moveMade(moved->square);
    } else if (const auto* word = std::get_if<game::WordScored>(&event)) {
        // The word first: a row that shows one more turn has its word already.
        emit m_model.wordScored(word->seat, word->word, word->score);
        showRow(word->seat);
        if (local && word->seat == 0 && m_model.network())
            emit m_model.wordPlayed(word->word, word->score);
    } else if (const auto* passed = std::get_if<game::TurnPassed>(&event)) {
        // The row shows the finished turn before the turn is passed on.
        showRow(passed->from);
        if (local && passed->from == 0) {
            m_panel.clearResultLine();
            // Rows not yet shown follow after this signal. LocalTurn therefore merely notes it and
            // emits turnEnded() when the command is done.
            if (m_model.network()) emit m_model.turnPassed();
        }
    }
}

void StatePresenter::showHeaderFor(int k) { m_panel.showHeader(row(k).name, counter(k).colour); }

void StatePresenter::showWhole() {
    for (int k = 0; k < SeatCount; ++k) {
        const SeatRow& seat = m_state.rows[static_cast<std::size_t>(k)];
        // An unnamed seat keeps the counter colour it had, for example one set through
        // setCounterColour().
        if (!seat.name.isEmpty()) m_counters[static_cast<std::size_t>(k)].colour = seat.colour;
        syncCounter(k);
        // Sent regardless of what syncCounter() found, since that does not notice a changed
        // colour.
        emit m_model.counterChanged(k);
        syncRow(k);
        emit m_model.rowChanged(k);
        emit m_model.wordBoxChanged(k);
    }
    presentTargets();
    for (int s = 0; s < Rack::SlotCount; ++s) emit m_model.rackChanged(s);
    m_roll.showState(m_state);
    m_panel.setPlayEnabled(false);
    emit m_model.wordButtonsChanged();
    emit m_model.rowCounterDragChanged();
    // A restored state may hold a letter picked up but not yet landed; its flight starts again
    // from the pickup square unless one is already running.
    if (!m_state.carried.isEmpty() && !m_flight.running())
        m_flight.launch(m_state.carried, m_state.pickupSquare);
}
