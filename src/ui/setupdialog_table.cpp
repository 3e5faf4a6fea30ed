// The setup dialog's table choices: the computer players' pace beside their level, "Play to"
// above Start Game, the colour names and initials of the discs, and another game in the same
// run keeping the previous dialog's roster and choices.
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "counterface.h"
#include "setupdialog.h"
#include "clickablepicture.h"
#include "layout.h"
#include "named.h"
#include "pictures.h"

namespace {

QString paceCaption(BotPace pace) {
    switch (pace) {
        case BotPace::Slow:
            //: How fast the computer players move.
            return QCoreApplication::translate("SetupDialog", "Slow");
        case BotPace::Fast:
            //: How fast the computer players move.
            return QCoreApplication::translate("SetupDialog", "Fast");
        case BotPace::Normal: break;
    }
    //: How fast the computer players move.
    return QCoreApplication::translate("SetupDialog", "Normal", "pace");
}

}  // namespace

void SetupDialog::buildTableControls() {
    // Below the computer players' level.
    cboComputerPace = named(new QComboBox(fraComputer), QStringLiteral("cboComputerPace"));
    for (BotPace pace : {BotPace::Slow, BotPace::Normal, BotPace::Fast}) {
        // Shown only: the pace's English name stays what Settings.ini and glyphbot get.
        cboComputerPace->addItem(paceCaption(pace), static_cast<int>(pace));
    }
    cboComputerPace->setCurrentIndex(1);
    cboComputerPace->setToolTip(tr("How fast the computer players move"));
    cboComputerPace->setAccessibleName(tr("Computer players' pace"));
    placeChoice(tr("P&ace:"), cboComputerPace, 2);

    // Below them, above "Play against the computer": how the game ends.
    cboPlayTo = named(new QComboBox(fraComputer), QStringLiteral("cboPlayTo"));
    cboPlayTo->setAccessibleName(tr("Play to"));
    cboPlayTo->setToolTip(
        tr("Play to: a single-player game or a game against the computer ends at the end of "
           "the round in which a player reaches this many points, or after this many rounds"));
    showPlayToChoice(PlayTo{});
    placeChoice(tr("Play &to:"), cboPlayTo, 3);

    // Names a screen reader can say for the controls whose text does not tell.
    txtPlayerName->setAccessibleName(tr("Your name"));
    lstPlayers->setAccessibleName(tr("Remembered names"));
    txtServer->setAccessibleName(tr("Host computer"));
    cboOpponents->setAccessibleName(tr("Computer opponents"));
    cboComputerLevel->setAccessibleName(tr("Computer players' level"));
    cboSeatLevel->setAccessibleName(tr("Added computer player's level"));
    showMyCounter();
}

void SetupDialog::connectTableControls() {
    m_colourClash = std::make_unique<ColourClash>(m_session);
    connect(cboComputerPace, &QComboBox::currentIndexChanged, this,
            &SetupDialog::saveComputerChoices);
    // The lobby's own disc cycles the colour as the one beside the name box does.
    connect(imgPlayerCounter[0], &ClickablePicture::clicked, this,
            &SetupDialog::onCounterClicked);
    connect(cboPlayTo, &QComboBox::currentIndexChanged, this, &SetupDialog::savePlayToChoice);
    // Only where this copy runs every seat: before a network role is taken.
    connect(&m_session, &GameSession::lobbyChanged, this, [this] {
        cboPlayTo->setEnabled(m_context.NetworkRole == NetworkRole::SinglePlayer);
    });
}

namespace {
QVariant playToData(const PlayTo& choice) {
    return QVariantList{static_cast<int>(choice.goal), choice.amount};
}
}  // namespace

PlayTo SetupDialog::playToChoice() const {
    PlayTo choice;
    const QVariantList data = cboPlayTo->currentData().toList();
    if (data.size() == 2) {
        choice.goal = static_cast<PlayTo::Goal>(data[0].toInt());
        choice.amount = data[1].toInt();
    }
    return choice;
}

void SetupDialog::showPlayToChoice(const PlayTo& choice) {
    m_loadingChoices = true;
    cboPlayTo->clear();
    const PlayTo::Offer offer = PlayTo::Offered(choice);
    for (const PlayTo& p : offer.choices) cboPlayTo->addItem(p.Caption(), playToData(p));
    cboPlayTo->setCurrentIndex(static_cast<int>(offer.chosen));
    m_loadingChoices = false;
}

void SetupDialog::savePlayToChoice() {
    if (m_loadingChoices) return;
    playToChoice().Save(m_context.settingsPath());
}

void SetupDialog::showMyCounter() {
    const int c = m_context.MyCounterColour;
    imgMyCounter->setPixmap(pictures::CounterPicture(c));
    const QString words = counterface::Description(c);
    //: %1 describes the player's counter (its colour).
    imgMyCounter->setToolTip(tr("%1 (click for another colour)").arg(words));
    imgMyCounter->setAccessibleName(words);
}

void SetupDialog::showLobbyDisc(int slot) {
    const Lobby::Slot& s = m_lobby.slot(slot);
    ClickablePicture* disc = imgPlayerCounter[static_cast<std::size_t>(slot)];
    if (!lobbySlotUsed(slot)) {
        disc->clear();  // a slot nobody holds shows no disc
        disc->setToolTip(QString());
        disc->setAccessibleName(QString());
        return;
    }
    disc->setPixmap(pictures::CounterPicture(s.colour));
    const QString words = counterface::Description(s.colour, s.name);
    disc->setToolTip(words);
    disc->setAccessibleName(words);
}

void SetupDialog::keepChoicesOf(const SetupDialog& previous) {
    m_roster = previous.m_roster;
    showRoster();
    txtPlayerName->setText(previous.txtPlayerName->text());
    m_session.setCounterColour(previous.m_context.MyCounterColour);
    showMyCounter();
    ShowLobby();
    showComputerChoices(previous.computerChoices());
    showPlayToChoice(previous.playToChoice());
}
