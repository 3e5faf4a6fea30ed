/*
 * Paints the game table from the model. The constructor ties model, word panel and hint signals to
 * the show methods, which read the current state back from the model and write it into the view's
 * widgets. Nothing here changes the model, and signals of the word boxes are blocked while they
 * are rewritten, so a repaint is not taken for input by the player. showAll paints squares, rack,
 * rows, dice and header in one pass, while the other widgets follow their signals. The flying
 * letter is the one widget made and deleted here.
 */
#include "tabledisplay.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardwidgets.h"
#include "elided.h"
#include "fonts.h"
#include "gamemodel.h"
#include "hintgiver.h"
#include "layout.h"
#include "mainwindowview.h"
#include "pictures.h"
#include "tilestyle.h"

namespace {
// The target square a hint marks: its own fill, a thick green outline.
QString markedTile(ColourValue fill) {
    // A style sheet set on a label replaces the previous one whole, so fill, text colour and
    // border are all given together.
    return QStringLiteral("background: %1; color: black; border: 4px solid rgb(0,150,0);")
        .arg(tilestyle::colour(fill));
}
}  // namespace

TableDisplay::TableDisplay(GameModel& model, MainWindowView& view, const HintGiver& hints,
                           QWidget* client)
    : QObject(client), m_model(model), m_view(view), m_hints(hints), m_client(client) {
    connect(&m_model, &GameModel::squareChanged, this, &TableDisplay::showSquare);
    // The handler does not know which square carried the mark before, so every square is
    // repainted; that takes the old outline away as well as drawing the new one.
    connect(&m_hints, &HintGiver::markChanged, this, [this] {
        for (int i = 0; i < Board::SquareCount; ++i) showSquare(i);
    });
    connect(&m_model, &GameModel::counterChanged, this, &TableDisplay::showCounter);
    connect(&m_model, &GameModel::rowChanged, this, &TableDisplay::showRow);
    connect(&m_model, &GameModel::wordBoxChanged, this, &TableDisplay::showWordBox);
    connect(&m_model, &GameModel::wordBoxSelected, this, [this](int k, int index) {
        QComboBox* box = m_view.wordBoxes[static_cast<std::size_t>(k)];
        // The choice comes from the model, so the box must not report it again as if the player
        // had made it.
        const QSignalBlocker block(box);
        // Passing through no selection makes the index a real change even when it is already the
        // current one.
        box->setCurrentIndex(-1);
        box->setCurrentIndex(index);
    });
    connect(&m_model, &GameModel::diceChanged, this, &TableDisplay::showDice);
    connect(&m_model, &GameModel::rackChanged, this, &TableDisplay::showRackSlot);
    connect(&m_model, &GameModel::flightChanged, this, &TableDisplay::showFlight);
    connect(&m_model, &GameModel::wordButtonsChanged, this, &TableDisplay::showWordButtons);
    const WordPanel& panel = m_model.wordPanel();
    // The lambda refers to the model's own panel, not to a copy, which holds because the model
    // outlives this object. Having this object as the context ends the connection with it.
    connect(&panel, &WordPanel::resultLineChanged, this,
            [this, &panel] { m_view.resultLine->setText(panel.resultLine()); });
    connect(&panel, &WordPanel::headerChanged, this, &TableDisplay::showHeader);
}

void TableDisplay::showAll() {
    for (int i = 0; i < Board::SquareCount; ++i) showSquare(i);
    for (int i = 0; i < Rack::SlotCount; ++i) showRackSlot(i);
    for (int k = 0; k < GameModel::PlayerCount; ++k) showRow(k);
    showDice();
    showHeader();
}

// Highlight and hint are independent: the highlight picks the fill, the hint picks the outline. A
// highlighted square that is also marked shows the highlight colour inside the green border.
void TableDisplay::showSquare(int i) {
    const ColourValue c = m_model.isHighlighted(i) ? HighlightColour : NormalSquareColour;
    m_view.squares[static_cast<std::size_t>(i)]->setStyleSheet(
        i == m_hints.markedSquare() ? markedTile(c) : tilestyle::tile(c));
}

