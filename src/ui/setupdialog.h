#pragma once

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "botprocesses.h"
#include "colourclash.h"
#include "computerchoices.h"
#include "computergame.h"
#include "gamesession.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "setup/roster.h"
#include "game/playto.h"

class ClickablePicture;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class MainWindow;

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
    static constexpr int ComputerFrameLeft = 5295;
    static constexpr int ComputerFrameWidth = 2880;
    static constexpr int ClientWidth = ComputerFrameLeft + ComputerFrameWidth + 120;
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
    bool Load();

    // The four lobby slots (the session's); call ShowLobby() after changing them.
    Lobby& lobby() { return m_lobby; }
    const Lobby& lobby() const { return m_lobby; }
    // Shows every lobby slot's name, counter picture and ready tick.
    void ShowLobby();
    // Slot `slot` takes counter colour `colour` and shows it; false (nothing changes) when the
    // colour is outside 1..6.
    bool SetLobbyCounter(int slot, int colour);
    // Slot 0 takes the local colour and the name box text; the game-mode buttons are disabled.
    void ShowMyLobbyEntry();
    // Copies lobby slots 0..3 into the main window's player rows; on the host then runs the
    // host's own start steps (hostStartingGame).
    void StartMultiPlayerGame();
    // Hides the dialog for good (a game has started).
    void hideForGood();

    // The roster beside the name box.
    const Roster& roster() const { return m_roster; }
    // The name box text.
    QString playerNameText() const;
    // The host box text: the computer name or address to join.
    QString serverText() const;
    // Whether "Click to join a hosted game" can be pressed.
    bool clientButtonEnabled() const;
    void setClientButtonEnabled(bool enabled);
    // Whether "Click to host a game" can be pressed.
    bool serverButtonEnabled() const;
    void setServerButtonEnabled(bool enabled);
    // Shows `note` (where this host can be reached) in place of the local address.
    void showHostingNote(const QString& note);
    // The text of the local address line of the host frame.
    QString localAddressText() const;
    // Whether "Start Game" can be pressed.
    bool startButtonEnabled() const;
    // false disables Start Game; true enables it only while this copy hosts, listening, with
    // at least one other player in the lobby.
    void setStartButtonEnabled(bool enabled);

    // --- computer players
    // The computer players this copy has started (program, pace and stop wait can be set).
    BotProcesses& bots() { return *m_bots; }
    // How long "Play against the computer" waits for its computer players to join.
    void setBotJoinWaitMs(int ms) { m_computerGame->setJoinWaitMs(ms); }
    // The choices shown for a game against the computer (also what Settings.ini keeps).
    ComputerChoices computerChoices() const;
    // "Play against the computer": hosts on 127.0.0.1 on a free port, starts the chosen number
    // of computer players and starts the game once all of them are in the lobby. A box says
    // why when glyphbot is missing or a computer player does not join in time.
    void playAgainstComputer();
    // "Add computer player" on a host: one more computer player at the chosen level joins the
    // lobby. False (with a box) when it cannot be started; false without one when no seat is
    // free.
    bool addComputerPlayer();
    // Whether "Add computer player" can be pressed now.
    bool addComputerEnabled() const;

    // --- a game that can end
    // The "Play to" choice shown (endless unless ticked); kept in Settings.ini.
    PlayTo playToChoice() const;
    // Shows `choice` in the "Play to" controls.
    void showPlayToChoice(const PlayTo& choice);
    // Another game in the same run: the roster, the name box text and the counter colour of
    // `previous` (the dialog of the game that ended) are kept.
    void keepChoicesOf(const SetupDialog& previous);

