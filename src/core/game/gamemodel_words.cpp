// The rack and the word phase of GameModel: arranging, checking, playing and skipping a word.
#include "game/gamemodel.h"

#include "words/scoring.h"
#include "words/wordrules.h"

// ---------------------------------------------------------------- rack

void GameModel::setRackSlot(int slot, const QString& text) {
    m_rack.setSlot(slot, text);
    emit rackChanged(slot);
    if (slot >= Rack::FirstArrangingSlot) emit wordButtonsChanged();  // Check Word may change
}

bool GameModel::beginRackDrag(int slot) {
    if (slot < 0 || slot >= Rack::SlotCount || m_rack.slot(slot).isEmpty()) return false;
    if (m_rack.slot(slot) == DoubleWordToken) {
        m_slot19Flash = true;
        m_doubleTimer.start();
        emit rackChanged(Rack::DoubleWordSlot);
    }
    return true;
}

bool GameModel::dropOnRackSlot(int from, int to) {
    if (from < 0 || from >= Rack::SlotCount || to < 0 || to >= Rack::SlotCount) return false;
    const Rack::DropResult result = m_rack.drop(from, to);
    if (result == Rack::DropResult::Ignored) return false;
    if (result == Rack::DropResult::Moved) {
        emit rackChanged(from);
        emit rackChanged(to);
    }
    m_playEnabled = false;
    emit wordButtonsChanged();
    return result == Rack::DropResult::Moved;
}

// ---------------------------------------------------------------- words

void GameModel::EnableWordButtons(bool enabled) {
    m_skipEnabled = enabled;
    m_playEnabled = enabled;
    emit wordButtonsChanged();
}

bool GameModel::canCheckWord() const {
    return m_checkEnabled && !m_rack.GetArrangedWord().isEmpty();
}

void GameModel::showHeaderFor(int k) {
    m_headerShown = true;
    m_headerColour = m_counters[static_cast<std::size_t>(k)].colour;
    m_headerName = m_rows[static_cast<std::size_t>(k)].name;
    emit headerChanged();
}

void GameModel::clearResultLine() {
    if (m_resultLine.isEmpty()) return;
    m_resultLine.clear();
    emit resultLineChanged();
}

void GameModel::CheckWord() {
    const QString word = m_rack.GetArrangedWord();
    if (word.isEmpty()) return;  // nothing to check (a token alone is no word)
    if (word.contains(QLatin1Char(' '))) {
        m_resultLine = tr("Please arrange the letters to make a proper word.");
        emit resultLineChanged();
        return;
    }
    if (!m_wordList.IsInDictionary(word.toLower())) {
        //: The line below the rack after Check Word; %1 is the word in capitals.
        m_resultLine = tr("\"%1\" was not found in spellchecker.").arg(word.toUpper());
        emit resultLineChanged();
        return;
    }
    const qint16 score = WordRules::Score(static_cast<int>(word.size()), m_rack.isDoubled());
    //: The line below the rack after Check Word; %1 is the word, %n its points.
    m_resultLine =
        tr("\"%1\" was found in spellchecker & scores %n points.", nullptr, score).arg(word);
    emit resultLineChanged();
    if (m_context.NetworkRole == NetworkRole::SinglePlayer || m_myTurn) {
        m_playEnabled = true;
        emit wordButtonsChanged();
    }
    auto& box = m_rows[0].words;
    int i = box.FindComboItem(word);
    if (i == -1) {
        box.add(word);
        emit wordBoxChanged(0);
        i = box.FindComboItem(word);
    }
    // The header first: the panel's word and its player change together.
    showHeaderFor(0);
    emit wordBoxSelected(0, i);
    emit lookupRequested(word);
}

void GameModel::countLocalTurn() { countRowTurn(0); }

void GameModel::finishLocalTurn() {
    clearResultLine();
    countLocalTurn();
    m_checkEnabled = false;
    EnableWordButtons(false);
    HighlightDice();
}

void GameModel::PlayWord() {
    if (!m_playEnabled) return;
    // Closed before anything is sent: a click that follows at once must find every word
    // command disabled.
    m_checkEnabled = false;
    EnableWordButtons(false);
    const QString word = m_rack.GetArrangedWord();
    const qint16 score = WordRules::Score(static_cast<int>(word.size()), m_rack.isDoubled());
    m_rows[0].total = AddToTotal(m_rows[0].total, score);
    emit rowChanged(0);
    emit wordScored(0, word, score);
    m_rack.clearArrangingRow();
    for (int s = Rack::FirstArrangingSlot; s < Rack::SlotCount; ++s) emit rackChanged(s);
    if (m_context.NetworkRole != NetworkRole::SinglePlayer) {
        emit wordPlayed(word, score);
        EndTurn();
        return;
    }
    finishLocalTurn();
}

void GameModel::SkipWord() {
    if (!m_skipEnabled) return;
    if (m_context.NetworkRole != NetworkRole::SinglePlayer) {
        EndTurn();
        return;
    }
    finishLocalTurn();
}

void GameModel::EndTurn() {
    m_checkEnabled = false;
    EnableWordButtons(false);
    // Cleared before the send: a turn that comes straight back (the host alone, say) must
    // stay the local player's.
    m_myTurn = false;
    clearResultLine();
    emit turnPassed();
    countLocalTurn();
}
