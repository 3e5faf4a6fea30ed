// The setup dialog's computer players: "Play against the computer" beside the mode choice and
// "Add computer player" below the host frame. The processes themselves are BotProcesses'.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "mainwindow.h"
#include "setupdialog.h"
#include "layout.h"
#include "named.h"
#include "netlink.h"
#include "setup/roster.h"

namespace {

// Normal leaves the switch and shares the final return with a value outside the enum. The extra
// "level" there lets translators tell this "Normal" from the one for the pace.
QString levelCaption(BotLevel level) {
    switch (level) {
        case BotLevel::Easy:
            //: A computer player's level.
            return QCoreApplication::translate("SetupDialog", "Easy");
        case BotLevel::Hard:
            //: A computer player's level.
            return QCoreApplication::translate("SetupDialog", "Hard");
        case BotLevel::Normal: break;
    }
    //: A computer player's level.
    return QCoreApplication::translate("SetupDialog", "Normal", "level");
}

QComboBox* levelBox(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    for (BotLevel level : {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard}) {
        // Shown only: the level's English name stays what Settings.ini and glyphbot get.
        box->addItem(levelCaption(level), static_cast<int>(level));
    }
    return box;
}

// Expects a box filled by levelBox, whose item data holds the enum's number. The caption is
// translated and cannot serve as the key.
BotLevel levelOf(const QComboBox* box) { return static_cast<BotLevel>(box->currentData().toInt()); }

void showLevel(QComboBox* box, BotLevel level) {
    box->setCurrentIndex(box->findData(static_cast<int>(level)));
}

}  // namespace

// Creates the controls and the two objects behind them; the signals are joined in
// connectComputerControls. The frame made here also holds the pace and "Play to" boxes, so it must
// exist before buildTableControls runs.
void SetupDialog::buildComputerControls() {
    m_bots = std::make_unique<BotProcesses>();
    // Takes the processes object by reference, so that one is created first.
    m_computerGame = std::make_unique<ComputerGame>(m_session, *m_bots);

    // A frame of their own right of the name and mode frames, each choice with its caption.
    fraComputer = named(new QGroupBox(tr("Computer players and goal"), this),
                        QStringLiteral("fraComputer"));
    layout::place(fraComputer, ComputerFrameLeft, 120, ComputerFrameWidth, 2655);
    cboOpponents = named(new QComboBox(fraComputer), QStringLiteral("cboOpponents"));
    // The number itself is the item's data; computerChoices reads it from there and not from the
    // caption.
    for (int n = 1; n <= 3; ++n) {
        //: How many computer players to play against.
        cboOpponents->addItem(n == 1 ? tr("1 opponent") : tr("%n opponents", nullptr, n), n);
    }
    placeChoice(tr("&Opponents:"), cboOpponents, 0);
    cboComputerLevel = levelBox(fraComputer, QStringLiteral("cboComputerLevel"));
    //: The computer players' level (easy, normal, hard).
    placeChoice(tr("&Level:"), cboComputerLevel, 1);
    cmdPlayComputer =
        named(new QPushButton(tr("Play against the computer"), fraComputer),
              QStringLiteral("cmdPlayComputer"));
    layout::place(cmdPlayComputer, 120, 1905, ComputerFrameWidth - 240, 375);

    // Between the host frame and the lobby, shown with the host frame.
    cboSeatLevel = levelBox(this, QStringLiteral("cboSeatLevel"));
    lblSeatLevel = named(new QLabel(tr("Le&vel:"), this), QStringLiteral("cboSeatLevelCaption"));
    lblSeatLevel->setTextFormat(Qt::PlainText);
    lblSeatLevel->setBuddy(cboSeatLevel);
    layout::place(lblSeatLevel, 120, 6975, 720, 255);
    layout::place(cboSeatLevel, 840, 6930, 1440, 345);
    cmdAddComputer = named(new QPushButton(tr("Add computer player"), this),
                           QStringLiteral("cmdAddComputer"));
    layout::place(cmdAddComputer, 2385, 6930, 2790, 345);
    // Hidden until the host mode is chosen.
    lblSeatLevel->hide();
    cboSeatLevel->hide();
    cmdAddComputer->hide();
    updateComputerControls();
}

// Places a caption and its box in one row of the computer frame. Rows are 360 units apart: row 0
// starts at 360 and row 3 at 1440, where a box ends at 1770, above the button at 1905. The caption
// is named after its box, as in "cboOpponentsCaption".
QLabel* SetupDialog::placeChoice(const QString& caption, QWidget* box, int row) {
    const int top = 360 + 360 * row;
    auto* label = named(new QLabel(caption, fraComputer), box->objectName() + QStringLiteral("Caption"));
    label->setBuddy(box);
    label->setTextFormat(Qt::PlainText);
    // The caption is 255 high and the box 330, so a shift of 38 centres one on the other.
    layout::place(label, 120, top + 38, 1080, 255);
    layout::place(box, 1260, top, ComputerFrameWidth - 1260 - 120, 330);
    return label;
}

