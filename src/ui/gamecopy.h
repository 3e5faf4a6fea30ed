#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "gamesession.h"
#include "setup/gamecontext.h"

class MainWindow;
class SetupDialog;
class SavedGamePlace;

// One running copy of the game: its session (context, model, lobby, network link) and the two
// windows showing it. The windows go first, the session last. A test process may hold several
// copies at once. "New Game" after a game that has ended replaces the session and both
// windows with new ones, in the same run.
class GameCopy : public QObject {
    Q_OBJECT
public:
    // A copy whose files (dictionary.dic, Settings.ini, Cache) live in `programDir`, or where
    // `paths` says when given.
    explicit GameCopy(const QString& programDir,
                      std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>(),
                      std::optional<GamePaths> paths = std::nullopt);
    ~GameCopy() override;

    // The program's start: the setup dialog loads, which loads the main window. Returns false
    // when the main window could not load.
    bool load();
    // Another game: the setup dialog of a new session comes up with the roster, the name and
    // the choices of the one before; the old session and windows are gone (its computer
    // players end). Returns false when the new main window could not load.
    bool newGame();

    GameSession& session() { return *m_session; }
    GameContext& context() { return m_session->context(); }
    MainWindow& main() { return *m_main; }
    SetupDialog& setup() { return *m_setup; }
    // Saved games of the present session and windows.
    SavedGamePlace& saved() { return *m_saved; }
    // Opens the saved game in `path` in place of any game begun (a new session and windows
    // then), or says in a box why it cannot; the file is never changed. False when refused.
    bool openSavedGame(const QString& path);

signals:
    // The leave procedure of the game has run: the program should end now.
    void programEnded();
    // newGame() has brought up the setup dialog of a new game.
    void newGameShown();

private:
    void build();
    void connectSetup();

    QString m_programDir;
    std::shared_ptr<RandomSource> m_random;
    std::optional<GamePaths> m_paths;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SetupDialog> m_setup;
    std::unique_ptr<SavedGamePlace> m_saved;
};
