// The main window's aids at the table: turn marks and initials, the keyboard, accessible
// names, the message trace toggle, the standings and the focus order.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "accessnames.h"
#include "dictionaryview.h"
#include "hintgiver.h"
#include "historyview.h"
#include "keyboardplay.h"
#include "mainwindow.h"
#include "standingswindow.h"
#include "tracetoggle.h"
#include "turnmarks.h"

void MainWindow::buildTableAids() {
    m_turnMarks = new TurnMarks(*this, m_view);
    m_accessNames = new AccessNames(*this, m_view);
    m_keyboard = new KeyboardPlay(*this, m_view);
    m_trace = new TraceToggle(m_view.traceAction, m_view.history, m_context.settingsPath(), this);

    // The focus follows the window from its top left: the board (dice and rack with it), the
    // other players' word boxes, the word buttons, the dictionary, then the chat.
    QList<QWidget*> order{m_keyboard->board(), m_view.wordBoxes[1], m_view.wordBoxes[2],
                          m_view.wordBoxes[3], m_view.checkButton,  m_view.playButton,
                          m_view.skipButton,   m_view.wordBoxes[0], m_view.dictionary,
                          m_view.history,      m_view.chatEntry,    m_view.sendButton};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(&m_session, &GameSession::gameOver, this, &MainWindow::showStandings);
    connect(&m_session, &GameSession::turnHolderChanged, this, [this] {
        if (m_standings && m_standings->isVisible()) showStandings();
    });
}

StandingsWindow& MainWindow::standings() {
    if (!m_standings) {
        m_standings = new StandingsWindow(this);
        connect(m_standings, &StandingsWindow::newGameRequested, this,
                &MainWindow::newGameRequested);
        connect(m_standings, &StandingsWindow::exitRequested, this, &MainWindow::closeGame);
    }
    return *m_standings;
}

void MainWindow::showStandings() {
    const TurnTracker& turns = m_session.turns();
    StandingsWindow& window = standings();
    QList<StandingsRow> rows = turns.standings();
    for (StandingsRow& row : rows) row.score.hints = m_hints->used(row.score.seat);
    window.showStandings(rows, turns.roundsPlayed(), turns.over());
    window.show();
    window.raise();
    window.activateWindow();
}
