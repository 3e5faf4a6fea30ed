// The setup dialog's controls: creation, layout positions, captions and fonts.
#include "setupdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "fonts.h"
#include "mainwindow.h"
#include "clickablepicture.h"
#include "layout.h"
#include "named.h"
#include "setup/roster.h"
#include "pictures.h"

namespace {

QString indexed(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

// Frames with their caption on the top border, leaving the layout's inner positions free.
QString frameStyle() {
    return QStringLiteral(
               "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: %2px; padding: 0 %3px; }")
        .arg(layout::px(105))
        .arg(layout::px(90))
        .arg(std::max(1, layout::px(30)));
}

}  // namespace

SetupDialog::SetupDialog(GameContext& context, MainWindow& main, QWidget* parent)
    : QWidget(parent ? parent : &main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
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

    buildNameFrame();
    buildModeFrames();
    buildLobbyFrame();
    buildComputerControls();
    buildTableControls();
    buildPortBox();
    connectControls();
    connectComputerControls();
    connectTableControls();
    ShowLobby();
    connect(&m_session, &GameSession::lobbyChanged, this, &SetupDialog::lobbyChanged);
    connect(&m_session, &GameSession::joinEnabled, this, &SetupDialog::setClientButtonEnabled);
    // A player left: Start Game follows who is still in the lobby.
    connect(&m_session, &GameSession::startEnabled, this, &SetupDialog::updateStartButton);
    connect(&m_session, &GameSession::joinFailed, this, &SetupDialog::joinFailed);
    // However the program ends (File > Exit, Ctrl+Q, the standings' Exit, a close box), the
    // roster and the last name are kept, as the computer players' choices are.
    connect(&m_session, &GameSession::programEnded, this, &SetupDialog::saveRoster);
    connect(&m_session, &GameSession::setupDialogHidden, this, &SetupDialog::hideForGood);
    connect(&m_session, &GameSession::hostStartingGame, this, &SetupDialog::hostStartingGame);

    // A style sheet stops fonts passing down to children: give each control the dialog's
    // font unless it has its own.
    setStyleSheet(frameStyle());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(font());
    }
}

void SetupDialog::buildNameFrame() {
    Frame5 = frame(this, QStringLiteral("Frame5"), tr("Select your name and colour"));
    layout::place(Frame5, 120, 120, 5055, 2655);

    Label3 = plainLabel(Frame5, QStringLiteral("Label3"),
                        tr("Enter your name here or select one from the list."));
    layout::place(Label3, 480, 240, 4335, 255);

    imgMyCounter = named(new ClickablePicture(Frame5), QStringLiteral("imgMyCounter"));
    imgMyCounter->setPixmap(pictures::CounterPicture(m_context.MyCounterColour));
    layout::place(imgMyCounter, 120, 480, 255, 255);

    txtPlayerName = named(new QLineEdit(Frame5), QStringLiteral("txtPlayerName"));
    // Shown only: the English hint (Roster::DefaultLastPlayer) is what the code compares with.
    txtPlayerName->setPlaceholderText(tr("Enter your name here..."));
    layout::place(txtPlayerName, 480, 480, 4335, 285);

    lstPlayers = named(new QListWidget(Frame5), QStringLiteral("lstPlayers"));
    lstPlayers->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPlayers->setSortingEnabled(false);  // the roster keeps its own case-blind order
    layout::place(lstPlayers, 480, 840, 4335, 1620);

    const QFont buttonFont = fonts::font(QStringLiteral("MS Sans Serif"), 9.75);
    cmdSinglePlayer = named(new QPushButton(tr("Single Player Game"), this),
                            QStringLiteral("cmdSinglePlayer"));
    cmdSinglePlayer->setFont(buttonFont);
    layout::place(cmdSinglePlayer, 120, 2880, 2415, 735);

    cmdMultiPlayer = named(new QPushButton(tr("Multiplayer Game"), this),
                           QStringLiteral("cmdMultiPlayer"));
    cmdMultiPlayer->setFont(buttonFont);
    layout::place(cmdMultiPlayer, 2760, 2880, 2415, 735);
}

