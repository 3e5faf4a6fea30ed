/*
 * Creates the standings and best games windows on first use, as children of the main window, and
 * fills them each time they are shown. Standings come from the turn tracker; best games come from
 * the file on request, or from the feed when it offers a result. Both the feed and the standings
 * take hint counts from the same HintGiver.
 */
#include "resultwindows.h"

#include <QTimer>

#include "bestgamesfeed.h"
#include "bestgameswindow.h"
#include "hintgiver.h"
#include "mainwindow.h"
#include "setup/bestgamesfile.h"
#include "standingswindow.h"

ResultWindows::ResultWindows(MainWindow& window, HintGiver& hints)
    : QObject(&window), m_window(window), m_hints(hints) {
    m_bestGamesFeed = new BestGamesFeed(
        window.session(), [this](int seat) { return m_hints.used(seat); }, this);
    connect(m_bestGamesFeed, &BestGamesFeed::offered, this,
            [this](const BestGames& games, const PlayTo& goal, int row, const QString& problem) {
                // Once the final standings are up: the new entry comes up in front of them.
                QTimer::singleShot(0, this, [this, games, goal, row, problem] {
                    // This runs from the event loop after the signal has returned, so it works on
                    // captured copies of the arguments.
                    BestGamesWindow& best = bestGames();
                    best.showGames(games, goal, row, problem);
                    best.show();
                    best.raise();
                    best.activateWindow();
                });
            });
}

// The connections are made only at creation; repeating them on a later call would make one click
// act twice.
StandingsWindow& ResultWindows::standings() {
    if (!m_standings) {
        m_standings = new StandingsWindow(&m_window);
        connect(m_standings, &StandingsWindow::newGameRequested, &m_window,
                &MainWindow::newGameRequested);
        connect(m_standings, &StandingsWindow::exitRequested, &m_window, &MainWindow::closeGame);
    }
    return *m_standings;
}

void ResultWindows::showStandings() {
    const TurnTracker& turns = m_window.session().turns();
    StandingsWindow& window = standings();
    QList<StandingsRow> rows = turns.standings();
    // The tracker's rows get their hint counts here, looked up by seat, before the window sees
    // them.
    for (StandingsRow& row : rows) row.score.hints = m_hints.used(row.score.seat);
    window.showStandings(rows, turns.roundsPlayed(), turns.over());
    window.show();
    window.raise();
    window.activateWindow();
}

void ResultWindows::refreshStandings() {
    // A window that was never created or is hidden stays that way, so a passing turn does not open
    // it.
    if (m_standings && m_standings->isVisible()) showStandings();
}

BestGamesWindow& ResultWindows::bestGames() {
    if (!m_bestGamesWindow) m_bestGamesWindow = new BestGamesWindow(&m_window);
    return *m_bestGamesWindow;
}

void ResultWindows::showBestGames() {
    const BestGamesRead read = readBestGames(m_window.context().bestGamesPath());
    BestGamesWindow& window = bestGames();
    // No game has just been entered on this path, so -1 goes where the feed gives a row.
    window.showGames(read.games, m_window.session().turns().playTo(), -1, read.problem);
    window.show();
    window.raise();
    window.activateWindow();
}
