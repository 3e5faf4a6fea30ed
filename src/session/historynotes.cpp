/*
 * Writes status lines about seats, turns and words by comparing what the session and model now
 * show with what was last told. Word flags link the handlers: onWord() sets them, and onLocalRow()
 * and onHolder() read and clear them when a turn ends. A word must therefore be reported before
 * the turn count or the holder changes, or the turn is noted as skipped.
 */
#include "historynotes.h"

#include "gamesession.h"

HistoryNotes::HistoryNotes(GameSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    GameModel& model = session.model();
    connect(&session, &GameSession::lobbyChanged, this, &HistoryNotes::onSeats);
    connect(&session, &GameSession::gameStarted, this, &HistoryNotes::onSeats);
    connect(&model, &GameModel::rowChanged, this, [this](int k) {
        if (k == 0) onLocalRow();
        else onSeats();
    });
    connect(&model, &GameModel::wordScored, this, &HistoryNotes::onWord);
    connect(&session, &GameSession::turnHolderChanged, this, &HistoryNotes::onHolder);
}

QString HistoryNotes::seatedName(int k) const {
    if (m_session.hasGameStarted()) return m_session.model().row(k).name;
    return m_session.lobby().slot(k).name;
}

// Falls back from the model's row to the lobby and then to the name last told, so a line can still
// name a player whose row and lobby slot are already empty.
QString HistoryNotes::nameOf(int k) const {
    if (k < 0 || k >= ScoreSheet::SeatCount) return {};
    const QString row = m_session.model().row(k).name;
    if (!row.isEmpty()) return row;
    const QString lobby = m_session.lobby().slot(k).name;
    return lobby.isEmpty() ? m_seated[static_cast<std::size_t>(k)] : lobby;
}

void HistoryNotes::note(const QString& text) { m_session.addStatusLine(text); }

void HistoryNotes::onSeats() {
    // The host's own lines say who connected, came back and left.
    if (m_session.context().networkRole != NetworkRole::Joining) return;
    for (int k = 1; k < ScoreSheet::SeatCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QString now = seatedName(k);
        if (now == m_seated[i]) continue;
        const QString before = m_seated[i];
        m_seated[i] = now;
        // One change can give two lines: if a seat goes from Ann to Bob between two calls, Ann's
        // leaving is told first, then Bob's arrival.
        if (!before.isEmpty()) note(tr("%1 has left the game!").arg(before));
        if (now.isEmpty()) continue;
        // m_everSeated keeps its name while the seat is empty, so the same name returning to the
        // same seat in a running game reads as coming back.
        if (m_session.hasGameStarted() && now == m_everSeated[i])
            note(tr("%1 has come back to the game.").arg(now));
        else if (k == 1)
            note(tr("%1 is hosting the game.").arg(now));  // slot 1 is always the host
        else
            note(tr("%1 has joined the game.").arg(now));
        m_everSeated[i] = now;
    }
}

void HistoryNotes::onLocalRow() {
    const int turns = m_session.model().row(0).turns;
    if (turns == m_localTurns) return;
    // Only a step of exactly one counts as a turn just played: 3 to 4 without a word is a skip,
    // while 0 to 5 is taken over silently.
    const bool oneTurn = turns == m_localTurns + 1;
    m_localTurns = turns;
    if (oneTurn && !m_localWord) note(tr("%1 skipped playing a word.").arg(nameOf(0)));
    m_localWord = false;
}

void HistoryNotes::onHolder(int slot) {
    const int before = m_holder;
    m_holder = slot;
    // The local player's turns are told by its own row (a single player holds every turn).
    if (before > 0 && !m_holderWord && !seatedName(before).isEmpty())
        note(tr("%1 skipped playing a word.").arg(nameOf(before)));
    m_holderWord = false;
    if (slot > 0) {
        note(tr("It is %1's turn.").arg(nameOf(slot)));
    } else if (slot == 0 && m_session.context().networkRole == NetworkRole::Host) {
        // A joining copy has the line from the host's "YourTurn" already.
        note(tr("It's your go!"));
    }
}

void HistoryNotes::onWord(int k, const QString& word, qint16 score) {
    if (k == 0) m_localWord = true;
    if (k == m_holder) m_holderWord = true;
    const QString name = nameOf(k);
    if (name.isEmpty()) return;
    note(score == 1 ? tr("%1 played %2 for 1 point.").arg(name, word)
                    : tr("%1 played %2 for %3 points.").arg(name, word, QString::number(score)));
}
