/*
 * Fills the main window's menu bar and connects each item to the object that carries it out: the
 * window, the hint display, the result windows or the help functions. Items that depend on the
 * state of play start disabled and are enabled by signals from the session and the hint giver. The
 * trace item is only created here; its behaviour is attached later by whoever takes traceAction().
 */
#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "fonts.h"
#include "helpwindows.h"
#include "hintdisplay.h"
#include "hintgiver.h"
#include "layout.h"
#include "mainwindow.h"
#include "removeplayer.h"
#include "resultwindows.h"

MainMenus::MainMenus(MainWindow& window, HintDisplay& hints, ResultWindows& results)
    : QObject(&window) {
    QMenuBar* bar = window.menuBar();
    // At scale 1 the bar keeps its own font; otherwise the text has to follow the one factor that
    // sizes the rest of the window.
    if (layout::scale() != 1.0) bar->setFont(fonts::scaled(bar->font()));
    // addMenu() appends, so the order of these calls is the order of the menus on the bar.
    buildFile(window);
    buildGame(window, hints, results);
    buildViewAndHelp(window);
}

void MainMenus::buildFile(MainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Goes to closeGame() and not to close(), so leaving the game comes first and the end of the
    // program follows from the session's programEnded signal.
    connect(exit, &QAction::triggered, &window, &MainWindow::closeGame);
}

void MainMenus::buildGame(MainWindow& window, HintDisplay& hints, ResultWindows& results) {
    QMenu* game = window.menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    // Once a game is over, as the standings' New Game does (also when they were closed).
    QAction* newGame = game->addAction(tr("&New Game"));
    newGame->setObjectName(QStringLiteral("mnuNewGame"));
    newGame->setEnabled(false);
    connect(newGame, &QAction::triggered, &window, &MainWindow::newGameRequested);
    // The action is also the context object, so the connection ends with it and the lambda cannot
    // run on a deleted action.
    connect(&window.session(), &GameSession::gameOver, newGame,
            [newGame] { newGame->setEnabled(true); });
    QAction* standings = game->addAction(tr("&Standings"));
    standings->setObjectName(QStringLiteral("mnuStandings"));
    connect(standings, &QAction::triggered, &results, &ResultWindows::showStandings);

    QAction* hint = game->addAction(tr("&Hint"));
    hint->setObjectName(QStringLiteral("mnuHint"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    hint->setEnabled(false);
    connect(hint, &QAction::triggered, &hints, &HintDisplay::giveHint);
    // The signal's argument is passed straight to setEnabled(), so the item, and Ctrl+H with it,
    // works only while the giver reports a hint as available.
    connect(&hints.giver(), &HintGiver::availabilityChanged, hint, &QAction::setEnabled);

    QAction* bestGames = game->addAction(tr("&Best Games"));
    bestGames->setObjectName(QStringLiteral("mnuBestGames"));
    connect(bestGames, &QAction::triggered, &results, &ResultWindows::showBestGames);
    // removePlayerMenu() dereferences this pointer, so it must be set before the constructor
    // returns.
    m_removePlayer = new RemovePlayerMenu(window, game);
}

void MainMenus::buildViewAndHelp(MainWindow& window) {
    QMenu* view = window.menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // Left unconnected: MainWindow::buildTableAids() hands this action to its TraceToggle, so the
    // menus have to exist before that runs.
    m_traceAction = view->addAction(tr("Show message &trace"));
    m_traceAction->setObjectName(QStringLiteral("mnuShowTrace"));
    QMenu* help = window.menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(tr("&Contents"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, &window,
            [&window] { helpwindows::showContents(&window); });
    connect(help->addAction(tr("&About")), &QAction::triggered, &window,
            [&window] { helpwindows::showAbout(&window); });
}
