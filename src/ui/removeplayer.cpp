/*
 * Keeps a submenu of the remote players registered with the host and removes one after a
 * confirmation. The entries are rebuilt from the host session and the lobby when the lobby changes
 * and before either menu shows. Choosing an entry opens a box that does not block, so its answer
 * is checked against the current state before the player is removed.
 */
#include "removeplayer.h"

#include <QMenu>
#include <QMessageBox>

#include "hostsession.h"
#include "mainwindow.h"
#include "netlink.h"

RemovePlayerMenu::RemovePlayerMenu(MainWindow& window, QMenu* gameMenu)
    : QObject(&window), m_window(window) {
    m_menu = gameMenu->addMenu(tr("&Remove Player"));
    m_menu->setObjectName(QStringLiteral("mnuRemovePlayer"));
    connect(gameMenu, &QMenu::aboutToShow, this, &RemovePlayerMenu::refresh);
    connect(m_menu, &QMenu::aboutToShow, this, &RemovePlayerMenu::refresh);
    connect(&window.session(), &GameSession::lobbyChanged, this, &RemovePlayerMenu::refresh);
    refresh();
}

void RemovePlayerMenu::refresh() {
    m_menu->clear();
    const HostSession* host = m_window.net().hostSession();
    // Without a host session the loop never runs, which leaves the menu empty and disabled.
    for (int slot = 1; host && slot <= HostSession::MaxSockets; ++slot) {
        if (!host->isRegistered(slot)) continue;
        const QString name = m_window.session().lobby().slot(slot).name;
        QAction* action = m_menu->addAction(name);
        action->setObjectName(QStringLiteral("mnuRemovePlayer_%1").arg(slot));
        // Slot and name are captured by value because the next refresh clears these actions.
        connect(action, &QAction::triggered, this, [this, slot, name] { ask(slot, name); });
    }
    m_menu->setEnabled(!m_menu->isEmpty());
}

void RemovePlayerMenu::ask(int slot, const QString& name) {
    // m_box is a QPointer and the box deletes itself on closing, so it turns null again and the
    // next question can open.
    if (m_box) return;  // one question at a time
    m_box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Glyphquest"),
        tr("Remove %1 from the game? Their seat is freed as if their connection had "
           "dropped, and they can come back by joining again.")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, &m_window);
    m_box->setObjectName(QStringLiteral("boxRemovePlayer"));
    // A name containing markup is shown as typed.
    m_box->setTextFormat(Qt::PlainText);
    m_box->setDefaultButton(QMessageBox::No);
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_box, &QMessageBox::finished, this, [this, slot, name](int result) {
        if (result != QMessageBox::Yes) return;
        // The player may have left meanwhile and another taken the seat.
        const HostSession* host = m_window.net().hostSession();
        if (host && host->isRegistered(slot) &&
            m_window.session().lobby().slot(slot).name == name)
            m_window.net().removePlayer(slot);
    });
    m_box->open();
}
