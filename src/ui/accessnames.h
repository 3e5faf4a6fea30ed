#pragma once

#include <QObject>

class MainWindow;
class MainWindowView;

// Keeps an accessible name on every control of the main window, so that a screen reader can
// follow a turn: squares by index and caption (and whether the counter may go there), dice by
// face and state, rack slots by content, word boxes by player, and the fixed controls by role.
class AccessNames : public QObject {
    Q_OBJECT
public:
    AccessNames(MainWindow& window, const MainWindowView& view);

private:
    void nameSquare(int i);
    void nameDice();
    void nameRackSlot(int i);
    void nameRow(int k);

    MainWindow& m_window;
    const MainWindowView& m_view;
};
