/*
 * Puts one game together from a session, a main window, a setup dialog and a place for saved
 * games, and swaps the whole set for another game. build() makes them in dependency order, each
 * from those made before it, and the destructor takes them down in reverse. newGame() runs build()
 * again while the previous set is still alive, because the new dialog takes over choices from the
 * old one.
 */
#include "gamecopy.h"

#include "game/savedgame.h"
#include "mainwindow.h"
#include "modepanel.h"
#include "netlink.h"
#include "savedgamekeeper.h"
#include "savedgameplace.h"
#include "setupdialog.h"

GameCopy::GameCopy(const QString& programDir, std::shared_ptr<RandomSource> random,
                   std::optional<GamePaths> paths)
    : m_programDir(programDir), m_random(std::move(random)), m_paths(std::move(paths)) {
    build();
}

// The signal connections are made again on each call, since the objects are new; m_setup has to
// exist before connectSetup() and before its bots are handed to m_saved.
void GameCopy::build() {
    m_session = std::make_unique<GameSession>(m_programDir, m_random, m_paths);
    m_main = std::make_unique<MainWindow>(*m_session);
    m_setup = std::make_unique<SetupDialog>(m_session->context(), *m_main);
    connectSetup();
    m_saved = std::make_unique<SavedGamePlace>(*m_session, *m_main, *m_setup, m_setup->computerPanel().bots());
    connect(m_saved.get(), &SavedGamePlace::openRequested, this, &GameCopy::openSavedGame);
    connect(m_main.get(), &MainWindow::programEnded, this, &GameCopy::programEnded);
    // After the click that asked for it has finished: the window it came from goes.
    connect(m_main.get(), &MainWindow::newGameRequested, this, &GameCopy::newGame,
            Qt::QueuedConnection);
}

GameCopy::~GameCopy() {
    m_saved.reset();
    m_setup.reset();
    m_main.reset();
    m_session.reset();  // the network link first, then the model, the lobby and the context
}

bool GameCopy::load() { return m_setup->load(); }

bool GameCopy::newGame() {
    // Moving the members out leaves them null for build() to fill, while the old objects live on
    // as locals until the choices are copied.
    std::unique_ptr<SavedGamePlace> oldSaved = std::move(m_saved);
    std::unique_ptr<GameSession> oldSession = std::move(m_session);
    std::unique_ptr<MainWindow> oldMain = std::move(m_main);
    std::unique_ptr<SetupDialog> oldSetup = std::move(m_setup);
    oldMain->disconnect(this);
    oldMain->hide();
    oldSetup->hide();
    build();
    const bool loaded = m_setup->load();
    m_setup->keepChoicesOf(*oldSetup);
    oldSaved.reset();
    oldSetup.reset();  // its computer players end with it
    oldMain.reset();
    oldSession.reset();
    emit newGameShown();
    return loaded;
}

void GameCopy::connectSetup() {
    SetupDialog* setup = m_setup.get();
    GameSession* session = m_session.get();
    // A port that cannot be opened leaves "Click to host a game" usable for another try.
    MainWindow* main = m_main.get();
    QObject::connect(setup, &SetupDialog::hostRequested, session, [session, setup, main] {
        if (!session->setup().host()) {
            setup->modePanel().setHostButtonEnabled(true);
        } else if (const QString note = session->setup().hostingNote(); !note.isEmpty()) {
            setup->modePanel().showNote(note);
            // The panel gets the whole note, the history only the part before its first carriage
            // return.
            main->addHistory(note.section(QLatin1Char('\r'), 0, 0), StatusColour, true, false);
        }
    });
    QObject::connect(setup, &SetupDialog::joinRequested, session,
                     [session, setup] { session->setup().join(setup->modePanel().hostBoxText()); });
    QObject::connect(setup, &SetupDialog::joinModeSelected, &session->setup(),
                     &SessionSetup::stopListening);
}

bool GameCopy::openSavedGame(const QString& file) {
    const QString path = file;  // `file` may belong to the windows a new game replaces
    // The file is read before anything is replaced, so a refused file leaves the present game as
    // it was.
    const SavedGameRead read = readSavedGameFile(path);
    if (!read.game) {
        m_saved->showRefusal(path, read.reason);
        return false;
    }
    // newGame() replaces m_saved, so the two calls below reach the new object.
    if (m_saved->gameBegun()) newGame();
    m_saved->keeper().setTakenUpFrom(path);
    m_saved->takeUp(*read.game);
    return true;
}
