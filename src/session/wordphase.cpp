/*
 * Turns the local player's rack and word actions into changes of the shared GameState and tells
 * the views through the model's signals. Rack edits and Check Word change the state here and emit
 * directly, while Play Word and the turn's end run a rule and hand its events to the presenter.
 * Check and Skip follow the turn phase, but Play is a flag stored in the panel: a found word opens
 * it, and a rack drop, a play or the end of the turn closes it.
 */
#include "wordphase.h"

#include "game/gamerules.h"
#include "gamemodel.h"
#include "statepresenter.h"
#include "wordpanel.h"

namespace {
constexpr int kDoubleFlashMs = 225;
}  // namespace

WordPhase::WordPhase(GameModel& model, GameState& state, StatePresenter& presenter,
                     WordPanel& panel, const WordList& words)
    : m_model(model), m_state(state), m_presenter(presenter), m_panel(panel), m_words(words) {
    m_doubleTimer.setInterval(kDoubleFlashMs);
    m_doubleTimer.setSingleShot(true);
    connect(&m_doubleTimer, &QTimer::timeout, this, [this] {
        // Cleared before the signal, so that a view asking slot19Flashing() in answer draws the
        // slot at rest.
        m_slot19Flash = false;
        emit m_model.rackChanged(Rack::DoubleWordSlot);
    });
}

// ---------------------------------------------------------------- rack

void WordPhase::setRackSlot(int slot, const QString& text) {
    m_state.rack.setSlot(slot, text);
    emit m_model.rackChanged(slot);
    if (slot >= Rack::FirstArrangingSlot)
        emit m_model.wordButtonsChanged();  // Check Word may change
}

bool WordPhase::beginRackDrag(int slot) {
    if (slot < 0 || slot >= Rack::SlotCount || m_state.rack.slot(slot).isEmpty()) return false;
    if (m_state.rack.slot(slot) == DoubleWordToken) {
        m_slot19Flash = true;
        // Starting a running timer restarts it, so a second press during the flash gives a full
        // 225 ms from that press.
        m_doubleTimer.start();
        emit m_model.rackChanged(Rack::DoubleWordSlot);
    }
    return true;
}

bool WordPhase::dropOnRackSlot(int from, int to) {
    if (from < 0 || from >= Rack::SlotCount || to < 0 || to >= Rack::SlotCount) return false;
    const Rack::DropResult result = m_state.rack.drop(from, to);
    if (result == Rack::DropResult::Ignored) return false;
    if (result == Rack::DropResult::Moved) {
        emit m_model.rackChanged(from);
        emit m_model.rackChanged(to);
    }
    // A drop that is neither ignored nor a move also gets here: it closes Play and returns false
    // without any rackChanged.
    m_panel.setPlayEnabled(false);
    emit m_model.wordButtonsChanged();
    return result == Rack::DropResult::Moved;
}

// ---------------------------------------------------------------- words

bool WordPhase::canCheckWord() const {
    return checkEnabled() && !m_state.rack.getArrangedWord().isEmpty();
}

bool WordPhase::playEnabled() const { return m_panel.playEnabled(); }

void WordPhase::showHeaderFor(int k) { m_presenter.showHeaderFor(k); }

void WordPhase::checkWord() {
    const gamerules::WordCheck check = gamerules::checkWord(m_state, m_words);
    m_panel.showCheck(check);
    if (check.result != gamerules::WordCheck::Result::Found) return;
    const QString& word = check.word;
    // In a network game a word may be checked out of turn; it still enters the word box and is
    // looked up, but Play stays as it was.
    if (!m_model.network() || m_model.myTurn()) {
        m_panel.setPlayEnabled(true);
        emit m_model.wordButtonsChanged();
    }
    auto& box = m_state.rows[0].words;
    int i = box.findComboItem(word);
    // A word already listed is not added twice, only selected again. For a new one the shown row
    // is synced before wordBoxChanged, so that views read a list holding the word by the time
    // wordBoxSelected gives its index.
    if (i == -1) {
        box.add(word);
        m_presenter.syncRow(0);
        emit m_model.wordBoxChanged(0);
        i = box.findComboItem(word);
    }
    // The header first: the panel's word and its player change together.
    showHeaderFor(0);
    emit m_model.wordBoxSelected(0, i);
    emit m_model.lookupRequested(word);
}

void WordPhase::playWord() {
    if (!playEnabled()) return;
    // Closed before anything is sent: a click that follows at once must find every word
    // command disabled.
    m_panel.setPlayEnabled(false);
    // Copied in a statement of its own, because the rule changes m_state in place and C++ does not
    // fix the order in which call arguments are evaluated.
    const ShownBefore before = m_presenter.before();
    m_presenter.present(before, gamerules::playWord(m_state, m_model.network()),
                        ChangeOrigin::Local);
}

void WordPhase::skipWord() {
    if (!skipEnabled()) return;
    endTurn();
}

void WordPhase::endTurn() {
    // The phase does not govern Play, so it must be closed here for a turn that ends with a
    // checked word unplayed.
    m_panel.setPlayEnabled(false);
    const ShownBefore before = m_presenter.before();
    m_presenter.present(before, gamerules::endLocalTurn(m_state, m_model.network()),
                        ChangeOrigin::Local);
}
