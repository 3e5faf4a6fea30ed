/*
 * Adds the open and save entries to the main window's File menu and runs their file dialogs. One
 * function decides from the session's network role and the keeper whether each entry can be used;
 * it runs on the session changes connected here, when the menu opens and again when an entry is
 * triggered. Saving goes straight to the keeper, and a failure leaves as a signal. Opening only
 * passes on the chosen path, so whoever listens decides how that game is taken up.
 */
#include "savedgamemenu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>

#include "gamesession.h"
#include "netlink.h"
#include "savedgamekeeper.h"

SavedGameMenu::SavedGameMenu(QWidget& mainWindow, GameSession& session, SavedGameKeeper& keeper,
                             QObject* parent)
    : QObject(parent), m_window(mainWindow), m_session(session), m_keeper(keeper) {
    auto* file = mainWindow.findChild<QMenu*>(QStringLiteral("mnuFile"));
    auto* exit = mainWindow.findChild<QAction*>(QStringLiteral("mnuExit"));
    m_save = new QAction(tr("&Save Game As..."), &mainWindow);
    m_save->setObjectName(QStringLiteral("mnuSaveGameAs"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_open = new QAction(tr("&Open Game..."), &mainWindow);
    m_open->setObjectName(QStringLiteral("mnuOpenGame"));
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    if (file) {
        file->setToolTipsVisible(true);
        // Each insertion goes directly before Exit, so the order becomes Open, Save, separator,
        // Exit. With no Exit action found, Qt appends them at the end instead.
        file->insertAction(exit, m_open);
        file->insertAction(exit, m_save);
        file->insertSeparator(exit);
        // Catches a change in what can be kept that none of the session signals connected below
        // reports.
        connect(file, &QMenu::aboutToShow, this, &SavedGameMenu::refresh);
    }
    // The window holds the actions too, so their shortcuts work even when no File menu was found.
    mainWindow.addAction(m_save);
    mainWindow.addAction(m_open);
    connect(m_save, &QAction::triggered, this, &SavedGameMenu::askSavePath);
    connect(m_open, &QAction::triggered, this, &SavedGameMenu::askOpenPath);
    connect(&session, &GameSession::phaseChanged, this, &SavedGameMenu::refresh);
    connect(&session, &GameSession::lobbyChanged, this, &SavedGameMenu::refresh);
    connect(&session, &GameSession::gameStarted, this, &SavedGameMenu::refresh);
    connect(&session, &GameSession::turnHolderChanged, this, &SavedGameMenu::refresh);
    refresh();
}

QString SavedGameMenu::fileFilter() {
    //: The file dialog's choice of file type; keep "(*.glyphquest)".
    return tr("Saved Glyphquest games (*.glyphquest)");
}

void SavedGameMenu::refresh() {
    // A game against the computer is hosted on this computer only; any other host or joining
    // player is in a network game.
    const NetworkRole role = m_session.context().networkRole;
    // A host that listens on loopback only gives false here and may save and open; a joining
    // player gives true whatever the address.
    const bool network = role == NetworkRole::Joining ||
                         (role == NetworkRole::Host && !m_session.net().loopbackOnly());
    const QString why = tr("Network games cannot be saved.");
    m_open->setEnabled(!network);
    m_open->setToolTip(network ? why : tr("Opens a saved game in place of this one."));
    const bool keepable = m_keeper.keepable();
    m_save->setEnabled(!network && keepable);
    m_save->setToolTip(network    ? why
                       : keepable ? tr("Saves the game to a file, to go on with it later.")
                                  : tr("There is no game to save yet."));
}

void SavedGameMenu::askSavePath() {
    // The shortcut gets here without the menu having opened, so the state is worked out afresh
    // before it is relied on.
    refresh();
    if (!m_save->isEnabled()) return;
    auto* dialog = new QFileDialog(&m_window, tr("Save Game As"), QDir::homePath(), fileFilter());
    dialog->setObjectName(QStringLiteral("saveGameDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("glyphquest"));
    // open() returns at once and the dialog outlives this function, so it deletes itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With this object as the context, the connection ends with it, and the lambda cannot run on a
    // destroyed menu.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        QString error;
        if (!m_keeper.saveTo(path, &error)) emit saveFailed(path, error);
    });
    dialog->open();
}

void SavedGameMenu::askOpenPath() {
    refresh();
    if (!m_open->isEnabled()) return;
    auto* dialog = new QFileDialog(&m_window, tr("Open Game"), QDir::homePath(), fileFilter());
    dialog->setObjectName(QStringLiteral("openGameDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &SavedGameMenu::openRequested);
    dialog->open();
}
