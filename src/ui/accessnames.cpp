#include "accessnames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardwidgets.h"
#include "dictionaryview.h"
#include "frmglyphquest.h"
#include "historyview.h"

AccessNames::AccessNames(frmGlyphquest& window) : QObject(&window), m_window(window) {
    GameModel& model = window.model();
    connect(&model, &GameModel::squareChanged, this, &AccessNames::nameSquare);
    connect(&model, &GameModel::diceChanged, this, &AccessNames::nameDice);
    connect(&model, &GameModel::rackChanged, this, &AccessNames::nameRackSlot);
    connect(&model, &GameModel::rowChanged, this, &AccessNames::nameRow);
    for (int i = 0; i < Board::SquareCount; ++i) nameSquare(i);
    nameDice();
    for (int i = 0; i < Rack::SlotCount; ++i) nameRackSlot(i);
    for (int k = 0; k < GameModel::PlayerCount; ++k) nameRow(k);

    window.rtbHistory->setAccessibleName(QStringLiteral("Message history"));
    window.txtMessage->setAccessibleName(QStringLiteral("Chat message"));
    window.webDictionary->setAccessibleName(QStringLiteral("Definition"));
    window.lblDictionaryResult->setAccessibleName(QStringLiteral("Word check result"));
    window.imgPlayerColour->setAccessibleName(QStringLiteral("Whose word is shown"));
    window.lblInstructions->setAccessibleName(QStringLiteral("Game instructions"));
    window.cboWord[0]->setAccessibleName(QStringLiteral("Your words"));
    for (QPushButton* b : {window.cmdCheck, window.cmdSubmitWord, window.cmdCant, window.cmdSend})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
}

void AccessNames::nameSquare(int i) {
    const Square& sq = m_window.model().board().square(i);
    QString name = QStringLiteral("Square %1, %2").arg(i).arg(sq.caption.simplified());
    if (m_window.model().isHighlighted(i)) name += QStringLiteral(", you may move here");
    m_window.lblLetter[static_cast<std::size_t>(i)]->setAccessibleName(name);
}

void AccessNames::nameDice() {
    const Dice& dice = m_window.model().dice();
    for (int i = 0; i < Dice::Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QString name = QStringLiteral("Die %1, ").arg(i + 1);
        switch (dice.faces[k]) {
            case DieFace::Highlighted: name += QStringLiteral("ready to roll"); break;
            case DieFace::Used: name += QStringLiteral("%1, used").arg(dice.values[k]); break;
            case DieFace::Plain:
                name += m_window.model().rolling() ? QStringLiteral("rolling")
                                                   : QString::number(dice.values[k]);
                break;
        }
        m_window.imgDie[k]->setAccessibleName(name);
    }
}

void AccessNames::nameRackSlot(int i) {
    const QString& item = m_window.model().rack().slot(i);
    const bool wordRow = i >= Rack::FirstArrangingSlot;
    const int place = (wordRow ? i - Rack::FirstArrangingSlot : i) + 1;
    const QString content = item.isEmpty() ? QStringLiteral("empty")
                            : item == DoubleWordToken ? QStringLiteral("double word token")
                                                      : item;
    m_window.lblMyLetters[static_cast<std::size_t>(i)]->setAccessibleName(
        QStringLiteral("%1 %2, %3")
            .arg(wordRow ? QStringLiteral("Word slot") : QStringLiteral("Rack slot"))
            .arg(place)
            .arg(content));
}

void AccessNames::nameRow(int k) {
    if (k == 0) return;
    const QString& name = m_window.model().row(k).name;
    m_window.cboWord[static_cast<std::size_t>(k)]->setAccessibleName(
        QStringLiteral("Words of %1").arg(name.isEmpty() ? QStringLiteral("player %1").arg(k)
                                                         : name));
}