signals:
    // "Click to host a game" ran its local steps (NetworkRole 1, name, lobby entry, buttons):
    // start listening.
    void hostRequested();
    // "Click to join a hosted game" ran its local steps (NetworkRole 2, name, lobby entry):
    // close the client connection and connect to serverText().
    void joinRequested();
    // Joining Player was chosen: stop listening.
    void joinModeSelected();
    // StartMultiPlayerGame on the host copied the lobby; the session now stops listening,
    // places the host's counter and announces its square.
    void hostStartingGame();
    // Start Game gave the host its dice: the host now has the turn.
    void firstTurnTaken();
    // Start Game has finished: every joining player has been told the game has started.
    void gameStarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The session's lobby changed: the lobby rows and the computer controls show it again.
    void lobbyChanged();

    void buildNameFrame();
    void buildModeFrames();
    void buildLobbyFrame();
    void connectControls();
    void buildComputerControls();
    void connectComputerControls();
    void showComputerChoices(const ComputerChoices& choices);
    void saveComputerChoices();
    void updateComputerControls();
    void onBotEnded(const QString& name, const QString& reason);
    // A computer player stopped or could not start before the game began: `text` ends the
    // game against the computer that waits for it, or shows in a box.
    void computerPlayerFailed(const QString& text);
    void buildTableControls();
    void connectTableControls();
    void showMyCounter();
    void showLobbyDisc(int slot);
    void savePlayToChoice();
    void computerGameFailed(const QString& text);

    // What "Play against the computer" changes in the dialog, to be put back when the game
    // cannot begin: every control's shown and enabled state, the name box, the mode option,
    // the address line and the height.
    struct Look {
        QHash<QWidget*, std::pair<bool, bool>> hiddenDisabled;
        QString name;
        QString localAddress;
        bool hostOption = false;
        int height = 0;
    };
    Look currentLook() const;
    void showLook(const Look& look);

    void showRoster();
    void showRosterSelection();
    // Writes the roster and the name box (as LastPlayer) to Settings.ini.
    void saveRoster();
    void onNameChanged(const QString& text);
    void onNameEntered();
    void onRosterDoubleClicked();
    void onCounterClicked();
    void onSinglePlayer();
    void onMultiPlayer();
    void onJoinMode();
    void onHostMode();
    // Whether the name box holds a name a network game can use; otherwise a box says so.
    bool nameBoxHoldsAName();
    // The join failed: the dialog goes back to how it was before the click, and a box says why.
    void joinFailed(const QString& text);
    // Start Game follows the rule of setStartButtonEnabled(true).
    void updateStartButton();
    // Whether lobby slot `slot` holds a player (slot 0: once a network role is taken).
    bool lobbySlotUsed(int slot) const;
    // The host frame's Port box: shown from and kept in Settings.ini.
    void buildPortBox();
    void showPortBox();
    void savePortBox();
    // Puts `box` with its caption in row `row` of the computer players' frame.
    QLabel* placeChoice(const QString& caption, QWidget* box, int row);
    // Opens over the middle of the main window, kept on the screen.
    void centreOnMain();
    void onHost();
    void onJoin();
    void onStart();

    GameContext& m_context;
    MainWindow& m_main;
    GameSession& m_session;
    Roster m_roster;
    Lobby& m_lobby;
    bool m_syncingRoster = false;
    bool m_closed = false;
    bool m_started = false;
    std::unique_ptr<BotProcesses> m_bots;
    std::unique_ptr<ComputerGame> m_computerGame;
    bool m_loadingChoices = false;
    std::unique_ptr<ColourClash> m_colourClash;
    std::optional<Look> m_lookBeforeComputerGame;
    std::optional<Look> m_lookBeforeJoin;

    // Name and colour.
    QGroupBox* Frame5 = nullptr;
    QLabel* Label3 = nullptr;
    ClickablePicture* imgMyCounter = nullptr;
    QLineEdit* txtPlayerName = nullptr;
    QListWidget* lstPlayers = nullptr;
    QPushButton* cmdSinglePlayer = nullptr;
    QPushButton* cmdMultiPlayer = nullptr;
    // Mode choice, joining and hosting.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton* optClient = nullptr;
    QRadioButton* optHost = nullptr;
    QGroupBox* fraJoiningPlayer = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtServer = nullptr;
    QPushButton* cmdClient = nullptr;
    QGroupBox* fraHostPlayer = nullptr;
    QPushButton* cmdServer = nullptr;
    QLabel* lblPort = nullptr;
    QLineEdit* txtPort = nullptr;
    QLabel* lblLocalIP = nullptr;
    // The lobby.
    QGroupBox* Frame4 = nullptr;
    std::array<ClickablePicture*, Lobby::SlotCount> imgPlayerCounter{};
    std::array<QLabel*, Lobby::SlotCount> lblPlayerName{};
    std::array<QCheckBox*, Lobby::SlotCount> chkPlayerReady{};
    QPushButton* cmdStart = nullptr;
    // Playing against the computer (beside the mode choice) and computer seats (host lobby).
    QGroupBox* fraComputer = nullptr;
    QComboBox* cboOpponents = nullptr;
    QComboBox* cboComputerLevel = nullptr;
    QPushButton* cmdPlayComputer = nullptr;
    QLabel* lblSeatLevel = nullptr;
    QComboBox* cboSeatLevel = nullptr;
    QPushButton* cmdAddComputer = nullptr;
    QComboBox* cboComputerPace = nullptr;
    // "Play to": no end, or a number of points or rounds (below the computer players' choices).
    QComboBox* cboPlayTo = nullptr;
};
