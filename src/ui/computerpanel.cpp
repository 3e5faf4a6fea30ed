/*
 * Builds the setup dialog's controls for computer players and the game's goal, and adds single
 * computer players to a hosted lobby. Each box keeps its value as item data, which choices and
 * playTo read back; a change by the player is saved to the settings at once, while m_loading holds
 * saving back when code fills the boxes. The play button only emits playClicked, leaving the start
 * to whoever listens. Failures reported by m_bots all pass through playerFailed, which picks who
 * deals with them. The add button's state is worked out in updateAddButton, to be called after
 * anything it depends on has changed.
 */
#include "computerpanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "layout.h"
#include "mainwindow.h"
#include "named.h"
#include "netlink.h"

namespace {

QString levelCaption(BotLevel level) {
    switch (level) {
        case BotLevel::Easy:
            //: A computer player's level.
            return QCoreApplication::translate("ComputerPanel", "Easy");
        case BotLevel::Hard:
            //: A computer player's level.
            return QCoreApplication::translate("ComputerPanel", "Hard");
        // Normal leaves the switch for the shared return, so a value outside the enum gets a
        // caption too. The extra "level" there keeps this "Normal" apart from the pace's, as a
        // language may need two different words.
        case BotLevel::Normal:
            break;
    }
    //: A computer player's level.
    return QCoreApplication::translate("ComputerPanel", "Normal", "level");
}

QString paceCaption(BotPace pace) {
    switch (pace) {
        case BotPace::Slow:
            //: How fast the computer players move.
            return QCoreApplication::translate("ComputerPanel", "Slow");
        case BotPace::Fast:
            //: How fast the computer players move.
            return QCoreApplication::translate("ComputerPanel", "Fast");
        case BotPace::Normal:
            break;
    }
    //: How fast the computer players move.
    return QCoreApplication::translate("ComputerPanel", "Normal", "pace");
}

// The level itself is the item's data, so levelOf and showLevel do not depend on the translated
// caption or the order of the items.
QComboBox* levelBox(QWidget* parent, const QString& name) {
    auto* box = named(new QComboBox(parent), name);
    for (BotLevel level : {BotLevel::Easy, BotLevel::Normal, BotLevel::Hard}) {
        // Shown only: the level's English name stays what Settings.ini and glyphbot get.
        box->addItem(levelCaption(level), static_cast<int>(level));
    }
    return box;
}

BotLevel levelOf(const QComboBox* box) { return static_cast<BotLevel>(box->currentData().toInt()); }

void showLevel(QComboBox* box, BotLevel level) {
    box->setCurrentIndex(box->findData(static_cast<int>(level)));
}

// Goal first, then amount: playTo reads them back in this order and expects exactly two entries.
QVariant playToData(const PlayTo& choice) {
    return QVariantList{static_cast<int>(choice.goal), choice.amount};
}

}  // namespace

