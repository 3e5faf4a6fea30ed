/*
 * Builds a fixed-size dialog that shows one table of finished games at a time, picked by the goal
 * in a combo box. showGames keeps a copy of the games and of the mark, refills the box with its
 * signals blocked, then calls showTable once. After that each new pick in the box runs showTable
 * again, which reads the goal back from the item's data and rebuilds the rows from the copy. The
 * mark belongs to a single goal, so markedRow decides whether it applies to the table in sight.
 */
#include "bestgameswindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "fonts.h"
#include "layout.h"

namespace {
// Measured in the units that layout::px turns into pixels, as are the positions given to
// layout::place below.
constexpr double Width = 9600;
constexpr double Height = 6480;
// These indexes must match both the order of ColumnCaptions and the order of the cells that
// showTable puts together.
constexpr int NameColumn = 1;
constexpr int WordColumn = 4;
constexpr int HintsColumn = 5;

// QT_TRANSLATE_NOOP only marks the texts for translation; the constructor translates them with
// tr(). The context has to stay the class name, or tr() would not find them.
const char* const ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("BestGamesWindow", "Rank"),
    QT_TRANSLATE_NOOP("BestGamesWindow", "Name"),
    QT_TRANSLATE_NOOP("BestGamesWindow", "Total"),
    //: Column of the best games: the "Play to" choice of the game ("50 points", "5 rounds").
    QT_TRANSLATE_NOOP("BestGamesWindow", "Played to"),
    QT_TRANSLATE_NOOP("BestGamesWindow", "Best word"),
    //: Column of the best games: how many hints the player used (empty: none).
    QT_TRANSLATE_NOOP("BestGamesWindow", "Hints"),
    QT_TRANSLATE_NOOP("BestGamesWindow", "Date")};

// The background of the row of the game just entered.
const QColor MarkColour(255, 243, 160);
}  // namespace

BestGamesWindow::BestGamesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBestGames"));
    setWindowTitle(tr("Best Games"));
    setFixedSize(layout::px(Width), layout::px(Height));
    setFont(fonts::font(QStringLiteral("Arial"), 9.75));

    m_bestWord = new QLabel(this);
    m_bestWord->setObjectName(QStringLiteral("lblBestWordEver"));
    // The label includes a player's name, so markup typed into a name must appear as plain
    // characters.
    m_bestWord->setTextFormat(Qt::PlainText);
    m_bestWord->setFont(fonts::font(QStringLiteral("Courier New"), 14, true));
    layout::place(m_bestWord, 120, 120, Width - 240, 375);

    m_goals = new QComboBox(this);
    m_goals->setObjectName(QStringLiteral("cboBestGamesPlayTo"));
    m_goalCaption = new QLabel(tr("&Play to:"), this);
    m_goalCaption->setObjectName(QStringLiteral("lblBestGamesPlayTo"));
    m_goalCaption->setBuddy(m_goals);
    layout::place(m_goalCaption, 120, 638, 1200, 255);
    layout::place(m_goals, 1320, 600, 2400, 330);
    m_goals->setAccessibleName(tr("Play to"));
    // m_table does not exist yet. This works because the box is still empty: an item added before
    // the table is built would change the index and run showTable too early.
    connect(m_goals, &QComboBox::currentIndexChanged, this, &BestGamesWindow::showTable);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblBestGamesProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    layout::place(m_problem, 120, 1020, Width - 240, 600);

    m_table = new QTableWidget(0, static_cast<int>(std::size(ColumnCaptions)), this);
    m_table->setObjectName(QStringLiteral("tblBestGames"));
    m_table->setAccessibleName(tr("Best Games"));
    QStringList captions;
    for (const char* c : ColumnCaptions) captions << tr(c);
    m_table->setHorizontalHeaderLabels(captions);
    m_table->verticalHeader()->hide();
    // All ten rows in sight at once.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column takes whatever width the others leave, as they are sized to their contents.
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    layout::place(m_table, 120, 1680, Width - 240, 4020);

    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdCloseBestGames"));
    m_close->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    m_close->setDefault(true);
    // The left edge is 9600 - 120 - 1575 = 7905, which leaves a margin of 120 on the right. The
    // table ends at 1680 + 4020 = 5700, 150 above the button.
    layout::place(m_close, Width - 120 - 1575, 5850, 1575, 480);
    // Closing only hides the dialog, so its controls stay and showGames can fill them again.
    connect(m_close, &QPushButton::clicked, this, &QDialog::hide);
    setTabOrder(m_goals, m_table);
    setTabOrder(m_table, m_close);
}

