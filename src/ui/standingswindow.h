#pragma once

#include <QDialog>
#include <QList>

#include "game/standings.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The standings of a game: rank, name, total, turns, words played, average, best word and
// hints for every seat. While the game runs it shows the game so far with "Close"; once the game is
// over it offers "New Game" and "Exit". Not modal.
class StandingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StandingsWindow(QWidget* parent = nullptr);

    // Shows `rows` (best first) as the game so far, or as the final standings when `over`;
    // `rounds` whole rounds have been played.
    void showStandings(const QList<StandingsRow>& rows, int rounds, bool over);

    // The window's controls, for the window that shows it and for tests.
    QTableWidget* table() const { return m_table; }
    QPushButton* newGameButton() const { return m_newGame; }
    QPushButton* exitButton() const { return m_exit; }
    QPushButton* closeButton() const { return m_close; }

signals:
    // "New Game": back to the setup dialog.
    void newGameRequested();
    // "Exit": the program ends.
    void exitRequested();

private:
    QLabel* m_heading;
    QTableWidget* m_table;
    QPushButton* m_newGame;
    QPushButton* m_exit;
    QPushButton* m_close;
};
