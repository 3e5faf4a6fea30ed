/*
 * Keeps the accessible names that screen readers announce in step with the game. The constructor
 * names everything once, then the model's signals rename just the part that changed, each function
 * reading the current state afresh from the model. Names for fixed parts, such as the chat entry
 * and the buttons, are set only in the constructor.
 */
#include "accessnames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardwidgets.h"
#include "dictionaryview.h"
#include "historyview.h"
#include "mainwindow.h"
#include "mainwindowview.h"

// The window is the QObject parent and so deletes this object. The view is kept by reference and
// must stay valid as long as signals can arrive.
AccessNames::AccessNames(MainWindow& window, const MainWindowView& view)
    : QObject(&window), m_window(window), m_view(view) {
    GameModel& model = window.model();
    connect(&model, &GameModel::squareChanged, this, &AccessNames::nameSquare);
    connect(&model, &GameModel::diceChanged, this, &AccessNames::nameDice);
    connect(&model, &GameModel::rackChanged, this, &AccessNames::nameRackSlot);
    connect(&model, &GameModel::rowChanged, this, &AccessNames::nameRow);
    // The signals report only later changes, so the opening state has to be named here.
    for (int i = 0; i < Board::SquareCount; ++i) nameSquare(i);
    nameDice();
    for (int i = 0; i < Rack::SlotCount; ++i) nameRackSlot(i);
    for (int k = 0; k < GameModel::PlayerCount; ++k) nameRow(k);

    view.history->setAccessibleName(tr("Message history"));
    view.chatEntry->setAccessibleName(tr("Chat message"));
    view.dictionary->setAccessibleName(tr("Definition"));
    view.resultLine->setAccessibleName(tr("Word check result"));
    view.headerDisc->setAccessibleName(tr("Whose word is shown"));
    view.instructions->setAccessibleName(tr("Game instructions"));
    view.wordBoxes[0]->setAccessibleName(tr("Your words"));
    // The ampersand marks the shortcut key in a button's text and would be read out: "&Send"
    // becomes "Send". text() returns a copy, so the visible label keeps its mark.
    for (QPushButton* b : {view.checkButton, view.playButton, view.skipButton, view.sendButton})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
}

void AccessNames::nameSquare(int i) {
    // The name includes whether the square is highlighted, so a change of highlight must also
    // arrive as squareChanged. simplified() turns line breaks in the caption into single spaces,
    // and the caption is filled in last so that a percent sign in it is not replaced.
    const Square& sq = m_window.model().board().square(i);
    //: Accessible name of a board square: its number and its letters.
    const QString name = (m_window.model().isHighlighted(i) ? tr("Square %1, %2, you may move here")
                                                            : tr("Square %1, %2"))
                             .arg(i)
                             .arg(sq.caption.simplified());
    m_view.squares[static_cast<std::size_t>(i)]->setAccessibleName(name);
}

void AccessNames::nameDice() {
    const Dice& dice = m_window.model().dice();
    // One signal covers all the dice, so each is renamed every time.
    for (int i = 0; i < Dice::Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QString name;
        switch (dice.faces[k]) {
            case DieFace::Highlighted: name = tr("Die %1, ready to roll").arg(i + 1); break;
            case DieFace::Used:
                //: Accessible name of a die: its number, then the value it shows.
                name = tr("Die %1, %2, used").arg(i + 1).arg(dice.values[k]);
                break;
            case DieFace::Plain:
                // While the dice roll, a plain die's value is held back; a used die goes on giving
                // its value.
                name = m_window.model().rolling()
                           ? tr("Die %1, rolling").arg(i + 1)
                           //: Accessible name of a die: its number, then the value it shows.
                           : tr("Die %1, %2").arg(i + 1).arg(dice.values[k]);
                break;
        }
        m_view.dice[k]->setAccessibleName(name);
    }
}

void AccessNames::nameRackSlot(int i) {
    const QString& item = m_window.model().rack().slot(i);
    const bool wordRow = i >= Rack::FirstArrangingSlot;
    // Places count from 1 within each row: slot 0 is "Rack slot 1", and the slot at
    // FirstArrangingSlot is "Word slot 1".
    const int place = (wordRow ? i - Rack::FirstArrangingSlot : i) + 1;
    //: What a rack slot holds, in its accessible name.
    const QString content = item.isEmpty()               ? tr("empty")
                            : item == DoubleWordToken ? tr("double word token")
                                                      : item;
    //: Accessible name of a rack slot: its place, then what it holds (a letter, empty, ...).
    m_view.rackSlots[static_cast<std::size_t>(i)]->setAccessibleName(
        (wordRow ? tr("Word slot %1, %2") : tr("Rack slot %1, %2")).arg(place).arg(content));
}

void AccessNames::nameRow(int k) {
    // Row 0 keeps the fixed "Your words" from the constructor, which a player's name would
    // otherwise replace.
    if (k == 0) return;
    const QString& name = m_window.model().row(k).name;
    // Without a name the row index serves as it is, so row 2 reads "Words of player 2" until a
    // rowChanged brings a name.
    m_view.wordBoxes[static_cast<std::size_t>(k)]->setAccessibleName(
        name.isEmpty() ? tr("Words of player %1").arg(k) : tr("Words of %1").arg(name));
}
