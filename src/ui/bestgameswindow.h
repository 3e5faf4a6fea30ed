#pragma once

#include <QDialog>

#include "game/bestgames.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The best games: for the "Play to" choice picked, rank, name, total, the choice played to,
// best word, hints and date of the ten best finished games; the best word ever and who played
// it above them; a game just entered marked. Numbers and dates in the language's own way. Says
// so when the table cannot be read or saved. Not modal.
class BestGamesWindow : public QDialog {
    Q_OBJECT
public:
    explicit BestGamesWindow(QWidget* parent = nullptr);

    // Shows `games` at the table of `goal` (the first table when `goal` has none); row
    // `marked` of that table is the game just entered (-1: none); `problem` is told above the
    // table when not empty.
    void showGames(const BestGames& games, const PlayTo& goal, int marked = -1,
                   const QString& problem = {});

    // The window's controls, for tests.
    QTableWidget* table() const { return m_table; }
    QComboBox* goalBox() const { return m_goals; }
    QLabel* bestWordLabel() const { return m_bestWord; }
    QLabel* problemLabel() const { return m_problem; }
    QPushButton* closeButton() const { return m_close; }
    // The row shown as the game just entered, or -1.
    int markedRow() const;

private:
    void showTable();

    BestGames m_games;
    PlayTo m_markedGoal;
    int m_marked = -1;
    QLabel* m_bestWord;
    QLabel* m_goalCaption;
    QComboBox* m_goals;
    QLabel* m_problem;
    QTableWidget* m_table;
    QPushButton* m_close;
};