void SetupDialog::connectComputerControls() {
    connect(cmdPlayComputer, &QPushButton::clicked, this, &SetupDialog::playAgainstComputer);
    connect(cmdAddComputer, &QPushButton::clicked, this, &SetupDialog::addComputerPlayer);
    connect(cboOpponents, &QComboBox::currentIndexChanged, this,
            &SetupDialog::saveComputerChoices);
    // The two level boxes mirror each other. Choosing Hard here sets the seat box, whose own
    // handler then sets this box to Hard again; setting the index a box already has emits no
    // signal, so the exchange ends there.
    connect(cboComputerLevel, &QComboBox::currentIndexChanged, this, [this] {
        showLevel(cboSeatLevel, levelOf(cboComputerLevel));
        saveComputerChoices();
    });
    connect(cboSeatLevel, &QComboBox::currentIndexChanged, this, [this] {
        showLevel(cboComputerLevel, levelOf(cboSeatLevel));
        saveComputerChoices();
    });
    connect(m_bots.get(), &BotProcesses::botEnded, this, &SetupDialog::onBotEnded);
    connect(m_bots.get(), &BotProcesses::startFailed, this,
            [this](const QString&, const QString& text) { computerPlayerFailed(text); });
    connect(m_computerGame.get(), &ComputerGame::allJoined, this, [this] {
        // With everyone seated the hosting is kept, so there is no earlier look left to return to.
        m_lookBeforeComputerGame.reset();
        if (m_started || m_session.leaving()) return;
        // This copy runs every seat: the game may be played to a goal.
        m_session.turns().setPlayTo(playToChoice());
        onStart();
    });
    connect(m_computerGame.get(), &ComputerGame::failed, this, &SetupDialog::computerGameFailed);
    // The host leaving or closing the game ends its computer players.
    connect(&m_session, &GameSession::programEnded, m_bots.get(), &BotProcesses::stopAll);
}

// Reads the choices from the boxes' item data. The pace box comes from buildTableControls, so that
// must have run before.
ComputerChoices SetupDialog::computerChoices() const {
    ComputerChoices choices;
    choices.opponents = cboOpponents->currentData().toInt();
    choices.level = levelOf(cboComputerLevel);
    choices.pace = static_cast<BotPace>(cboComputerPace->currentData().toInt());
    return choices;
}

// Setting a box fires its change signal, which would save. The flag holds that back: otherwise the
// new number of opponents would be written together with the old level and pace before those boxes
// are set.
void SetupDialog::showComputerChoices(const ComputerChoices& choices) {
    m_loadingChoices = true;
    cboOpponents->setCurrentIndex(cboOpponents->findData(choices.opponents));
    showLevel(cboComputerLevel, choices.level);
    showLevel(cboSeatLevel, choices.level);
    cboComputerPace->setCurrentIndex(cboComputerPace->findData(static_cast<int>(choices.pace)));
    m_loadingChoices = false;
}

void SetupDialog::saveComputerChoices() {
    if (!m_loadingChoices) computerChoices().Save(m_context.settingsPath());
}

// Both buttons depend on who sits in the lobby, so they are worked out again after each change to
// it.
void SetupDialog::lobbyChanged() {
    ShowLobby();
    updateComputerControls();
    updateStartButton();
}

bool SetupDialog::addComputerEnabled() const { return cmdAddComputer->isEnabled(); }

// A computer player joins over the network, so adding one needs a listening host and a free seat.
// It is also barred once a game has begun, and while a game against the computer still waits for
// its own players.
void SetupDialog::updateComputerControls() {
    const bool hosting =
        m_context.NetworkRole == NetworkRole::Host && m_session.listeningPort() != 0;
    cmdAddComputer->setEnabled(hosting && !m_started && !m_session.hasGameStarted() &&
                               !m_computerGame->waiting() && m_bots->freeSeats(m_lobby) > 0);
}

