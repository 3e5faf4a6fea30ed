#pragma once

#include <QObject>
#include <QMessageBox>
#include <QPointer>

class QMenu;
class MainWindow;

// Game > Remove Player on the host: one entry for every remote player in the game (a player
// who stopped answering holds the game up). Choosing one asks first, in a box that does not
// hold the game; on Yes that player's seat is vacated as if its connection had dropped, and
// the player can come back by joining again.
class RemovePlayerMenu : public QObject {
    Q_OBJECT
public:
    // Adds the submenu to `gameMenu` of `window`.
    RemovePlayerMenu(MainWindow& window, QMenu* gameMenu);

    // The submenu (its actions name the players; disabled while there is nobody to remove).
    QMenu* menu() const { return m_menu; }
    // The confirmation box while it is open, else null.
    QMessageBox* confirmation() const { return m_box; }
    // Lists the remote players again (the lobby changed, or the menu is about to show).
    void refresh();

private:
    // Asks whether to remove `name` from lobby slot `slot`.
    void ask(int slot, const QString& name);

    MainWindow& m_window;
    QMenu* m_menu = nullptr;
    QPointer<QMessageBox> m_box;
};
