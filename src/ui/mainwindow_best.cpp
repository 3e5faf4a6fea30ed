// The main window's Game > Hint and Game > Best Games: the hint's menu item, its mark on the
// board and its count in the rows; the table of best games from the menu and after a game
// that enters it.
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include "bestgamesfeed.h"
#include "bestgameswindow.h"
#include "boardwidgets.h"
#include "mainwindow.h"
#include "hintgiver.h"
#include "layout.h"
#include "setup/bestgamesfile.h"
#include "tilestyle.h"

namespace {
// The target square a hint marks: its own fill, a thick green outline.
QString markedTile(ColourValue fill) {
    return QStringLiteral("background: %1; color: black; border: 4px solid rgb(0,150,0);")
        .arg(tilestyle::colour(fill));
}
}  // namespace

void MainWindow::buildHintsAndBestGames(QMenu* game) {
    m_hints = new HintGiver(m_session, this);
    m_view.hintAction = game->addAction(tr("&Hint"));
    m_view.hintAction->setObjectName(QStringLiteral("mnuHint"));
    m_view.hintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_view.hintAction->setEnabled(false);
    connect(m_view.hintAction, &QAction::triggered, this, &MainWindow::giveHint);
    connect(m_hints, &HintGiver::availabilityChanged, m_view.hintAction, &QAction::setEnabled);
    connect(m_hints, &HintGiver::markChanged, this, [this](int square) {
        for (int i = 0; i < Board::SquareCount; ++i) showSquare(i);
        if (square >= 0) showHintMark(square);
    });
    connect(&m_model, &GameModel::squareChanged, this, [this](int square) {
        if (square == m_hints->markedSquare()) showHintMark(square);
    });

    m_view.bestGamesAction = game->addAction(tr("&Best Games"));
    m_view.bestGamesAction->setObjectName(QStringLiteral("mnuBestGames"));
    connect(m_view.bestGamesAction, &QAction::triggered, this, &MainWindow::showBestGames);
    m_bestGamesFeed =
        new BestGamesFeed(m_session, [this](int seat) { return m_hints->used(seat); }, this);
    connect(m_bestGamesFeed, &BestGamesFeed::offered, this,
            [this](const BestGames& games, const PlayTo& goal, int row, const QString& problem) {
                // Once the final standings are up: the new entry comes up in front of them.
                QTimer::singleShot(0, this, [this, games, goal, row, problem] {
                    BestGamesWindow& window = bestGames();
                    window.showGames(games, goal, row, problem);
                    window.show();
                    window.raise();
                    window.activateWindow();
                });
            });

    // The hints a player has used: a small badge at the end of the name in the row.
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        QLabel* name = m_view.rowNames[static_cast<std::size_t>(k)];
        auto* badge = new QLabel(name->parentWidget());
        badge->setObjectName(QStringLiteral("lblHints_%1").arg(k));
        badge->setTextFormat(Qt::PlainText);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(name->font());
        badge->setStyleSheet(QStringLiteral(
            "background: rgb(255,230,100); color: black; border: 1px solid rgb(160,120,0);"));
        const QRect at = name->geometry();
        const int width = layout::px(360);
        badge->setGeometry(at.right() + 1 - width, at.top(), width, at.height());
        badge->hide();
        m_hintBadges[static_cast<std::size_t>(k)] = badge;
    }
    connect(m_hints, &HintGiver::usedChanged, this, [this](int seat) {
        QLabel* badge = m_hintBadges[static_cast<std::size_t>(seat)];
        const int used = m_hints->used(seat);
        badge->setText(QLocale().toString(used));
        //: Tooltip of the badge in a player's row.
        badge->setToolTip(tr("%n hint(s) used", nullptr, used));
        badge->setAccessibleName(badge->toolTip());
        badge->setVisible(used > 0);
        badge->raise();
    });
}

void MainWindow::showHintMark(int square) {
    const ColourValue c = m_model.isHighlighted(square) ? HighlightColour : NormalSquareColour;
    m_view.squares[static_cast<std::size_t>(square)]->setStyleSheet(markedTile(c));
}

HintGiver& MainWindow::hints() { return *m_hints; }

void MainWindow::giveHint() {
    const HintGiver::Hint hint = m_hints->give();
    if (hint.kind == HintGiver::Hint::Kind::None &&
        m_session.localTurn().phase() == TurnPhase::WordPhase)
        m_session.addStatusLine(tr("No word can be made from your letters."));
}

BestGamesWindow& MainWindow::bestGames() {
    if (!m_bestGamesWindow) m_bestGamesWindow = new BestGamesWindow(this);
    return *m_bestGamesWindow;
}

void MainWindow::showBestGames() {
    const BestGamesRead read = readBestGames(m_context.bestGamesPath());
    BestGamesWindow& window = bestGames();
    window.showGames(read.games, m_session.turns().playTo(), -1, read.problem);
    window.show();
    window.raise();
    window.activateWindow();
}