void TableDisplay::showCounter(int k) {
    const Counter& c = m_model.counter(k);
    QLabel* img = m_view.counters[static_cast<std::size_t>(k)];
    img->setPixmap(pictures::counterPicture(c.colour, img->palette()));
    // A negative position is no place on the board: the label then stays where it was, while its
    // picture, visibility and cursor are still brought up to date.
    if (c.position >= 0) {
        const QPointF at = m_model.board().counterPosition(c.position);
        img->move(layout::px(at.x()), layout::px(at.y()));
    }
    img->setVisible(c.visible);
    // Only counter 0 can offer the open hand, and only while it is draggable; the other counters
    // keep the arrow whatever their flag says.
    img->setCursor(k == 0 && c.draggable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TableDisplay::showRow(int k) {
    const PlayerRow& row = m_model.row(k);
    const auto i = static_cast<std::size_t>(k);
    m_view.rowCounters[i]->setPixmap(
        pictures::counterPicture(row.colour, m_view.rowCounters[i]->palette()));
    showElided(m_view.rowNames[i], row.name, true);  // bold while the player has the turn
    showNumber(m_view.rowTurns[i], QString::number(row.turns));
    showNumber(m_view.rowTotals[i], QString::number(row.total));
    showNumber(m_view.rowAverages[i], row.average);
    // A row may have no label for the last word's score, so this pointer is tested, unlike the
    // row's other labels, which must exist.
    if (m_view.rowWordScores[i]) m_view.rowWordScores[i]->setText(row.lastWordScore);
}

// The fit starts from the full 9.75 size on each call, so a short number following a long one gets
// the large font back. It measures against the label's width at that moment; after a resize the
// font is only right again at the next call.
void TableDisplay::showNumber(QLabel* label, const QString& text) {
    // A long number takes a smaller font rather than losing digits at the label's edge.
    const QFont f = fonts::fitted(fonts::font(QStringLiteral("Arial"), 9.75), text, label->width());
    label->setFont(f);
    label->setText(text);
    // Past what even the smallest font shows, the whole number is one hover away.
    label->setToolTip(QFontMetrics(f).horizontalAdvance(text) > label->width() ? text : QString());
}

// Replaces the list without losing what is typed in the box. With "CA" typed and "CAT" first in
// the new list, the box still reads "CA" afterwards, with no entry selected.
void TableDisplay::showWordBox(int k) {
    QComboBox* box = m_view.wordBoxes[static_cast<std::size_t>(k)];
    const QSignalBlocker block(box);
    // Must be read before clear(), which empties the edit field too.
    const QString text = box->currentText();
    box->clear();
    box->addItems(m_model.row(k).words.items());
    // Adding items to an empty box can select the first one and put its text in the edit field;
    // this undoes the selection before the typed text is put back.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void TableDisplay::showDice() {
    for (int i = 0; i < Dice::Count; ++i)
        m_view.dice[static_cast<std::size_t>(i)]->setPixmap(
            pictures::diePicture(m_model.dice().pictureNumber(i)));
}

void TableDisplay::showRackSlot(int i) {
    DropLabel* slot = m_view.rackSlots[static_cast<std::size_t>(i)];
    slot->setText(m_model.rack().slot(i));
    // The flashing flag concerns the double word slot alone, so every other slot gets the normal
    // colour even while it is set.
    const bool flash = i == Rack::DoubleWordSlot && m_model.words().slot19Flashing();
    slot->setStyleSheet(tilestyle::tile(flash ? HighlightColour : NormalSquareColour));
}

// Called for each change of the flight: the first call with a flight makes the label, later ones
// move it, and the call without a flight deletes it.
void TableDisplay::showFlight() {
    const auto& flight = m_model.letterFlight().flight();
    if (!flight) {
        delete m_view.flyingLetter;
        // The pointer must be cleared, because a null pointer is what makes the next flight create
        // a new label.
        m_view.flyingLetter = nullptr;
        return;
    }
    if (!m_view.flyingLetter) {
        // As a child of the client area, the label takes positions in the same coordinates as the
        // squares and the rack.
        m_view.flyingLetter = new QLabel(m_client);
        m_view.flyingLetter->setObjectName(QStringLiteral("FlyingLetter"));
        // The letter passes over other controls, and clicks must reach those instead of the label.
        m_view.flyingLetter->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps the label from reading a caption as rich text.
        m_view.flyingLetter->setTextFormat(Qt::PlainText);
        m_view.flyingLetter->setAlignment(Qt::AlignCenter);
        m_view.flyingLetter->setFont(fonts::font(QStringLiteral("Arial"), 18));
        m_view.flyingLetter->setStyleSheet(QStringLiteral("background: %1; color: black;")
                                               .arg(tilestyle::colour(NormalSquareColour)));
        m_view.flyingLetter->resize(layout::px(375), layout::px(375));
        // A child made after its parent is already on screen stays hidden until it is shown
        // explicitly.
        m_view.flyingLetter->show();
    }
    m_view.flyingLetter->setText(flight->caption);
    m_view.flyingLetter->move(layout::px(flight->position.x()), layout::px(flight->position.y()));
    // Repeated at every step, so the letter stays above sibling widgets raised since the last one.
    m_view.flyingLetter->raise();
}

void TableDisplay::showWordButtons() {
    m_view.checkButton->setEnabled(m_model.words().canCheckWord());
    m_view.skipButton->setEnabled(m_model.words().skipEnabled());
    m_view.playButton->setEnabled(m_model.words().playEnabled());
}

void TableDisplay::showHeader() {
    // No disc before the panel has shown anybody's word.
    const WordPanel& panel = m_model.wordPanel();
    if (panel.headerShown())
        m_view.headerDisc->setPixmap(
            pictures::counterPicture(panel.headerColour(), m_view.headerDisc->palette()));
    else
        m_view.headerDisc->clear();
    // Set in both cases: only the disc depends on whether the header has been shown.
    m_view.headerName->setText(panel.headerName());
}
