#include "rosterpanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "clickablepicture.h"
#include "counterface.h"
#include "layout.h"
#include "namebox.h"
#include "named.h"
#include "pictures.h"
#include "setuplayout.h"

RosterPanel::RosterPanel(QWidget* dialog) : QObject(dialog) {
    m_frame =
        setuplayout::frame(dialog, QStringLiteral("Frame5"), tr("Select your name and colour"));
    layout::place(m_frame, 120, 120, 5055, 2655);

    m_note = setuplayout::plainLabel(m_frame, QStringLiteral("Label3"),
                                     tr("Enter your name here or select one from the list."));
    layout::place(m_note, 480, 240, 4335, 255);

    m_counter = named(new ClickablePicture(m_frame), QStringLiteral("imgMyCounter"));
    layout::place(m_counter, 120, 480, 255, 255);

    m_nameBox = named(new QLineEdit(m_frame), QStringLiteral("txtPlayerName"));
    // Shown only: the English hint (Roster::DefaultLastPlayer) is what the code compares with.
    m_nameBox->setPlaceholderText(tr("Enter your name here..."));
    layout::place(m_nameBox, 480, 480, 4335, 285);

    m_list = named(new QListWidget(m_frame), QStringLiteral("lstPlayers"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);  // the roster keeps its own case-blind order
    layout::place(m_list, 480, 840, 4335, 1620);

    // Names a screen reader can say for the controls whose text does not tell.
    m_nameBox->setAccessibleName(tr("Your name"));
    m_list->setAccessibleName(tr("Remembered names"));

    connect(m_nameBox, &QLineEdit::textChanged, this, &RosterPanel::nameChanged);
    connect(m_nameBox, &QLineEdit::returnPressed, this, &RosterPanel::enterPressed);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_syncing) m_roster.setSelectedIndex(row);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RosterPanel::rosterDoubleClicked);
    connect(m_counter, &ClickablePicture::clicked, this, &RosterPanel::counterClicked);
}

void RosterPanel::load(const QString& settingsPath) {
    m_roster.loadPlayerList(settingsPath);
    showRoster();
}

void RosterPanel::save(const QString& settingsPath) const {
    m_roster.savePlayerList(settingsPath, m_nameBox->text());
}

QString RosterPanel::name() const { return m_nameBox->text(); }

void RosterPanel::setName(const QString& name) { m_nameBox->setText(name); }

void RosterPanel::showCounter(int colour) {
    m_counter->setPixmap(pictures::counterPicture(colour));
    const QString words = counterface::description(colour);
    //: %1 describes the player's counter (its colour).
    m_counter->setToolTip(tr("%1 (click for another colour)").arg(words));
    m_counter->setAccessibleName(words);
}

void RosterPanel::keepChoicesOf(const RosterPanel& previous) {
    m_roster = previous.m_roster;
    showRoster();
    m_nameBox->setText(previous.name());
}

void RosterPanel::showRoster() {
    m_syncing = true;
    m_list->clear();
    m_list->addItems(m_roster.entries());
    m_syncing = false;
    // Setting the name box text runs the name box change, which selects an entry.
    if (m_nameBox->text() == m_roster.nameBoxText()) {
        showSelection();
    } else {
        m_nameBox->setText(m_roster.nameBoxText());
    }
}

void RosterPanel::showSelection() {
    m_syncing = true;
    const int selected = m_roster.selectedIndex();
    m_list->setCurrentRow(selected);
    if (selected < 0) m_list->clearSelection();
    m_syncing = false;
}

void RosterPanel::nameChanged(const QString& text) {
    // A name the wire cannot carry is fitted first; the box then reports the fitting text.
    if (namebox::fit(m_nameBox)) return;
    m_roster.setNameBoxText(text);
    showSelection();
}

void RosterPanel::enterPressed() {
    const int index = m_roster.enterPressed();
    m_syncing = true;
    m_list->insertItem(index, m_roster.entry(index));
    m_syncing = false;
    showSelection();
    emit nameEntered();  // kept at once, however the program ends later
}

void RosterPanel::rosterDoubleClicked() {
    if (m_roster.selectedIndex() < 0) return;
    m_nameBox->setText(m_roster.entry(m_roster.selectedIndex()));
}
