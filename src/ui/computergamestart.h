#pragma once

#include <QObject>
#include <optional>

#include "setuplook.h"

class GameSession;
class MainWindow;
class SetupDialog;

// "Play against the computer" in the setup dialog: the dialog turns into a host on this
// computer only, the chosen computer players are started, and the game starts once all of
// them are in the lobby. When it cannot begin, the dialog goes back to how it was and a box
// says why.
class ComputerGameStart : public QObject {
    Q_OBJECT
public:
    // Follows the computer panel of `dialog`; boxes open over the dialog.
    ComputerGameStart(SetupDialog& dialog, GameSession& session, MainWindow& main);

    // Starts a game against the computer (nothing once a network role is taken or a game has
    // begun; a box when glyphbot is missing).
    void start();

private:
    void allJoined();
    void failed(const QString& text);

    SetupDialog& m_dialog;
    GameSession& m_session;
    MainWindow& m_main;
    std::optional<SetupLook> m_lookBefore;
};
