#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "gamemodel.h"

class QFrame;
class MainWindow;
class MainWindowView;

// Shows whose turn it is and who is who on the main window: the row of the player whose turn
// it is has a frame and a bold name, the title says "Your turn" during the local player's turn
// (and the window asks for attention), and every counter and row disc carries its player's
// initial, its colour's name as tooltip and accessible name.
class TurnMarks : public QObject {
    Q_OBJECT
public:
    TurnMarks(MainWindow& window, const MainWindowView& view);

    // The frame drawn around row `slot` (shown while that player holds the turn).
    QFrame* rowFrame(int slot) const { return m_frames[static_cast<std::size_t>(slot)]; }

private:
    void showHolder(int slot);
    void showFaces();

    MainWindow& m_window;
    const MainWindowView& m_view;
    std::array<QFrame*, GameModel::PlayerCount> m_frames{};
    int m_holder = -1;
    // The last name each counter had: a player who left leaves its counter with its initial.
    std::array<QString, GameModel::PlayerCount> m_counterNames;
};
