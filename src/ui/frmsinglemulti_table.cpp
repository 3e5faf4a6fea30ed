// The setup dialog's table choices: the computer players' pace beside their level, "Play to"
// above Start Game, the colour names and initials of the discs, and another game in the same
// run keeping the previous dialog's roster and choices.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "counterface.h"
#include "frmsinglemulti.h"
#include "frmsinglemulti_picture.h"
#include "layout.h"
#include "pictures.h"

namespace {
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
}  // namespace

// Must run before connectTableControls(), which needs these widgets to exist; the starting values
// set here therefore trigger no save. Frame1, Frame4 and imgMyCounter must already be there.
void frmSingleMulti::buildTableControls() {
    // Beside the computer players' level.
    cboComputerPace = named(new QComboBox(Frame1), QStringLiteral("cboComputerPace"));
    for (BotPace pace : {BotPace::Slow, BotPace::Normal, BotPace::Fast}) {
        QString caption = BotPaceName(pace);
        caption[0] = caption[0].toUpper();
        cboComputerPace->addItem(caption, static_cast<int>(pace));
    }
    // Row 1 is Normal, by the order of the loop above.
    cboComputerPace->setCurrentIndex(1);
    cboComputerPace->setToolTip(QStringLiteral("How fast the computer players move"));
    cboComputerPace->setAccessibleName(QStringLiteral("Computer players' pace"));
    layout::place(cboComputerPace, 3900, 555, 1035, 330);

    // Between the lobby's four rows and Start Game.
    chkPlayTo = named(new QCheckBox(QStringLiteral("Play to"), Frame4), QStringLiteral("chkPlayTo"));
    layout::place(chkPlayTo, 120, 1440, 1020, 255);
    spnPlayTo = named(new QSpinBox(Frame4), QStringLiteral("spnPlayTo"));
    // The range comes first: a spin box clamps setValue() to the range it has at that moment,
    // which starts as 0 to 99.
    spnPlayTo->setRange(PlayTo::MinAmount, PlayTo::MaxAmount);
    spnPlayTo->setValue(PlayTo::DefaultPoints);
    spnPlayTo->setAccessibleName(QStringLiteral("Play to how many"));
    layout::place(spnPlayTo, 1140, 1395, 960, 330);
    cboPlayTo = named(new QComboBox(Frame4), QStringLiteral("cboPlayTo"));
    cboPlayTo->addItem(QStringLiteral("points"), static_cast<int>(PlayTo::Goal::Points));
    cboPlayTo->addItem(QStringLiteral("rounds"), static_cast<int>(PlayTo::Goal::Rounds));
    cboPlayTo->setAccessibleName(QStringLiteral("Play to points or rounds"));
    layout::place(cboPlayTo, 2160, 1395, 1200, 330);
    for (QWidget* w : std::initializer_list<QWidget*>{chkPlayTo, spnPlayTo, cboPlayTo})
        w->setToolTip(QStringLiteral(
            "A single-player game or a game against the computer ends at the end of the round "
            "in which a player reaches this many points, or after this many rounds"));
    // The tick box starts unticked, and the amount and unit are open only while it is ticked.
    spnPlayTo->setEnabled(false);
    cboPlayTo->setEnabled(false);
    showMyCounter();
}

