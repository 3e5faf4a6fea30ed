// The network reaching the game session: NetGameHooks, each happening applied through the
// model's rules as the local player's own are.
#include <utility>

#include "gamesession.h"
#include "hostleft.h"
#include "sessionsetup.h"

// ---------------------------------------------------------------- NetGameHooks

void GameSession::addHistory(const QString& text, ColourValue colour, bool bold, bool italic) {
    emit historyLine(text, colour, bold, italic);
}

void GameSession::addChatLine(const QString& name, const QString& text, ColourValue colour) {
    emit historyLine(name + QStringLiteral(": ") + text, colour, true, false, name.size());
}

void GameSession::requestLookup(const QString& word) { emit lookupRequested(word); }

void GameSession::playerMoved(int seat, qint16 square) {
    m_model.placeCounter(seat, square);
}

void GameSession::wordPlayed(int seat, const QString& word, qint16 score) {
    requestLookup(word);
    m_model.wordPlayedBy(seat, word, score);
}

void GameSession::turnFinished(int seat) { m_model.countRowTurn(seat); }

void GameSession::turnTo(int seat) {
    if (seat != 0) {
        m_model.turnTo(seat);
        if (m_gameStarted || m_context.networkRole != NetworkRole::Joining) m_turns->told(seat);
        return;
    }
    // A joining player whose counter is not on the board yet places it first.
    m_model.beginLocalTurn(m_context.networkRole == NetworkRole::Joining);
    emit turnOffered();
    m_localTurn->notePhase();
    // A turn handed to a joining player before the start is its turn once the game starts.
    if (m_gameStarted || m_context.networkRole != NetworkRole::Joining) m_turns->told(0);
}

void GameSession::playerCame(int seat, const QString& name, bool comingBack) {
    m_model.playerCame(seat, name, comingBack);
    if (!comingBack && m_gameStarted) m_turns->seatTaken(seat, name);
}

void GameSession::playerLeft(int seat) { m_model.clearRowName(seat); }

void GameSession::hideSetupDialog() {
    m_gameStarted = true;
    emit setupDialogHidden();
    emit gameStarted();
    if (m_model.myTurn()) m_turns->told(0);  // "YourTurn" came before the start
}

void GameSession::showLobby() { emit lobbyChanged(); }

void GameSession::setJoinEnabled(bool enabled) { emit m_setup->joinEnabled(enabled); }

void GameSession::reportJoinFailure(const QString& text) { m_setup->noteJoinFailed(text); }

void GameSession::setStartEnabled(bool enabled) { emit m_setup->startEnabled(enabled); }

void GameSession::showMessageBox(const QString& text, BoxClosed closed) {
    emit messageBox(text, closed);
    if (!closed.held()) closed();
}

void GameSession::showReceiveError(const QString& step, const QString& description,
                                   const QString& raw, BoxClosed closed) {
    emit receiveError(step, description, raw, closed);
    if (!closed.held()) closed();
}

void GameSession::showHostLeft(const QString& hostName, BoxClosed closed) {
    const QList<StandingsRow> rows = m_gameStarted ? m_turns->standings() : QList<StandingsRow>{};
    showMessageBox(hostLeftText(hostName, rows, m_turns->roundsPlayed()), std::move(closed));
}

void GameSession::endProgram() { leave(); }