void BestGamesWindow::showGames(const BestGames& games, const PlayTo& goal, int marked,
                                const QString& problem) {
    // Kept because showTable needs the games again whenever another goal is picked.
    m_games = games;
    m_markedGoal = goal;
    m_marked = marked;
    const QLocale locale;
    const BestWordEver& word = games.bestWord();
    // One arg() call with all three texts replaces the places in a single pass, so a "%1" inside a
    // word or name is left alone.
    m_bestWord->setText(
        word.word.isEmpty()
            ? tr("No best word yet")
            //: Heading of the best games: %1 the word, %2 its points, %3 who played it.
            : tr("Best word ever: %1 (%2), %3")
                  .arg(word.word, locale.toString(word.score), word.name));
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());

    QList<PlayTo> goals = games.goals();
    // A goal without a table still gets an entry, placed first, and then shows an empty table. An
    // endless game is not added that way.
    if (goal.goal != PlayTo::Goal::Endless && !goals.contains(goal)) goals.prepend(goal);
    // Clearing and filling the box would otherwise run showTable for half-built lists; the call at
    // the end does it once.
    const QSignalBlocker block(m_goals);
    m_goals->clear();
    for (const PlayTo& g : goals)
        m_goals->addItem(g.caption(), QVariant::fromValue(QList<int>{int(g.goal), g.amount}));
    const qsizetype at = goals.indexOf(goal);
    // A goal not in the list falls back to the first entry. With no entries at all the box stays
    // without a selection, and showTable shows no rows.
    m_goals->setCurrentIndex(at >= 0 ? static_cast<int>(at) : 0);
    m_goals->setEnabled(goals.size() > 1);
    showTable();
}

// Compares the goal in the box with the one the mark was given for. With row 3 marked for 50
// points, picking 5 rounds gives -1, and going back gives 3 again.
int BestGamesWindow::markedRow() const {
    const QList<int> shown = m_goals->currentData().value<QList<int>>();
    const bool same = shown.size() == 2 && shown[0] == int(m_markedGoal.goal) &&
                      shown[1] == m_markedGoal.amount;
    return same ? m_marked : -1;
}

void BestGamesWindow::showTable() {
    const QList<int> shown = m_goals->currentData().value<QList<int>>();
    PlayTo goal;
    // The item data holds the goal's kind and amount, in that order; anything but two numbers
    // means that nothing is selected.
    if (shown.size() == 2) goal = PlayTo{static_cast<PlayTo::Goal>(shown[0]), shown[1]};
    const QList<BestGame> rows = shown.size() == 2 ? m_games.table(goal) : QList<BestGame>{};
    const int marked = markedRow();
    const QLocale locale;
    m_table->clearContents();
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const BestGame& g = rows[r];
        const QString best = g.bestWord.isEmpty()
                                 ? QString()
                                 //: The best word and its score.
                                 : tr("%1 (%2)").arg(g.bestWord, locale.toString(g.bestScore));
        // The finishing time is converted to local time before its date is taken, since the day
        // may differ: 23:30 UTC is already the next day one hour further east.
        const QStringList cells{
            locale.toString(r + 1),
            g.name,
            locale.toString(g.total),
            goal.caption(),
            best,
            g.hints > 0 ? locale.toString(g.hints) : QString(),
            locale.toString(g.finished.toLocalTime().date(), QLocale::ShortFormat)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            const bool number = c == 0 || c == 2 || c == HintsColumn;
            item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (c == NameColumn || c == WordColumn) item->setToolTip(cells[c]);
            if (c == HintsColumn && g.hints > 0)
                item->setToolTip(tr("Played with %n hint(s)", nullptr, g.hints));
            if (r == marked) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(MarkColour);
                // The mark's background is light whatever the colour scheme, so the text is set to
                // black to stay readable in a dark one.
                item->setForeground(Qt::black);
            }
            // The table takes ownership of the item.
            m_table->setItem(r, c, item);
        }
    }
    m_table->clearSelection();  // the mark shows in its own colour
    // item() gives null for a row that does not exist, so the mark is checked against the row
    // count first.
    if (marked >= 0 && marked < m_table->rowCount()) m_table->scrollToItem(m_table->item(marked, 0));
}
