// The dice, the moves and the letter's flight of GameModel.
#include "gamemodel.h"
#include "game/gamerules.h"

// ---------------------------------------------------------------- dice

void GameModel::HighlightDice() {
    const Shown before = shown();
    present(before, GameRules::OfferDice(m_state), Origin::Told);
}

void GameModel::RestDice() {
    const Shown before = shown();
    GameRules::EndGame(m_state);
    m_dice.faces.fill(DieFace::Plain);
    present(before, {}, Origin::Told);
    emit diceChanged();
}

void GameModel::HighlightMoveTargets(int n) {
    const Shown before = shown();
    GameRules::TargetMoves(m_state, n);
    present(before, {}, Origin::Told);
}

void GameModel::clickDie() {
    const Shown before = shown();
    bool offBoard = false;
    if (GameRules::StartRoll(m_state, &offBoard)) {
        present(before, {}, Origin::Local);
    } else if (offBoard) {
        // The designed sentence, then how to do it.
        emit messageBox(tr("Put your counter on the board!") + QLatin1Char(' ') +
                        tr("Drag the disc in your row onto a letter square, or choose a square "
                           "with the arrow keys and press Enter."));
    }
}

void GameModel::rollTick() {
    for (int i = 0; i < Dice::Count; ++i) {
        m_dice.values[static_cast<std::size_t>(i)] = DieValueFromDraw(m_context.random->next());
        m_dice.faces[static_cast<std::size_t>(i)] = DieFace::Plain;
    }
    ++m_rollTicks;
    if (m_rollTicks == Dice::RollTicksPerRoll) {
        m_rollTimer.stop();
        m_rollTicks = 0;
        const Shown before = shown();
        GameRules::EndRoll(m_state, m_dice.values);
        present(before, {}, Origin::Local);
        emit diceChanged();
        emit rollEnded();
        return;
    }
    emit diceChanged();
}

// ---------------------------------------------------------------- moves

bool GameModel::dropOnSquare(DragSource source, int i) {
    if (source != DragSource::BoardCounter && source != DragSource::RowCounter) return false;
    const Shown before = shown();
    const game::Events events = source == DragSource::RowCounter
                                    ? GameRules::PlaceRowCounter(m_state, i)
                                    : GameRules::MoveTo(m_state, i);
    if (events.empty()) return false;
    if (source == DragSource::RowCounter) setCounterColour(0, m_state.rows[0].colour);
    present(before, events, Origin::Local);
    return true;
}

void GameModel::AnimateLetterPickup(const QString& text) {
    const Shown before = shown();
    present(before, GameRules::TakeLetter(m_state, m_state.pickupSquare, text), Origin::Told);
}

void GameModel::flightTick() {
    if (!m_flight) return;
    Flight& f = *m_flight;
    if (f.ticks == 0) {
        f.slot = DrawArrivalSlot(m_state.rack, *m_context.random);
        const QPoint step = flightStep(f.position, rackSlotPosition(f.slot));
        f.stepX = step.x();
        f.stepY = step.y();
    }
    f.position -= QPointF(f.stepX, f.stepY);
    ++f.ticks;
    if (f.ticks == Flight::Ticks) {
        const int slot = f.slot;
        m_flight.reset();
        m_flightTimer.stop();
        const Shown before = shown();
        present(before, GameRules::Land(m_state, slot), Origin::Told);
        // A checked word that the arrival overwrote must be checked again before it is played;
        // a letter landing in an empty arranging row gives Check Word something to check.
        if (slot >= Rack::FirstArrangingSlot) {
            m_playEnabled = false;
            emit wordButtonsChanged();
        }
    }
    emit flightChanged();
}