void frmSingleMulti::connectTableControls() {
    m_colourClash = std::make_unique<ColourClash>(m_session);
    connect(cboComputerPace, &QComboBox::currentIndexChanged, this,
            &frmSingleMulti::saveComputerChoices);
    // The lobby's own disc cycles the colour as the one beside the name box does.
    connect(imgPlayerCounter[0], &ClickablePicture::clicked, this,
            &frmSingleMulti::onCounterClicked);
    // showPlayToChoice() can tick the box while a network role keeps it disabled; the amount and
    // unit must then stay disabled too, hence the second test.
    connect(chkPlayTo, &QCheckBox::toggled, this, [this](bool on) {
        spnPlayTo->setEnabled(on && chkPlayTo->isEnabled());
        cboPlayTo->setEnabled(on && chkPlayTo->isEnabled());
        savePlayToChoice();
    });
    connect(spnPlayTo, &QSpinBox::valueChanged, this, &frmSingleMulti::savePlayToChoice);
    connect(cboPlayTo, &QComboBox::currentIndexChanged, this, &frmSingleMulti::savePlayToChoice);
    // Only where this copy runs every seat: before a network role is taken.
    connect(&m_session, &GameSession::lobbyChanged, this, [this] {
        // With role 0 and the box ticked all three controls are open, with role 0 and no tick only
        // the box itself, and with any other role none.
        const bool free = m_context.NetworkRole == 0;
        chkPlayTo->setEnabled(free);
        spnPlayTo->setEnabled(free && chkPlayTo->isChecked());
        cboPlayTo->setEnabled(free && chkPlayTo->isChecked());
    });
}

// Unticked, the goal stays as a new PlayTo has it, but the amount is still taken from the spin
// box, so the number survives being passed on to showPlayToChoice().
PlayTo frmSingleMulti::playToChoice() const {
    PlayTo choice;
    if (chkPlayTo->isChecked())
        choice.goal = static_cast<PlayTo::Goal>(cboPlayTo->currentData().toInt());
    choice.amount = spnPlayTo->value();
    return choice;
}

void frmSingleMulti::showPlayToChoice(const PlayTo& choice) {
    // The setters below can emit change signals that lead to savePlayToChoice(). Without this
    // flag, going from points to rounds would save the new unit with the old amount before
    // setValue() runs.
    m_loadingChoices = true;
    chkPlayTo->setChecked(choice.goal != PlayTo::Goal::Endless);
    // An endless choice only clears the tick; the unit box keeps its row, since its list has no
    // entry for endless.
    if (choice.goal != PlayTo::Goal::Endless)
        cboPlayTo->setCurrentIndex(cboPlayTo->findData(static_cast<int>(choice.goal)));
    spnPlayTo->setValue(choice.amount);
    m_loadingChoices = false;
}

void frmSingleMulti::savePlayToChoice() {
    if (m_loadingChoices) return;
    playToChoice().Save(m_context.settingsPath());
}

void frmSingleMulti::showMyCounter() {
    const int c = m_context.MyCounterColour;
    imgMyCounter->setPixmap(pictures::CounterPicture(c));
    const QString words = counterface::Description(c);
    imgMyCounter->setToolTip(words + QStringLiteral(" (click for another colour)"));
    imgMyCounter->setAccessibleName(words);
}

void frmSingleMulti::showLobbyDisc(int slot) {
    const Lobby::Slot& s = m_lobby.slot(slot);
    ClickablePicture* disc = imgPlayerCounter[static_cast<std::size_t>(slot)];
    // Slot 0 is this copy's own and counts as taken once there is a network role; for the others
    // the lobby is asked. A seat without a player still shows its disc, but the words then give
    // the colour alone.
    const bool player = slot == 0 ? m_context.NetworkRole != 0 : m_lobby.holdsPlayer(slot);
    disc->setPixmap(pictures::CounterPicture(s.colour));
    const QString words = counterface::Description(s.colour, player ? s.name : QString());
    disc->setToolTip(words);
    disc->setAccessibleName(words);
}

// Roster, name and colour are handed over before showMyCounter() and ShowLobby() refresh the
// display. The play-to choice goes through showPlayToChoice(), so carrying it over does not write
// it to the settings.
void frmSingleMulti::keepChoicesOf(const frmSingleMulti& previous) {
    m_roster = previous.m_roster;
    showRoster();
    txtPlayerName->setText(previous.txtPlayerName->text());
    m_session.setCounterColour(previous.m_context.MyCounterColour);
    showMyCounter();
    ShowLobby();
    showComputerChoices(previous.computerChoices());
    showPlayToChoice(previous.playToChoice());
}