void SetupDialog::buildModeFrames() {
    Frame1 = frame(this, QStringLiteral("Frame1"), tr("Select Client or Host"));
    layout::place(Frame1, 120, 3840, 5055, 1335);
    Label2 =
        plainLabel(Frame1, QStringLiteral("Label2"),
                   tr("Select whether you are a joining player or hosting a game."));
    layout::place(Label2, 120, 240, 4815, 255);
    optClient = named(new QRadioButton(tr("Joining Player"), Frame1),
                      QStringLiteral("optClient"));
    optClient->setChecked(true);
    layout::place(optClient, 120, 600, 4815, 255);
    optHost =
        named(new QRadioButton(tr("Game Host"), Frame1), QStringLiteral("optHost"));
    layout::place(optHost, 120, 960, 4815, 255);

    fraJoiningPlayer =
        frame(this, QStringLiteral("fraJoiningPlayer"), tr("Joining a hosted game"));
    layout::place(fraJoiningPlayer, 120, 5400, 5055, 1695);
    Label1 = plainLabel(fraJoiningPlayer, QStringLiteral("Label1"),
                        tr("Enter the name or IP Address of the host computer."));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::place(Label1, 120, 240, 4815, 495);
    txtServer = named(new QLineEdit(fraJoiningPlayer), QStringLiteral("txtServer"));
    // The host box's hint, shown greyed while the box is empty.
    txtServer->setPlaceholderText(tr("Enter Computer Name or IP Address of game host..."));
    layout::place(txtServer, 120, 720, 4815, 285);
    cmdClient =
        named(new QPushButton(tr("Click to join a hosted game"), fraJoiningPlayer),
              QStringLiteral("cmdClient"));
    layout::place(cmdClient, 120, 1200, 4815, 375);

    fraHostPlayer = frame(this, QStringLiteral("fraHostPlayer"), tr("Game Host Setup"));
    layout::place(fraHostPlayer, 120, 5520, 5055, 1335);
    fraHostPlayer->hide();
    cmdServer = named(new QPushButton(tr("Click to host a game"), fraHostPlayer),
                      QStringLiteral("cmdServer"));
    // Narrower than the frame: the Port box stands beside it.
    layout::place(cmdServer, 120, 360, 3180, 375);
    lblLocalIP = plainLabel(fraHostPlayer, QStringLiteral("lblLocalIP"), QString());
    lblLocalIP->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Two lines, with room for them at any scale.
    layout::place(lblLocalIP, 120, 840, 4815, 465);
}

void SetupDialog::buildLobbyFrame() {
    Frame4 = frame(this, QStringLiteral("Frame4"),
                   tr("Step 3 - Host starts game when all players ready"));
    layout::place(Frame4, 120, 7320, 5055, 2295);
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const int top = 240 + 360 * i;
        // The disc's corners show the frame behind it, light or dark.
        auto* picture = named(new ClickablePicture(Frame4), indexed("imgPlayerCounter", i));
        layout::place(picture, 120, top, 255, 255);
        imgPlayerCounter[static_cast<std::size_t>(i)] = picture;

        auto* name = plainLabel(Frame4, indexed("lblPlayerName", i), QString());
        layout::place(name, 480, top, 2535, 255);
        lblPlayerName[static_cast<std::size_t>(i)] = name;

        auto* ready =
            named(new QCheckBox(tr("Ready"), Frame4), indexed("chkPlayerReady", i));
        layout::place(ready, 3720, top, 1215, 255);
        chkPlayerReady[static_cast<std::size_t>(i)] = ready;
    }
    cmdStart =
        named(new QPushButton(tr("Start Game"), Frame4), QStringLiteral("cmdStart"));
    cmdStart->setEnabled(false);
    layout::place(cmdStart, 120, 1800, 4815, 375);
}
