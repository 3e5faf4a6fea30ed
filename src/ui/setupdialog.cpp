// The setup dialog's frame: its panels, their places and fonts, and what connects them.
#include "setupdialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "computergamestart.h"
#include "fonts.h"
#include "layout.h"
#include "lobbypanel.h"
#include "mainwindow.h"
#include "modepanel.h"
#include "named.h"
#include "networkgamestart.h"
#include "pictures.h"
#include "rosterpanel.h"
#include "screenfit.h"
#include "setuplayout.h"

SetupDialog::SetupDialog(GameContext& context, MainWindow& main, QWidget* parent)
    : QWidget(parent ? parent : &main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint |
                                           Qt::MSWindowsFixedSizeDialogHint),
      m_context(context),
      m_main(main),
      m_session(main.session()),
      m_lobby(m_session.lobby()) {
    setObjectName(QStringLiteral("frmSingleMulti"));
    setWindowTitle(tr("Game Setup"));
    setFont(fonts::font(QStringLiteral("MS Sans Serif"), 8.25));
    const QSize client(layout::px(ClientWidth), layout::px(ClientHeight));
    // Placed for its tallest look, once Multiplayer Game has shown the whole lobby.
    const QSize tallest(client.width(),
                        std::max(client.height(), layout::px(MultiplayerOuterHeight)));
    const QPoint laidOut(layout::px(LayoutLeft), layout::px(LayoutTop));
    setGeometry(QRect(layout::onScreen(laidOut, tallest), client));
    setFixedSize(client);

    m_rosterPanel = new RosterPanel(this);
    const QFont buttonFont = fonts::font(QStringLiteral("MS Sans Serif"), 9.75);
    m_singlePlayerButton =
        named(new QPushButton(tr("Single Player Game"), this), QStringLiteral("cmdSinglePlayer"));
    m_singlePlayerButton->setFont(buttonFont);
    layout::place(m_singlePlayerButton, 120, 2880, 2415, 735);
    m_multiplayerButton =
        named(new QPushButton(tr("Multiplayer Game"), this), QStringLiteral("cmdMultiPlayer"));
    m_multiplayerButton->setFont(buttonFont);
    layout::place(m_multiplayerButton, 2760, 2880, 2415, 735);
    m_modePanel = new ModePanel(m_context, this);
    m_lobbyPanel = new LobbyPanel(m_context, m_lobby, this);
    m_computerPanel = new ComputerPanel(m_session, m_main, this);
    // The Port box stands beside "Click to host a game" but is reached last.
    m_modePanel->placePortAfter(m_computerPanel->lastControl());
    m_networkGameStart = new NetworkGameStart(*this, m_session, m_main);
    m_computerGameStart = new ComputerGameStart(*this, m_session, m_main);
    m_colourClash = std::make_unique<ColourClash>(m_session);
    showMyCounter();
    connectPanels();
    showLobby();

    // Ctrl+Q ends the program from this dialog too, as File > Exit does.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, &m_main, &MainWindow::closeGame);

    // A style sheet stops fonts passing down to children: give each control the dialog's
    // font unless it has its own.
    setStyleSheet(setuplayout::frameStyle());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(font());
    }
}

SetupDialog::~SetupDialog() { disconnect(&m_session, nullptr, this, nullptr); }

void SetupDialog::connectPanels() {
    connect(m_rosterPanel, &RosterPanel::nameEntered, this, &SetupDialog::saveRoster);
    connect(m_rosterPanel, &RosterPanel::counterClicked, this, &SetupDialog::onCounterClicked);
    connect(m_singlePlayerButton, &QPushButton::clicked, this, &SetupDialog::onSinglePlayer);
    connect(m_multiplayerButton, &QPushButton::clicked, this, &SetupDialog::showWholeLobby);
    connect(m_modePanel, &ModePanel::joinModeChosen, this, &SetupDialog::onJoinMode);
    connect(m_modePanel, &ModePanel::hostModeChosen, this, &SetupDialog::onHostMode);
    connect(m_networkGameStart, &NetworkGameStart::hostRequested, this,
            &SetupDialog::hostRequested);
    connect(m_networkGameStart, &NetworkGameStart::joinRequested, this,
            &SetupDialog::joinRequested);
    connect(m_lobbyPanel, &LobbyPanel::startClicked, this, &SetupDialog::startGame);
    connect(m_lobbyPanel, &LobbyPanel::ownDiscClicked, this, &SetupDialog::onCounterClicked);

    connect(&m_session, &GameSession::lobbyChanged, this, &SetupDialog::lobbyChanged);
    connect(&m_session.setup(), &SessionSetup::joinEnabled, m_modePanel,
            &ModePanel::setJoinButtonEnabled);
    // A player left: Start Game follows who is still in the lobby.
    connect(&m_session.setup(), &SessionSetup::startEnabled, this, &SetupDialog::updateStartButton);
    // However the program ends (File > Exit, Ctrl+Q, the standings' Exit, a close box), the
    // roster and the last name are kept, as the computer players' choices are.
    connect(&m_session, &GameSession::programEnded, this, &SetupDialog::saveRoster);
    connect(&m_session, &GameSession::setupDialogHidden, this, &SetupDialog::hideForGood);
}

bool SetupDialog::load() {
    m_rosterPanel->load(m_context.settingsPath());
    m_computerPanel->showChoices(ComputerChoices::load(m_context.settingsPath()));
    m_computerPanel->showPlayTo(PlayTo::load(m_context.settingsPath()));
    m_modePanel->showPort();
    if (!m_main.load()) return false;
    show();
    // Over the middle of the main window, kept on the screen.
    screenfit::centreOver(*this, m_main);
    raise();
    activateWindow();
    m_modePanel->showLocalAddress();
    m_context.myChatColour = 255;
    return true;
}

void SetupDialog::saveRoster() { m_rosterPanel->save(m_context.settingsPath()); }

void SetupDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_closed) return;
    m_closed = true;
    saveRoster();
    m_context.myPlayerName = m_rosterPanel->name();
    m_main.closeGame();
}

void SetupDialog::hideForGood() { hide(); }

void SetupDialog::lobbyChanged() {
    showLobby();
    m_computerPanel->updateAddButton();
    updateStartButton();
}

void SetupDialog::showMyCounter() { m_rosterPanel->showCounter(m_context.myCounterColour); }

void SetupDialog::keepChoicesOf(const SetupDialog& previous) {
    m_rosterPanel->keepChoicesOf(*previous.m_rosterPanel);
    m_session.setup().setCounterColour(previous.m_context.myCounterColour);
    showMyCounter();
    showLobby();
    m_computerPanel->showChoices(previous.m_computerPanel->choices());
    m_computerPanel->showPlayTo(previous.m_computerPanel->playTo());
}
