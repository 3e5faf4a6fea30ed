// The rack and the word phase of GameModel: arranging, checking, playing and skipping a word.
#include "gamemodel.h"
#include "game/gamerules.h"

// ---------------------------------------------------------------- rack

void GameModel::setRackSlot(int slot, const QString& text) {
    m_state.rack.setSlot(slot, text);
    emit rackChanged(slot);
    if (slot >= Rack::FirstArrangingSlot) emit wordButtonsChanged();  // Check Word may change
}

bool GameModel::beginRackDrag(int slot) {
    // The range is tested first, so slot() is never asked for an index outside the rack. An empty
    // slot has nothing to drag.
    if (slot < 0 || slot >= Rack::SlotCount || m_state.rack.slot(slot).isEmpty()) return false;
    if (m_state.rack.slot(slot) == DoubleWordToken) {
        m_slot19Flash = true;
        m_doubleTimer.start();
        emit rackChanged(Rack::DoubleWordSlot);
    }
    return true;
}

bool GameModel::dropOnRackSlot(int from, int to) {
    if (from < 0 || from >= Rack::SlotCount || to < 0 || to >= Rack::SlotCount) return false;
    const Rack::DropResult result = m_state.rack.drop(from, to);
    if (result == Rack::DropResult::Ignored) return false;
    // A drop that was neither ignored nor moved repaints no slot and returns false, yet still
    // closes Play below.
    if (result == Rack::DropResult::Moved) {
        emit rackChanged(from);
        emit rackChanged(to);
    }
    // The arranged letters may no longer be the word that was checked, so Play stays closed until
    // the next successful check.
    m_panel.setPlayEnabled(false);
    emit wordButtonsChanged();
    return result == Rack::DropResult::Moved;
}

// ---------------------------------------------------------------- words

bool GameModel::canCheckWord() const {
    return checkEnabled() && !m_state.rack.GetArrangedWord().isEmpty();
}

void GameModel::showHeaderFor(int k) {
    m_panel.showHeader(row(k).name, counter(k).colour);
}

void GameModel::checkWord() {
    const GameRules::WordCheck check = GameRules::CheckWord(m_state, m_wordList);
    m_panel.showCheck(check);
    // A word that was not found ends here: the panel shows the result, but no word box, header or
    // lookup follows.
    if (check.result != GameRules::WordCheck::Result::Found) return;
    const QString& word = check.word;
    // In a network game a word can be checked out of turn; it is listed and looked up, but Play is
    // not opened.
    if (!network() || myTurn()) {
        m_panel.setPlayEnabled(true);
        emit wordButtonsChanged();
    }
    auto& box = m_state.rows[0].words;
    // The word is added only when the box lacks it, so checking the same word twice leaves one
    // entry. After adding, the box is searched again because the selection below needs the entry's
    // index.
    int i = box.FindComboItem(word);
    if (i == -1) {
        box.add(word);
        m_presenter.syncRow(0);
        emit wordBoxChanged(0);
        i = box.FindComboItem(word);
    }
    // The header first: the panel's word and its player change together.
    showHeaderFor(0);
    emit wordBoxSelected(0, i);
    emit lookupRequested(word);
}

void GameModel::playWord() {
    if (!playEnabled()) return;
    // Closed before anything is sent: a click that follows at once must find every word
    // command disabled.
    m_panel.setPlayEnabled(false);
    // The snapshot is taken after Play is closed and before the rule changes the state.
    const ShownBefore before = shown();
    present(before, GameRules::PlayWord(m_state, network()), Origin::Local);
}

void GameModel::skipWord() {
    if (!skipEnabled()) return;
    endTurn();
}

// Ends the local turn without a word: Play is closed first, so a word checked earlier cannot be
// played once the turn is over.
void GameModel::endTurn() {
    m_panel.setPlayEnabled(false);
    const ShownBefore before = shown();
    present(before, GameRules::EndLocalTurn(m_state, network()), Origin::Local);
}
