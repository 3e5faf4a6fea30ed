#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "botprocesses.h"
#include "colourclash.h"
#include "computerchoices.h"
#include "computerpanel.h"
#include "game/playto.h"
#include "gamesession.h"
#include "lobbypanel.h"
#include "modepanel.h"
#include "rosterpanel.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "setup/roster.h"
#include "setuplook.h"

class CentredOver;
class ComputerGameStart;
class MainWindow;
class NetworkGameStart;
class QPushButton;

// The setup dialog "Game Setup": the player's name and counter colour, the roster of
// remembered names, the choice of a single-player or network game, and the network lobby.
// It lives for the whole run; once a game starts it is hidden for good. It shows the lobby of
// the main window's session and follows that session's lobby and buttons.
class SetupDialog : public QWidget {
    Q_OBJECT
public:
    // Layout sizes and place (units): the client area's width; its height as the dialog opens,
    // which shows the whole lobby frame with Start Game (its bottom and a margin); the outer
    // height Multiplayer Game gives the window; the client area's top left on the screen.
    // The computer players' frame stands right of the name and mode frames.
    static constexpr int ClientWidth = ComputerPanel::FrameLeft + ComputerPanel::FrameWidth + 120;
    static constexpr int ClientHeight = 7320 + 2295 + 120;
    static constexpr int MultiplayerOuterHeight = 10215;
    static constexpr int LayoutLeft = 8745;
    static constexpr int LayoutTop = 810;

    // The dialog belongs to `main` and stays above it (a window of its own, transient for
    // `main`); `parent` overrides that owner when given.
    SetupDialog(GameContext& context, MainWindow& main, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // The dialog's load: fills the roster from Settings.ini, loads and shows the main window,
    // shows and raises itself, shows the local address and sets the chat colour. Returns
    // false when the main window's load fails.
    bool load();

    // The four lobby slots (the session's); call showLobby() after changing them.
    Lobby& lobby() { return m_lobby; }
    const Lobby& lobby() const { return m_lobby; }
    // Shows every lobby slot's name, counter picture and ready tick.
    void showLobby();
    // Slot `slot` takes counter colour `colour` and shows it; false (nothing changes) when the
    // colour is outside 1..6.
    bool setLobbyCounter(int slot, int colour);
    // Slot 0 takes the local colour and the name box text; the game-mode buttons are disabled.
    void showMyLobbyEntry();
    // Copies lobby slots 0..3 into the main window's player rows; on the host then runs the
    // host's own start steps (the session's hostStartingGame).
    void startMultiPlayerGame();
    // Hides the dialog for good (a game has started).
    void hideForGood();

    // false disables Start Game; true enables it only while this copy hosts, listening, with
    // at least one other player in the lobby.
    void setStartButtonEnabled(bool enabled);

    // The dialog's panels: name and roster, joining or hosting, the lobby, computer players.
    RosterPanel& rosterPanel() { return *m_rosterPanel; }
    ModePanel& modePanel() { return *m_modePanel; }
    LobbyPanel& lobbyPanel() { return *m_lobbyPanel; }
    ComputerPanel& computerPanel() { return *m_computerPanel; }

    // "Multiplayer Game": the dialog grows to show the whole lobby.
    void showWholeLobby();
    // Game Host is chosen: the hosting frame and "Add computer player" show.
    void chooseHostMode();
    // Start Game (once a run): the session starts the game on every copy.
    void startGame();
    // Whether Start Game has run.
    bool started() const { return m_started; }
    // How the dialog looks now: what "Play against the computer" and a join change, to be
    // put back when the game cannot begin.
    SetupLook currentLook() const;
    // Another game in the same run: the roster, the name box text and the counter colour of
    // `previous` (the dialog of the game that ended) are kept.
    void keepChoicesOf(const SetupDialog& previous);

signals:
    // "Click to host a game" ran its local steps (NetworkRole 1, name, lobby entry, buttons):
    // start listening.
    void hostRequested();
    // "Click to join a hosted game" ran its local steps (NetworkRole 2, name, lobby entry):
    // close the client connection and connect to the host box text.
    void joinRequested();
    // Joining Player was chosen: stop listening.
    void joinModeSelected();
    // Start Game has finished: every joining player has been told the game has started.
    void gameStarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The session's lobby changed: the lobby rows and the computer controls show it again.
    void lobbyChanged();
    void connectPanels();
    void showMyCounter();
    void saveRoster();

    void onCounterClicked();
    void onSinglePlayer();
    void onJoinMode();
    void onHostMode();
    // Start Game follows the rule of setStartButtonEnabled(true).
    void updateStartButton();

    GameContext& m_context;
    MainWindow& m_main;
    GameSession& m_session;
    Lobby& m_lobby;
    bool m_closed = false;
    bool m_started = false;
    std::unique_ptr<ColourClash> m_colourClash;
    CentredOver* m_centred = nullptr;

    RosterPanel* m_rosterPanel = nullptr;
    QPushButton* m_singlePlayerButton = nullptr;
    QPushButton* m_multiplayerButton = nullptr;
    ModePanel* m_modePanel = nullptr;
    LobbyPanel* m_lobbyPanel = nullptr;
    ComputerPanel* m_computerPanel = nullptr;
    NetworkGameStart* m_networkGameStart = nullptr;
    ComputerGameStart* m_computerGameStart = nullptr;
};
