#pragma once

#include <QObject>

class BestGamesFeed;
class BestGamesWindow;
class HintGiver;
class MainWindow;
class StandingsWindow;

// The main window's tables of results: the standings (at the end of a game, kept up to date
// while shown, and from Game > Standings) and the best games (from Game > Best Games, and
// after a game that enters the table).
class ResultWindows : public QObject {
    Q_OBJECT
public:
    // The result windows of `window`, counting the hints of `hints`; both must outlive them.
    ResultWindows(MainWindow& window, HintGiver& hints);

    // Game > Standings: the standings window for the game so far (or the final standings).
    void showStandings();
    // Shows the standings again when they are open (the turn has moved on).
    void refreshStandings();
    // The standings window (created on first use).
    StandingsWindow& standings();
    // Game > Best Games: the table of best games as the file holds it.
    void showBestGames();
    // The best games window (created on first use).
    BestGamesWindow& bestGames();

private:
    MainWindow& m_window;
    HintGiver& m_hints;
    StandingsWindow* m_standings = nullptr;
    BestGamesFeed* m_bestGamesFeed = nullptr;
    BestGamesWindow* m_bestGamesWindow = nullptr;
};