// The boxes get their first values before their signals are connected, so building the panel does
// not overwrite saved settings. m_game is given *m_bots, so the class must declare m_bots before
// m_game: members are initialised in the order of declaration, not of this list.
ComputerPanel::ComputerPanel(GameSession& session, MainWindow& main, QWidget* dialog)
    : QObject(dialog),
      m_session(session),
      m_main(main),
      m_dialog(dialog),
      m_bots(std::make_unique<BotProcesses>()),
      m_game(std::make_unique<ComputerGame>(session, *m_bots)) {
    // Comes first because it creates m_frame, the parent of the pace and goal boxes and of the
    // captions made by placeChoice.
    buildChoices(dialog);
    buildSeatControls(dialog);

    // Below the level: how fast the computer players move.
    m_paceBox = named(new QComboBox(m_frame), QStringLiteral("cboComputerPace"));
    for (BotPace pace : {BotPace::Slow, BotPace::Normal, BotPace::Fast}) {
        // Shown only: the pace's English name stays what Settings.ini and glyphbot get.
        m_paceBox->addItem(paceCaption(pace), static_cast<int>(pace));
    }
    // Index 1 is Normal in the list above.
    m_paceBox->setCurrentIndex(1);
    m_paceBox->setToolTip(tr("How fast the computer players move"));
    m_paceBox->setAccessibleName(tr("Computer players' pace"));
    placeChoice(tr("P&ace:"), m_paceBox, 2);

    // Below them, above "Play against the computer": how the game ends.
    m_playToBox = named(new QComboBox(m_frame), QStringLiteral("cboPlayTo"));
    m_playToBox->setAccessibleName(tr("Play to"));
    m_playToBox->setToolTip(
        tr("Play to: a single-player game or a game against the computer ends at the end of "
           "the round in which a player reaches this many points, or after this many rounds"));
    showPlayTo(PlayTo{});
    placeChoice(tr("Play &to:"), m_playToBox, 3);

    m_opponentsBox->setAccessibleName(tr("Computer opponents"));
    m_levelBox->setAccessibleName(tr("Computer players' level"));
    m_seatLevelBox->setAccessibleName(tr("Added computer player's level"));

    connect(m_playButton, &QPushButton::clicked, this, &ComputerPanel::playClicked);
    connect(m_addButton, &QPushButton::clicked, this, &ComputerPanel::addPlayer);
    connect(m_opponentsBox, &QComboBox::currentIndexChanged, this, &ComputerPanel::saveChoices);
    // The two level boxes mirror each other. Picking Hard here sets the other box, whose handler
    // sets this one to Hard again; as that is already current, no further signal follows and the
    // chain ends. Both handlers save, with the same values.
    connect(m_levelBox, &QComboBox::currentIndexChanged, this, [this] {
        showLevel(m_seatLevelBox, levelOf(m_levelBox));
        saveChoices();
    });
    connect(m_seatLevelBox, &QComboBox::currentIndexChanged, this, [this] {
        showLevel(m_levelBox, levelOf(m_seatLevelBox));
        saveChoices();
    });
    connect(m_paceBox, &QComboBox::currentIndexChanged, this, &ComputerPanel::saveChoices);
    connect(m_playToBox, &QComboBox::currentIndexChanged, this, &ComputerPanel::savePlayTo);
    connect(m_bots.get(), &BotProcesses::botEnded, this,
            [this](const QString& name, const QString& reason) {
                QString text =
                    tr("The computer player %1 stopped before the game began.").arg(name);
                // The reason goes on a line of its own below the message.
                if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
                playerFailed(text);
            });
    connect(m_bots.get(), &BotProcesses::startFailed, this,
            [this](const QString&, const QString& text) { playerFailed(text); });
    // The host leaving or closing the game ends its computer players.
    connect(&m_session, &GameSession::programEnded, m_bots.get(), &BotProcesses::stopAll);
    // Only where this copy runs every seat: before a network role is taken.
    connect(&m_session, &GameSession::lobbyChanged, this, [this] {
        m_playToBox->setEnabled(m_session.context().networkRole == NetworkRole::SinglePlayer);
    });
}

ComputerPanel::~ComputerPanel() = default;

void ComputerPanel::buildChoices(QWidget* dialog) {
    // A frame of their own right of the name and mode frames, each choice with its caption.
    m_frame = named(new QGroupBox(tr("Computer players and goal"), dialog),
                    QStringLiteral("fraComputer"));
    layout::place(m_frame, FrameLeft, 120, FrameWidth, 2655);
    m_opponentsBox = named(new QComboBox(m_frame), QStringLiteral("cboOpponents"));
    // The number is kept as the item's data, which choices reads instead of the caption.
    for (int n = 1; n <= 3; ++n) {
        //: How many computer players to play against.
        m_opponentsBox->addItem(n == 1 ? tr("1 opponent") : tr("%n opponents", nullptr, n), n);
    }
    placeChoice(tr("&Opponents:"), m_opponentsBox, 0);
    m_levelBox = levelBox(m_frame, QStringLiteral("cboComputerLevel"));
    //: The computer players' level (easy, normal, hard).
    placeChoice(tr("&Level:"), m_levelBox, 1);
    m_playButton = named(new QPushButton(tr("Play against the computer"), m_frame),
                         QStringLiteral("cmdPlayComputer"));
    // Row 3, the last choice, ends at 360 + 3 * 360 + 330 = 1770, so the button at 1905 stands
    // clear of it.
    layout::place(m_playButton, 120, 1905, FrameWidth - 240, 375);
}

// These controls are children of the dialog and not of m_frame, so showSeatControls has to show or
// hide each of them. They start hidden.
void ComputerPanel::buildSeatControls(QWidget* dialog) {
    // Between the host frame and the lobby, shown with the host frame.
    m_seatLevelBox = levelBox(dialog, QStringLiteral("cboSeatLevel"));
    m_seatLevelCaption =
        named(new QLabel(tr("Le&vel:"), dialog), QStringLiteral("cboSeatLevelCaption"));
    m_seatLevelCaption->setTextFormat(Qt::PlainText);
    m_seatLevelCaption->setBuddy(m_seatLevelBox);
    layout::place(m_seatLevelCaption, 120, 6975, 720, 255);
    layout::place(m_seatLevelBox, 840, 6930, 1440, 345);
    m_addButton =
        named(new QPushButton(tr("Add computer player"), dialog), QStringLiteral("cmdAddComputer"));
    layout::place(m_addButton, 2385, 6930, 2790, 345);
    showSeatControls(false);
    updateAddButton();
}

