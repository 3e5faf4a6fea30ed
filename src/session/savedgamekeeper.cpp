/*
 * Collects the session's history lines as they are told and hands them to SavedGameAdapter
 * whenever the game is written. Saving on leaving happens at most once, while saveTo() may be
 * called at any time. Taking up a game first empties the collected history, because the restore
 * tells the saved lines again and they arrive here through addLine().
 */
#include "savedgamekeeper.h"

#include <QFile>
#include <QFileInfo>

#include "gamesession.h"
#include "savedgameadapter.h"

SavedGameKeeper::SavedGameKeeper(GameSession& session, QString continueFile, QObject* parent)
    : QObject(parent), m_session(session), m_continueFile(std::move(continueFile)) {
    connect(&session, &GameSession::historyLine, this,
            [this](const QString& text, ColourValue colour) { addLine(text, colour); });
    // Before anything else ends with the program.
    connect(&session, &GameSession::programEnded, this, &SavedGameKeeper::saveOnLeaving);
    connect(&session, &GameSession::gameOver, this, [this] {
        // Absolute paths are compared so that a relative and a full spelling of the same file
        // match. A game that was not taken up from a file leaves the Continue file alone.
        if (!m_takenUpFrom.isEmpty() &&
            QFileInfo(m_takenUpFrom).absoluteFilePath() == QFileInfo(m_continueFile).absoluteFilePath())
            QFile::remove(m_continueFile);
    });
}

bool SavedGameKeeper::keepable() const { return SavedGameAdapter::keepable(m_session, m_bots); }

bool SavedGameKeeper::saveTo(const QString& path, QString* error) {
    return writeSavedGameFile(path, SavedGameAdapter::capture(m_session, m_bots, m_hints, m_history), error);
}

void SavedGameKeeper::takeUp(const SavedGame& game) {
    m_history.clear();
    SavedGameAdapter::restore(m_session, game, m_hints);
}

bool SavedGameKeeper::takeUpComputerGame(const SavedGame& game, BotProcesses& bots,
                                         QString* error) {
    m_history.clear();
    m_bots = &bots;
    return SavedGameAdapter::restoreComputerGame(m_session, bots, game, error, m_hints);
}

void SavedGameKeeper::saveOnLeaving() {
    if (m_saved || m_continueFile.isEmpty() || !keepable()) return;
    // Set before writing, so a second call does nothing even if this save fails.
    m_saved = true;
    QString error;
    if (!saveTo(m_continueFile, &error)) emit leavingSaveFailed(error);
}

void SavedGameKeeper::addLine(const QString& text, ColourValue colour) {
    m_history.append({text, colour});
    if (m_history.size() > 2 * SavedGame::HistoryLines)
        m_history.remove(0, m_history.size() - SavedGame::HistoryLines);
}
