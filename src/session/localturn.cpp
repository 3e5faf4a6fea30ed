/*
 * Turns each command into the model calls that a click or a drag would make, and answers from the
 * model whether it was accepted. Signals that may change the phase meet in notePhase(), which
 * reports once from the event loop and only if the phase differs from the last one reported. A
 * passed turn is noted in m_turnPassed while the model is still working; playWord() and skip()
 * announce it through endCommand() after the model call has returned.
 */
#include "localturn.h"

#include <QTimer>
#include <utility>

#include "gamemodel.h"

LocalTurn::LocalTurn(GameContext& context, GameModel& model, QObject* parent)
    : QObject(parent), m_context(context), m_model(model) {
    for (auto changed : {&GameModel::diceChanged, &GameModel::wordButtonsChanged,
                         &GameModel::rowCounterDragChanged})
        connect(&m_model, changed, this, &LocalTurn::notePhase);
    // Counter 0 is the one that can become draggable, so changes of the other counters do not bear
    // on the local phase.
    connect(&m_model, &GameModel::counterChanged, this, [this](int k) {
        if (k == 0) notePhase();
    });
    connect(&m_model, &GameModel::flightChanged, this, [this] {
        if (!m_model.flightRunning()) notePhase();
    });
    connect(&m_model, &GameModel::turnPassed, this, [this] { m_turnPassed = true; });
}

TurnPhase LocalTurn::phase() const {
    if (m_context.networkRole != NetworkRole::SinglePlayer && !m_model.myTurn())
        return TurnPhase::Waiting;
    return m_model.state().phase;
}

bool LocalTurn::canMove() const {
    const TurnPhase p = phase();
    return (p == TurnPhase::Moving || p == TurnPhase::Choosing) && !m_model.flightRunning();
}

QList<int> LocalTurn::moveTargets() const {
    QList<int> targets;
    if (!m_model.counter(0).draggable) return targets;
    for (int i = 0; i < Board::SquareCount; ++i)
        if (m_model.isHighlighted(i)) targets.append(i);
    return targets;
}

void LocalTurn::notePhase() {
    // Several signals in one event share a single timer shot. The phase is read when it fires, so
    // a phase entered and left again within the event is not reported.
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

bool LocalTurn::rollDice() {
    if (!m_model.dice().enabled) return false;
    m_model.clickDie();
    // The click itself gives no answer; a roll under way is the proof that it was taken.
    return m_model.rolling();
}

bool LocalTurn::moveTo(int square) {
    return m_model.dropOnSquare(DragSource::BoardCounter, square);
}

bool LocalTurn::placeRowCounter(int square) {
    return m_model.dropOnSquare(DragSource::RowCounter, square);
}

bool LocalTurn::arrange(int from, int to) {
    if (!m_model.words().beginRackDrag(from)) return false;
    return m_model.words().dropOnRackSlot(from, to);
}

bool LocalTurn::checkWord() {
    if (!m_model.words().canCheckWord()) return false;
    m_model.words().checkWord();
    return m_model.words().playEnabled();
}

bool LocalTurn::playWord() {
    if (!m_model.words().playEnabled()) return false;
    m_model.words().playWord();
    endCommand();
    return true;
}

bool LocalTurn::skip() {
    if (!m_model.words().skipEnabled()) return false;
    m_model.words().skipWord();
    endCommand();
    return true;
}

void LocalTurn::endCommand() {
    // The flag is cleared before the signal goes out, so a slot that issues another command cannot
    // announce the same turn twice.
    if (std::exchange(m_turnPassed, false)) emit turnEnded();
}
