#pragma once

#include <QObject>

class HintDisplay;
class MainWindow;
class QAction;
class RemovePlayerMenu;
class ResultWindows;

// The main window's menu bar: File (Exit), Game (New Game, Standings, Hint, Best Games,
// Remove Player), View (the message trace) and Help (Contents, About), and when their items
// are enabled.
class MainMenus : public QObject {
    Q_OBJECT
public:
    // Builds the menus on `window`'s menu bar; `hints` and `results` must outlive them.
    MainMenus(MainWindow& window, HintDisplay& hints, ResultWindows& results);

    // View > "Show message trace" (checkable by whoever owns the trace).
    QAction* traceAction() const { return m_traceAction; }
    // Game > Remove Player (on the host).
    RemovePlayerMenu& removePlayerMenu() { return *m_removePlayer; }

private:
    void buildFile(MainWindow& window);
    void buildGame(MainWindow& window, HintDisplay& hints, ResultWindows& results);
    void buildViewAndHelp(MainWindow& window);

    QAction* m_traceAction = nullptr;
    RemovePlayerMenu* m_removePlayer = nullptr;
};
