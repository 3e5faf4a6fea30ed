#pragma once

#include <QObject>
#include <QString>
#include <memory>

class BotProcesses;
class ContinueGame;
class GameSession;
class SavedGameKeeper;
class SavedGameMenu;
class MainWindow;
class QWidget;
struct SavedGame;

// Saved games for one session and its two windows: the game kept on leaving, Continue Game
// in the setup dialog, and File > Save Game As... and Open Game... in the main window.
class SavedGamePlace : public QObject {
    Q_OBJECT
public:
    // Over `session`, its main window, its setup dialog and the computer players it starts,
    // all of which outlive it.
    SavedGamePlace(GameSession& session, MainWindow& main, QWidget& setup, BotProcesses& bots,
                   QObject* parent = nullptr);
    ~SavedGamePlace() override;

    SavedGameKeeper& keeper() { return *m_keeper; }
    ContinueGame& continueGame() { return *m_continue; }
    SavedGameMenu& menu() { return *m_menu; }
    // Whether the session has begun a game of any kind (a saved game then needs a new one).
    bool gameBegun() const;
    // Takes up `game` in the session: the setup dialog goes and the main window shows it (a
    // game against the computer once it hosts again; a box says why when it cannot).
    void takeUp(const SavedGame& game);
    // Tells the player why `path` could not be opened, over whichever window is shown.
    void showRefusal(const QString& path, const QString& reason);

signals:
    // The player asked to open the saved game in `path`.
    void openRequested(const QString& path);

private:
    GameSession& m_session;
    MainWindow& m_main;
    QWidget& m_setup;
    BotProcesses& m_bots;
    std::unique_ptr<SavedGameKeeper> m_keeper;
    std::unique_ptr<ContinueGame> m_continue;
    std::unique_ptr<SavedGameMenu> m_menu;
};
