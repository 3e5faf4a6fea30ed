// The setup dialog's behaviour: load, roster, counter colour, game start and lobby steps.
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "mainwindow.h"
#include "setupdialog.h"
#include "elided.h"
#include "clickablepicture.h"
#include "layout.h"
#include "namebox.h"
#include "netlink.h"
#include "netsettings.h"
#include "pictures.h"
#include "setup/roster.h"

namespace {


// The first IPv4 address of this computer that is not a loopback one, as dotted text.
QString localAddress() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    }
    return QStringLiteral("127.0.0.1");
}

}  // namespace

SetupDialog::~SetupDialog() { disconnect(&m_session, nullptr, this, nullptr); }

void SetupDialog::connectControls() {
    connect(txtPlayerName, &QLineEdit::textChanged, this, &SetupDialog::onNameChanged);
    connect(txtPlayerName, &QLineEdit::returnPressed, this, &SetupDialog::onNameEntered);
    connect(lstPlayers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_syncingRoster) m_roster.setSelectedIndex(row);
    });
    connect(lstPlayers, &QListWidget::itemDoubleClicked, this,
            &SetupDialog::onRosterDoubleClicked);
    connect(imgMyCounter, &ClickablePicture::clicked, this, &SetupDialog::onCounterClicked);
    connect(cmdSinglePlayer, &QPushButton::clicked, this, &SetupDialog::onSinglePlayer);
    connect(cmdMultiPlayer, &QPushButton::clicked, this, &SetupDialog::onMultiPlayer);
    connect(optClient, &QRadioButton::clicked, this, &SetupDialog::onJoinMode);
    connect(optHost, &QRadioButton::clicked, this, &SetupDialog::onHostMode);
    connect(cmdServer, &QPushButton::clicked, this, &SetupDialog::onHost);
    connect(cmdClient, &QPushButton::clicked, this, &SetupDialog::onJoin);
    connect(cmdStart, &QPushButton::clicked, this, &SetupDialog::onStart);
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        connect(chkPlayerReady[static_cast<std::size_t>(i)], &QCheckBox::toggled, this,
                [this, i](bool ticked) { m_lobby.setReady(i, ticked); });
    }
}

bool SetupDialog::Load() {
    m_roster.LoadPlayerList(m_context.settingsPath());
    showRoster();
    showComputerChoices(ComputerChoices::Load(m_context.settingsPath()));
    showPlayToChoice(PlayTo::Load(m_context.settingsPath()));
    showPortBox();
    if (!m_main.Load()) return false;
    show();
    centreOnMain();
    raise();
    activateWindow();
    lblLocalIP->setText(tr("The IP Address of this host computer is %1").arg(localAddress()) +
                        QStringLiteral("\r\n") +
                        tr("Computer Name is %1").arg(QHostInfo::localHostName()));
    m_context.MyChatColour = 255;
    return true;
}

// --- Roster and name box ---------------------------------------------------------------

void SetupDialog::showRoster() {
    m_syncingRoster = true;
    lstPlayers->clear();
    lstPlayers->addItems(m_roster.entries());
    m_syncingRoster = false;
    // Setting the name box text runs the name box change, which selects an entry.
    if (txtPlayerName->text() == m_roster.nameBoxText()) {
        showRosterSelection();
    } else {
        txtPlayerName->setText(m_roster.nameBoxText());
    }
}

void SetupDialog::showRosterSelection() {
    m_syncingRoster = true;
    const int selected = m_roster.selectedIndex();
    lstPlayers->setCurrentRow(selected);
    if (selected < 0) lstPlayers->clearSelection();
    m_syncingRoster = false;
}

void SetupDialog::onNameChanged(const QString& text) {
    // A name the wire cannot carry is fitted first; the box then reports the fitting text.
    if (namebox::Fit(txtPlayerName)) return;
    m_roster.setNameBoxText(text);
    showRosterSelection();
}

void SetupDialog::onNameEntered() {
    const int index = m_roster.enterPressed();
    m_syncingRoster = true;
    lstPlayers->insertItem(index, m_roster.entry(index));
    m_syncingRoster = false;
    showRosterSelection();
    saveRoster();  // kept at once, however the program ends later
}

void SetupDialog::saveRoster() {
    const QString name = txtPlayerName->text();
    m_roster.SavePlayerList(m_context.settingsPath(), name);
}

void SetupDialog::onRosterDoubleClicked() {
    if (m_roster.selectedIndex() < 0) return;
    txtPlayerName->setText(m_roster.entry(m_roster.selectedIndex()));
}

QString SetupDialog::playerNameText() const { return txtPlayerName->text(); }

// --- Counter colour and game start -------------------------------------------------------

void SetupDialog::onCounterClicked() {
    // The next colour that no other player in the lobby has.
    m_session.setCounterColour(m_session.nextCounterColour());
    showMyCounter();
}

void SetupDialog::onSinglePlayer() {
    const QString name = txtPlayerName->text();
    m_context.MyPlayerName = name;
    m_session.turns().setPlayTo(playToChoice());
    m_main.StartSinglePlayerGame(m_context.MyCounterColour, name);
    hideForGood();
}

void SetupDialog::hideForGood() { hide(); }

void SetupDialog::showHostingNote(const QString& note) { lblLocalIP->setText(note); }

QString SetupDialog::localAddressText() const { return lblLocalIP->text(); }

void SetupDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closed) return;
    m_closed = true;
    saveRoster();
    m_context.MyPlayerName = txtPlayerName->text();
    m_main.closeGame();
}

// --- Lobby --------------------------------------------------------------------------------

