/*
 * Passes a request for a hint on to a HintGiver and shows in each player's row how many hints were
 * used. The constructor lays one hidden badge over each name label; usedChanged then leads to
 * showUsed(), which reads the count back from the giver and updates that seat's badge.
 */
#include "hintdisplay.h"

#include <QLabel>
#include <QLocale>

#include "gamesession.h"
#include "hintgiver.h"
#include "layout.h"
#include "mainwindowview.h"

HintDisplay::HintDisplay(GameSession& session, const MainWindowView& view, QObject* parent)
    : QObject(parent), m_session(session), m_giver(new HintGiver(session, this)) {
    // The hints a player has used: a small badge at the end of the name in the row.
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        QLabel* name = view.rowNames[static_cast<std::size_t>(k)];
        auto* badge = new QLabel(name->parentWidget());
        badge->setObjectName(QStringLiteral("lblHints_%1").arg(k));
        badge->setTextFormat(Qt::PlainText);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(name->font());
        badge->setStyleSheet(QStringLiteral(
            "background: rgb(255,230,100); color: black; border: 1px solid rgb(160,120,0);"));
        const QRect at = name->geometry();
        const int width = layout::px(360);
        // right() is x + width - 1, hence the + 1 to end flush with the name: a name at x 10, 200
        // wide, and a badge 24 wide give x 186.
        badge->setGeometry(at.right() + 1 - width, at.top(), width, at.height());
        badge->hide();
        m_badges[static_cast<std::size_t>(k)] = badge;
    }
    connect(m_giver, &HintGiver::usedChanged, this, &HintDisplay::showUsed);
}

void HintDisplay::giveHint() {
    const HintGiver::Hint hint = m_giver->give();
    // Outside the word phase, an empty hint adds no line.
    if (hint.kind == HintGiver::Hint::Kind::None &&
        m_session.localTurn().phase() == TurnPhase::WordPhase)
        m_session.addStatusLine(tr("No word can be made from your letters."));
}

void HintDisplay::showUsed(int seat) {
    QLabel* badge = m_badges[static_cast<std::size_t>(seat)];
    const int used = m_giver->used(seat);
    badge->setText(QLocale().toString(used));
    //: Tooltip of the badge in a player's row.
    badge->setToolTip(tr("%n hint(s) used", nullptr, used));
    badge->setAccessibleName(badge->toolTip());
    // A count of zero hides the badge again.
    badge->setVisible(used > 0);
    badge->raise();
}
