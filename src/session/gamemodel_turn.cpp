// The dice, the moves and the letter's landing of GameModel.
#include "game/gamerules.h"
#include "gamemodel.h"

// ---------------------------------------------------------------- dice

void GameModel::offerDice() {
    const ShownBefore before = shown();
    present(before, gamerules::offerDice(m_state), Origin::Told);
}

void GameModel::restDice() {
    const ShownBefore before = shown();
    gamerules::endGame(m_state);
    std::array<DieFace, Dice::Count> plain{};
    plain.fill(DieFace::Plain);
    // Sets faces and the enabled flag; the values of the last throw remain on the dice.
    m_roll.show(plain, false);
    present(before, {}, Origin::Told);
    // Sent in any case, since show() stays silent when the dice were already plain and disabled.
    emit diceChanged();
}

void GameModel::highlightMoveTargets(int n) {
    const ShownBefore before = shown();
    gamerules::targetMoves(m_state, n);
    present(before, {}, Origin::Told);
}

void GameModel::clickDie() {
    const ShownBefore before = shown();
    bool offBoard = false;
    // A refused roll has two outcomes: with offBoard set the player is told what to do, otherwise
    // the click is ignored.
    if (gamerules::startRoll(m_state, &offBoard)) {
        present(before, {}, Origin::Local);
    } else if (offBoard) {
        // The designed sentence, then how to do it.
        emit messageBox(tr("Put your counter on the board!") + QLatin1Char(' ') +
                        tr("Drag the disc in your row onto a letter square, or choose a square "
                           "with the arrow keys and press Enter."));
    }
}

// Runs on DiceRoll::finished. The last tick sends no changed(), so diceChanged() here announces
// the final throw, after the state has taken the values and its targets are shown. rollEnded()
// goes last, so its listeners find both the dice and the state settled.
void GameModel::endRoll(const std::array<int, Dice::Count>& values) {
    const ShownBefore before = shown();
    gamerules::endRoll(m_state, values);
    present(before, {}, Origin::Local);
    emit diceChanged();
    emit rollEnded();
}

// ---------------------------------------------------------------- moves

bool GameModel::dropOnSquare(DragSource source, int i) {
    // Rack letters and other drags are refused before any rule is asked.
    if (source != DragSource::BoardCounter && source != DragSource::RowCounter) return false;
    const ShownBefore before = shown();
    const game::Events events = source == DragSource::RowCounter
                                    ? gamerules::placeRowCounter(m_state, i)
                                    : gamerules::moveTo(m_state, i);
    // An empty list is the rule's refusal; returning here keeps the counter's picture and the
    // display untouched.
    if (events.empty()) return false;
    // The counter coming from the row takes the row's picture before it is shown on its square.
    if (source == DragSource::RowCounter) setCounterColour(0, m_state.rows[0].colour);
    present(before, events, Origin::Local);
    return true;
}

void GameModel::takeLetter(const QString& text) {
    const ShownBefore before = shown();
    // The letter is taken from the square the state remembers as pickup, not from one the caller
    // names.
    present(before, gamerules::takeLetter(m_state, m_state.pickupSquare, text), Origin::Told);
}

void GameModel::land(int slot) {
    const ShownBefore before = shown();
    present(before, gamerules::land(m_state, slot), Origin::Told);
    // A checked word that the arrival overwrote must be checked again before it is played;
    // a letter landing in an empty arranging row gives Check Word something to check.
    if (slot >= Rack::FirstArrangingSlot) {
        m_panel.setPlayEnabled(false);
        emit wordButtonsChanged();
    }
}