// Rows are 360 apart and boxes 330 high: row 2 starts at 1080 and ends at 1410, 30 above row 3.
// The caption sits 38 lower than its box's top edge, and its name is derived from the box's, as in
// cboOpponentsCaption.
void ComputerPanel::placeChoice(const QString& caption, QWidget* box, int row) {
    const int top = 360 + 360 * row;
    auto* label =
        named(new QLabel(caption, m_frame), box->objectName() + QStringLiteral("Caption"));
    // As buddy, the box gets the focus when the caption's shortcut key is pressed.
    label->setBuddy(box);
    label->setTextFormat(Qt::PlainText);
    layout::place(label, 120, top + 38, 1080, 255);
    layout::place(box, 1260, top, FrameWidth - 1260 - 120, 330);
}

ComputerChoices ComputerPanel::choices() const {
    ComputerChoices choices;
    choices.opponents = m_opponentsBox->currentData().toInt();
    choices.level = levelOf(m_levelBox);
    choices.pace = static_cast<BotPace>(m_paceBox->currentData().toInt());
    return choices;
}

// Each value must be one its box offers, such as 1 to 3 opponents; findData gives -1 for others,
// which leaves the box without a selection.
void ComputerPanel::showChoices(const ComputerChoices& choices) {
    // Without this, the first box to change would save its new value together with the old values
    // of the boxes not yet set.
    m_loading = true;
    m_opponentsBox->setCurrentIndex(m_opponentsBox->findData(choices.opponents));
    showLevel(m_levelBox, choices.level);
    showLevel(m_seatLevelBox, choices.level);
    m_paceBox->setCurrentIndex(m_paceBox->findData(static_cast<int>(choices.pace)));
    m_loading = false;
}

void ComputerPanel::saveChoices() {
    if (!m_loading) choices().save(m_session.context().settingsPath());
}

PlayTo ComputerPanel::playTo() const {
    PlayTo choice;
    const QVariantList data = m_playToBox->currentData().toList();
    // With nothing selected the data is an empty list, and the default PlayTo is returned.
    if (data.size() == 2) {
        choice.goal = static_cast<PlayTo::Goal>(data[0].toInt());
        choice.amount = data[1].toInt();
    }
    return choice;
}

// The list is built anew each time because what is offered depends on the choice passed in.
// Clearing and filling change the index, hence m_loading around them.
void ComputerPanel::showPlayTo(const PlayTo& choice) {
    m_loading = true;
    m_playToBox->clear();
    const PlayTo::Offer offer = PlayTo::offered(choice);
    for (const PlayTo& p : offer.choices) m_playToBox->addItem(p.caption(), playToData(p));
    m_playToBox->setCurrentIndex(static_cast<int>(offer.chosen));
    m_loading = false;
}

void ComputerPanel::savePlayTo() {
    if (!m_loading) playTo().save(m_session.context().settingsPath());
}

QWidget* ComputerPanel::lastControl() const { return m_playToBox; }

void ComputerPanel::showSeatControls(bool shown) {
    m_seatLevelCaption->setVisible(shown);
    m_seatLevelBox->setVisible(shown);
    m_addButton->setVisible(shown);
}

void ComputerPanel::setPlayEnabled(bool enabled) { m_playButton->setEnabled(enabled); }

void ComputerPanel::updateAddButton() {
    // The host role alone is not enough: without a listening port there is nothing for a computer
    // player to connect to.
    const bool hosting = m_session.context().networkRole == NetworkRole::Host &&
                         m_session.setup().listeningPort() != 0;
    // No player can be added while m_game is still waiting for its own, once the game has begun,
    // or when the lobby has no free seat.
    m_addButton->setEnabled(hosting && !m_begun && !m_session.hasGameStarted() &&
                            !m_game->waiting() && m_bots->freeSeats(m_session.lobby()) > 0);
}

bool ComputerPanel::addPlayer() {
    // Refreshing the button first lets its state serve as the test, so the conditions stand in one
    // place and a stale button cannot let a call through.
    updateAddButton();
    if (!m_addButton->isEnabled()) return false;
    QString error;
    // startFor takes no pace, so it has to be set on m_bots beforehand.
    m_bots->setPace(choices().pace);
    if (!m_bots->startFor(m_session.lobby(), levelOf(m_seatLevelBox),
                          m_session.setup().listeningPort(), nullptr, &error)) {
        m_main.showMessageBox(error, {}, m_dialog);
        return false;
    }
    // The new player may have taken the last free seat.
    updateAddButton();
    return true;
}

void ComputerPanel::playerFailed(const QString& text) {
    // Done before the early return, as a player that stopped can change what the button allows
    // even when nothing is told.
    updateAddButton();
    // The messages concern the time before the game, so they are dropped once it has begun or the
    // session is being left.
    if (m_begun || m_session.hasGameStarted() || m_session.leaving()) return;
    // While a game against the computer waits for its players, losing one fails that whole start,
    // so m_game is told. Otherwise it was a player added to the lobby, and a box is enough.
    if (m_game->waiting()) {
        m_game->fail(text);
    } else {
        m_main.showMessageBox(text, {}, m_dialog);
    }
}
