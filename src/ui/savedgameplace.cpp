/*
 * Ties the saved game parts of one session together and turns their results into windows and
 * messages. The keeper and the Continue Game control share one file path, and the menu works
 * through the same keeper. Requests to open from either place leave through one signal; the game
 * then comes back in through takeUp(), or a reason through showRefusal().
 */
#include "savedgameplace.h"

#include <QDir>
#include <cstdio>

#include "continuegame.h"
#include "mainwindow.h"
#include "game/savedgame.h"
#include "gamesession.h"
#include "savedgamekeeper.h"
#include "savedgamemenu.h"

SavedGamePlace::SavedGamePlace(GameSession& session, MainWindow& main, QWidget& setup,
                               BotProcesses& bots, QObject* parent)
    : QObject(parent), m_session(session), m_main(main), m_setup(setup), m_bots(bots) {
    const QString file = session.context().files().continueFile();
    m_keeper = std::make_unique<SavedGameKeeper>(session, file);
    m_keeper->setComputerPlayers(&bots);
    m_keeper->setHints(&main.hints());
    m_continue = std::make_unique<ContinueGame>(setup, file);
    m_menu = std::make_unique<SavedGameMenu>(main, session, *m_keeper);
    connect(m_continue.get(), &ContinueGame::continueRequested, this,
            &SavedGamePlace::openRequested);
    // After the file dialog has closed: opening may replace the windows it came from.
    connect(m_menu.get(), &SavedGameMenu::openRequested, this, &SavedGamePlace::openRequested,
            Qt::QueuedConnection);
    connect(m_menu.get(), &SavedGameMenu::saveFailed, this,
            [this](const QString& path, const QString& text) {
                //: %1 is a file, %2 the reason.
                m_main.showMessageBox(tr("The game cannot be saved to %1.\n%2")
                                          .arg(QDir::toNativeSeparators(path), text));
            });
    // The program is ending: no window is left to tell.
    connect(m_keeper.get(), &SavedGameKeeper::leavingSaveFailed, this, [](const QString& text) {
        std::fprintf(stderr, "glyphquest: %s\n",
                     qPrintable(tr("The game could not be saved: %1").arg(text)));
    });
}

// Defined here because the header only forward-declares the types its unique_ptr members hold.
// Members are destroyed in reverse order, so the menu goes before the keeper it refers to.
SavedGamePlace::~SavedGamePlace() = default;

// One sign is enough: a hidden setup dialog, a started game, a network role already taken, or a
// visible first counter.
bool SavedGamePlace::gameBegun() const {
    return m_setup.isHidden() || m_session.hasGameStarted() ||
           m_session.context().networkRole != NetworkRole::SinglePlayer ||
           m_session.model().counter(0).visible;
}

void SavedGamePlace::takeUp(const SavedGame& game) {
    if (game.kind == SavedGame::Kind::Computer) {
        QString error;
        // On failure both windows stay as they are, so the player is still in the setup dialog; an
        // empty error text means no box is shown.
        if (!m_keeper->takeUpComputerGame(game, m_bots, &error)) {
            if (!error.isEmpty()) m_main.showMessageBox(error, {}, &m_setup);
            return;
        }
    } else {
        m_keeper->takeUp(game);
    }
    // Shown before the dialog is hidden, so there is no moment with neither window on the screen.
    m_main.show();
    m_setup.hide();
}

void SavedGamePlace::showRefusal(const QString& path, const QString& reason) {
    //: %1 is a file, %2 the reason (a whole sentence).
    const QString text = tr("The saved game %1 cannot be opened.\n%2")
                             .arg(QDir::toNativeSeparators(path), reason);
    m_main.showMessageBox(text, {}, m_setup.isVisible() ? &m_setup : nullptr);
}