void SetupDialog::ShowLobby() {
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Lobby::Slot& slot = m_lobby.slot(i);
        // A slot nobody holds is blank: no name, no disc, no tick.
        const bool used = lobbySlotUsed(i);
        showLobbyDisc(i);
        showElided(lblPlayerName[k], used ? slot.name : QString());
        chkPlayerReady[k]->setVisible(used);
        const QSignalBlocker quiet(chkPlayerReady[k]);
        chkPlayerReady[k]->setChecked(slot.ready);
    }
}

bool SetupDialog::lobbySlotUsed(int slot) const {
    return slot == 0 ? m_context.NetworkRole != NetworkRole::SinglePlayer
                     : m_lobby.holdsPlayer(slot);
}

bool SetupDialog::SetLobbyCounter(int slot, int colour) {
    if (!m_lobby.SetLobbyCounter(slot, colour)) return false;
    showLobbyDisc(slot);
    return true;
}

void SetupDialog::ShowMyLobbyEntry() {
    m_lobby.SetLobbyCounter(0, m_context.MyCounterColour);
    m_lobby.setName(0, txtPlayerName->text());
    cmdSinglePlayer->setEnabled(false);
    cmdMultiPlayer->setEnabled(false);
    cmdPlayComputer->setEnabled(false);
    ShowLobby();
}

void SetupDialog::StartMultiPlayerGame() { m_session.StartMultiPlayerGame(); }

void SetupDialog::onMultiPlayer() {
    const int frameExtra = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    const int client =
        std::max(layout::px(MultiplayerOuterHeight) - frameExtra, layout::px(ClientHeight));
    setFixedHeight(client);
}

void SetupDialog::onJoinMode() {
    fraHostPlayer->hide();
    lblSeatLevel->hide();
    cboSeatLevel->hide();
    cmdAddComputer->hide();
    fraJoiningPlayer->show();
    emit joinModeSelected();
    cmdServer->setEnabled(true);
    updateStartButton();
}

void SetupDialog::onHostMode() {
    fraHostPlayer->show();
    lblSeatLevel->show();
    cboSeatLevel->show();
    cmdAddComputer->show();
    fraJoiningPlayer->hide();
    updateStartButton();
}

void SetupDialog::updateStartButton() {
    // Only a host that listens, with at least one other player in its lobby, can start.
    bool company = false;
    for (int i = 1; i < Lobby::SlotCount; ++i) company = company || m_lobby.holdsPlayer(i);
    const bool hosting = m_context.NetworkRole == NetworkRole::Host && optHost->isChecked() &&
                         m_session.listeningPort() != 0;
    cmdStart->setEnabled(hosting && company && !m_started && !m_session.hasGameStarted() &&
                         !m_computerGame->waiting());
}

bool SetupDialog::nameBoxHoldsAName() {
    if (txtPlayerName->text().trimmed().isEmpty()) {
        m_main.showMessageBox(tr("Please type your name first."));
        return false;
    }
    if (txtPlayerName->text() != Roster::DefaultLastPlayer) return true;
    // Every copy left at the default would play under the same name.
    //: %1 is the name box's English hint, which the box holds as its text.
    m_main.showMessageBox(tr("Please type your name first: \"%1\" is not a name.")
                              .arg(Roster::DefaultLastPlayer),
                          {}, this);
    return false;
}

void SetupDialog::onHost() {
    if (!nameBoxHoldsAName()) return;
    cmdServer->setEnabled(false);
    m_lookBeforeJoin.reset();  // a join under way is no longer this dialog's way in
    savePortBox();
    m_session.takeRole(NetworkRole::Host, txtPlayerName->text());
    ShowMyLobbyEntry();
    emit hostRequested();
    updateComputerControls();
    updateStartButton();
}

void SetupDialog::onJoin() {
    if (!nameBoxHoldsAName()) return;
    if (txtServer->text().trimmed().isEmpty()) {
        m_main.showMessageBox(
            tr("Please type the name or IP address of the host computer first."));
        return;
    }
    // A press while an attempt is under way starts over from the same dialog.
    if (!m_lookBeforeJoin) m_lookBeforeJoin = currentLook();
    m_session.takeRole(NetworkRole::Joining, txtPlayerName->text());
    ShowMyLobbyEntry();
    emit joinRequested();
}

void SetupDialog::joinFailed(const QString& text) {
    // The session has put back the role, the name and the lobby; the dialog follows.
    if (m_lookBeforeJoin && m_context.NetworkRole != NetworkRole::Host)
        showLook(*m_lookBeforeJoin);
    m_lookBeforeJoin.reset();
    ShowLobby();
    updateStartButton();
    m_main.showMessageBox(text, {}, isVisible() ? this : nullptr);
}

void SetupDialog::onStart() {
    if (m_started) return;  // one run holds one game
    m_started = true;
    cmdStart->setEnabled(false);
    m_session.StartGame();  // rows, the host's square, its first turn, "GameStarted"
    emit firstTurnTaken();
    emit gameStarted();
}

QString SetupDialog::serverText() const { return txtServer->text(); }
bool SetupDialog::clientButtonEnabled() const { return cmdClient->isEnabled(); }
void SetupDialog::setClientButtonEnabled(bool enabled) { cmdClient->setEnabled(enabled); }
bool SetupDialog::serverButtonEnabled() const { return cmdServer->isEnabled(); }
void SetupDialog::setServerButtonEnabled(bool enabled) { cmdServer->setEnabled(enabled); }
bool SetupDialog::startButtonEnabled() const { return cmdStart->isEnabled(); }
void SetupDialog::setStartButtonEnabled(bool enabled) {
    if (!enabled) {
        cmdStart->setEnabled(false);
    } else {
        updateStartButton();
    }
}
