#pragma once

#include <QObject>
#include <optional>

#include "setuplook.h"

class GameSession;
class MainWindow;
class SetupDialog;

// Hosting or joining a network game from the setup dialog: "Click to host a game" and "Click
// to join a hosted game" take the network role under the name in the name box; a join that
// fails puts the dialog back as it was before the click, and a box says why.
class NetworkGameStart : public QObject {
    Q_OBJECT
public:
    // Follows the mode panel of `dialog`; boxes open over the dialog.
    NetworkGameStart(SetupDialog& dialog, GameSession& session, MainWindow& main);

signals:
    // The local steps of hosting or joining have run: the session listens or connects.
    void hostRequested();
    void joinRequested();

private:
    void host();
    void join();
    void joinFailed(const QString& text);
    // Whether the name box holds a name a network game can use; otherwise a box says so.
    bool nameBoxHoldsAName();

    SetupDialog& m_dialog;
    GameSession& m_session;
    MainWindow& m_main;
    std::optional<SetupLook> m_lookBeforeJoin;
};