void SetupDialog::playAgainstComputer() {
    // The single-player role means that no network role has been taken yet; a player who hosts or
    // has joined does not get past this.
    if (m_started || m_context.NetworkRole != NetworkRole::SinglePlayer) return;
    const ComputerChoices choices = computerChoices();
    choices.Save(m_context.settingsPath());
    // glyphbot must be there before anything is hosted.
    if (const QString missing = m_bots->missingProgramMessage(); !missing.isEmpty()) {
        m_main.showMessageBox(missing, {}, this);
        return;
    }
    // Taken before the name, the mode and the buttons change below, so that a failure can bring
    // back what the player saw before the click.
    m_lookBeforeComputerGame = currentLook();
    QString name = txtPlayerName->text().trimmed();
    // An empty box or the roster's default entry gives no usable name, so "Player" stands in and
    // is shown.
    if (name.isEmpty() || name == Roster::DefaultLastPlayer) {
        name = QStringLiteral("Player");
        txtPlayerName->setText(name);
    }
    // Goes through the same steps as choosing multiplayer and then hosting by hand, so the lobby
    // and host controls end up in the usual state.
    onMultiPlayer();
    optHost->setChecked(true);
    onHostMode();
    // Hosting is done below and the game starts when allJoined arrives, so neither button is left
    // for the player to press.
    cmdServer->setEnabled(false);
    cmdStart->setEnabled(false);
    // On this computer only, on any free port: neither root nor a setting is needed.
    if (!m_computerGame->host(name)) {
        // The exchange empties the stored look while taking it out, so that a later failure cannot
        // put it back a second time.
        showLook(*std::exchange(m_lookBeforeComputerGame, std::nullopt));
        return;
    }
    ShowMyLobbyEntry();
    // The port is read after hosting has succeeded, since it is picked while hosting and not known
    // before.
    showHostingNote(tr("Hosting on this computer only (127.0.0.1:%1)")
                        .arg(m_session.listeningPort()));
    if (!m_computerGame->startPlayers(choices)) return;  // failed() has put the dialog back
    updateComputerControls();
}

SetupDialog::Look SetupDialog::currentLook() const {
    Look look;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Child windows such as other dialogs or popups are not part of this dialog's look.
        if (w->isWindow()) continue;
        // isHidden() is the control's own state. isVisible() would also be false for a shown
        // control inside a hidden frame, and putting that back would hide it for good.
        look.hiddenDisabled.insert(w, {w->isHidden(), w->testAttribute(Qt::WA_Disabled)});
    }
    look.name = txtPlayerName->text();
    look.localAddress = lblLocalIP->text();
    look.hostOption = optHost->isChecked();
    look.height = height();
    return look;
}

// Puts back the controls' states, then the texts and the mode, then the height. Controls that
// already match are left alone. The map holds bare pointers, so the controls must still exist.
void SetupDialog::showLook(const Look& look) {
    for (auto it = look.hiddenDisabled.cbegin(); it != look.hiddenDisabled.cend(); ++it) {
        QWidget* w = it.key();
        if (w->isHidden() != it.value().first) w->setHidden(it.value().first);
        if (w->testAttribute(Qt::WA_Disabled) != it.value().second)
            w->setEnabled(!it.value().second);
    }
    txtPlayerName->setText(look.name);
    lblLocalIP->setText(look.localAddress);
    (look.hostOption ? optHost : optClient)->setChecked(true);
    setFixedHeight(look.height);
}

// Returns true when a player was started. The false for a disabled button comes without a message;
// a failed start shows its error.
bool SetupDialog::addComputerPlayer() {
    // Refreshed first, so the test below rests on the present lobby and not on the last time the
    // button was drawn.
    updateComputerControls();
    if (!cmdAddComputer->isEnabled()) return false;
    QString error;
    // The pace is set ahead of startFor, so that the new player can be started with it.
    m_bots->setPace(computerChoices().pace);
    if (!m_bots->startFor(m_lobby, levelOf(cboSeatLevel), m_session.listeningPort(), nullptr,
                          &error)) {
        m_main.showMessageBox(error, {}, this);
        return false;
    }
    updateComputerControls();
    return true;
}

// Adds the reason on a line of its own when there is one, and leaves the decision about what to do
// to computerPlayerFailed.
void SetupDialog::onBotEnded(const QString& name, const QString& reason) {
    QString text =
        tr("The computer player %1 stopped before the game began.").arg(name);
    if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
    computerPlayerFailed(text);
}

void SetupDialog::computerPlayerFailed(const QString& text) {
    updateComputerControls();
    // Once the game runs or the host is leaving, a player that ends is no failed start, and no
    // message appears.
    if (m_started || m_session.hasGameStarted() || m_session.leaving()) return;
    // While a game against the computer waits, one lost player fails the whole game;
    // ComputerGame's failed signal leads to computerGameFailed. In an ordinary lobby the hosting
    // goes on and the message is all that happens.
    if (m_computerGame->waiting()) {
        m_computerGame->fail(text);
    } else {
        m_main.showMessageBox(text, {}, this);
    }
}

void SetupDialog::computerGameFailed(const QString& text) {
    // Hosting has stopped; the dialog goes back to how it was before the click.
    if (m_lookBeforeComputerGame) showLook(*std::exchange(m_lookBeforeComputerGame, std::nullopt));
    updateComputerControls();
    m_main.showMessageBox(text, {}, this);
}
