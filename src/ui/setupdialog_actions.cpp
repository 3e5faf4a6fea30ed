// The setup dialog's steps: counter colour, game start, joining and hosting, the lobby, and
// a game against the computer.
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "layout.h"
#include "lobbypanel.h"
#include "mainwindow.h"
#include "modepanel.h"
#include "rosterpanel.h"
#include "setupdialog.h"
#include "setuplook.h"

// --- Counter colour and game start -------------------------------------------------------

void SetupDialog::onCounterClicked() {
    // The next colour that no other player in the lobby has.
    m_session.setup().setCounterColour(m_session.setup().nextCounterColour());
    // The setter comes first because showMyCounter paints the colour stored in the context and
    // takes no argument.
    showMyCounter();
}

// Starts a game without the network. The "Play to" goal is handed to the turns before the main
// window starts the game, so the goal is in place from the first round. The dialog goes away last.
void SetupDialog::onSinglePlayer() {
    const QString name = m_rosterPanel->name();
    m_context.myPlayerName = name;
    m_session.turns().setPlayTo(m_computerPanel->playTo());
    m_main.startSinglePlayerGame(m_context.myCounterColour, name);
    hideForGood();
}

void SetupDialog::showWholeLobby() {
    // Height of the title bar and borders. A window that is not on screen has no measured frame
    // yet, so 0 is used until then.
    const int frameExtra = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    // The multiplayer height counts the window frame, while setFixedHeight takes the inside alone.
    // With an outer height of 600 pixels and a frame of 30, the inside gets 570, unless
    // ClientHeight asks for more.
    const int client =
        std::max(layout::px(MultiplayerOuterHeight) - frameExtra, layout::px(ClientHeight));
    setFixedHeight(client);
}

// --- Lobby --------------------------------------------------------------------------------

void SetupDialog::showLobby() { m_lobbyPanel->showLobby(); }

// The disc is redrawn after the lobby has accepted the colour; a refused change leaves lobby and
// picture as they were and returns false.
bool SetupDialog::setLobbyCounter(int slot, int colour) {
    if (!m_lobby.setLobbyCounter(slot, colour)) return false;
    m_lobbyPanel->showDisc(slot);
    return true;
}

// Puts this player in slot 0, the local seat. The buttons that lead to another kind of game are
// turned off, since the player now sits in a lobby.
void SetupDialog::showMyLobbyEntry() {
    m_lobby.setLobbyCounter(0, m_context.myCounterColour);
    m_lobby.setName(0, m_rosterPanel->name());
    m_singlePlayerButton->setEnabled(false);
    m_multiplayerButton->setEnabled(false);
    m_computerPanel->setPlayEnabled(false);
    showLobby();
}

void SetupDialog::startMultiPlayerGame() { m_session.startMultiPlayerGame(); }

// --- Joining or hosting -----------------------------------------------------------------

void SetupDialog::onJoinMode() {
    m_modePanel->showHostFrame(false);
    m_computerPanel->showSeatControls(false);
    emit joinModeSelected();
    m_modePanel->setHostButtonEnabled(true);
    updateStartButton();
}

// Calls the handler itself, so the host controls appear whether or not choose() signals a change.
void SetupDialog::chooseHostMode() {
    m_modePanel->choose(true);
    onHostMode();
}

void SetupDialog::onHostMode() {
    m_modePanel->showHostFrame(true);
    m_computerPanel->showSeatControls(true);
    updateStartButton();
}

void SetupDialog::updateStartButton() {
    // Only a host that listens, with at least one other player in its lobby, can start.
    const bool hosting = m_context.networkRole == NetworkRole::Host && m_modePanel->hostChosen() &&
                         m_session.setup().listeningPort() != 0;
    // A waiting game against the computer starts by itself when its players have joined, so the
    // button stays off meanwhile.
    m_lobbyPanel->setStartButtonEnabled(hosting && m_lobbyPanel->hasCompany() && !m_started &&
                                        !m_session.hasGameStarted() &&
                                        !m_computerPanel->game().waiting());
}

// Passing true is a request, not an order: updateStartButton still checks every condition. Passing
// false turns the button off until the next update.
void SetupDialog::setStartButtonEnabled(bool enabled) {
    if (!enabled) {
        m_lobbyPanel->setStartButtonEnabled(false);
    } else {
        updateStartButton();
    }
}

void SetupDialog::startGame() {
    if (m_started) return;  // one run holds one game
    // Set before the session starts, so that a second call, or a button update caused by the start
    // itself, already finds the game begun.
    m_started = true;
    m_computerPanel->noteGameBegun();
    m_lobbyPanel->setStartButtonEnabled(false);
    m_session.startGame();  // rows, the host's square, its first turn, "GameStarted"
    emit gameStarted();
}

SetupLook SetupDialog::currentLook() const {
    SetupLook look = SetupLook::of(*this);
    // Name, address and mode are copied now and written back when the look is shown. The panels
    // are captured as bare pointers and must outlive the look.
    look.keep([panel = m_rosterPanel, name = m_rosterPanel->name()] { panel->setName(name); });
    look.keep([panel = m_modePanel, address = m_modePanel->addressText(),
               host = m_modePanel->hostChosen()] {
        panel->showNote(address);
        panel->choose(host);
    });
    return look;
}
