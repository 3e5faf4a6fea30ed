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
    if (result == Rack::DropResult::Moved) {
        emit rackChanged(from);
        emit rackChanged(to);
    }
    m_playEnabled = false;
    emit wordButtonsChanged();
    return result == Rack::DropResult::Moved;
}

// ---------------------------------------------------------------- words

bool GameModel::canCheckWord() const {
    return checkEnabled() && !m_state.rack.GetArrangedWord().isEmpty();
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
    using Result = GameRules::WordCheck::Result;
    const GameRules::WordCheck check = GameRules::CheckWord(m_state, m_wordList);
    switch (check.result) {
        case Result::Nothing: return;  // nothing to check (a token alone is no word)
        case Result::Gap:
            m_resultLine = tr("Please arrange the letters to make a proper word.");
            emit resultLineChanged();
            return;
        case Result::NotFound:
            //: The line below the rack after Check Word; %1 is the word in capitals.
            m_resultLine = tr("\"%1\" was not found in spellchecker.").arg(check.word.toUpper());
            emit resultLineChanged();
            return;
        case Result::Found: break;
    }
    const QString& word = check.word;
    //: The line below the rack after Check Word; %1 is the word, %n its points.
    m_resultLine =
        tr("\"%1\" was found in spellchecker & scores %n points.", nullptr, check.score).arg(word);
    emit resultLineChanged();
    if (!network() || MyTurn()) {
        m_playEnabled = true;
        emit wordButtonsChanged();
    }
    auto& box = m_state.rows[0].words;
    int i = box.FindComboItem(word);
    if (i == -1) {
        box.add(word);
        syncRow(0);
        emit wordBoxChanged(0);
        i = box.FindComboItem(word);
    }
    // The header first: the panel's word and its player change together.
    showHeaderFor(0);
    emit wordBoxSelected(0, i);
    emit lookupRequested(word);
}

void GameModel::PlayWord() {
    if (!m_playEnabled) return;
    // Closed before anything is sent: a click that follows at once must find every word
    // command disabled.
    m_playEnabled = false;
    const Shown before = shown();
    present(before, GameRules::PlayWord(m_state, network()), Origin::Local);
}

void GameModel::SkipWord() {
    if (!skipEnabled()) return;
    EndTurn();
}

void GameModel::EndTurn() {
    m_playEnabled = false;
    const Shown before = shown();
    present(before, GameRules::EndLocalTurn(m_state, network()), Origin::Local);
}
