/*
 * Shows the score table of a game, either so far or at its end. The constructor builds the table
 * and all three buttons once; showStandings() can then be called repeatedly, each call replacing
 * the heading and rows and choosing which buttons are visible. It does not open the dialog, which
 * is left to the caller. New Game and Exit act through signals, while Close just hides the dialog.
 */
#include "frmstandings.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "fonts.h"
#include "layout.h"

namespace {
// In layout units, which layout::px() turns into pixels.
constexpr double Width = 7560;
constexpr double Height = 3960;

// The order is shared with the cells in showStandings(), which also relies on Name being column 1
// and Best word column 6.
const QStringList& columnCaptions() {
    static const QStringList captions{
        QStringLiteral("Rank"),  QStringLiteral("Name"),    QStringLiteral("Total"),
        QStringLiteral("Turns"), QStringLiteral("Words"),   QStringLiteral("Average"),
        QStringLiteral("Best word")};
    return captions;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    return b;
}
}  // namespace

frmStandings::frmStandings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStandings"));
    setWindowTitle(QStringLiteral("Standings"));
    setFixedSize(layout::px(Width), layout::px(Height));
    setFont(fonts::font(QStringLiteral("Arial"), 9.75));

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblStandings"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setFont(fonts::font(QStringLiteral("Courier New"), 14, true));
    layout::place(m_heading, 120, 120, Width - 240, 375);

    m_table = new QTableWidget(0, static_cast<int>(columnCaptions().size()), this);
    m_table->setObjectName(QStringLiteral("tblStandings"));
    m_table->setAccessibleName(QStringLiteral("Standings"));
    m_table->setHorizontalHeaderLabels(columnCaptions());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call above, which sets the mode of every column: Name then takes up the
    // width the others leave.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout::place(m_table, 120, 600, Width - 240, 2520);

    m_newGame = button(QStringLiteral("&New Game"), QStringLiteral("cmdNewGame"), this);
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"), this);
    m_close = button(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    // Counted from the right edge: Exit starts at 7560 - 120 - 1575 = 5865, and New Game one
    // button and one gap further left, at 4170.
    layout::place(m_newGame, Width - 120 - 1575 - 120 - 1575, 3300, 1575, 480);
    layout::place(m_exit, Width - 120 - 1575, 3300, 1575, 480);
    // Close has the same place as Exit; showStandings() shows one or the other.
    layout::place(m_close, Width - 120 - 1575, 3300, 1575, 480);
    connect(m_newGame, &QPushButton::clicked, this, [this] {
        // The dialog is hidden before the receivers of the signal run.
        hide();
        emit newGameRequested();
    });
    connect(m_exit, &QPushButton::clicked, this, &frmStandings::exitRequested);
    connect(m_close, &QPushButton::clicked, this, &QDialog::hide);
    setTabOrder(m_table, m_newGame);
    setTabOrder(m_newGame, m_exit);
}

void frmStandings::showStandings(const QList<StandingsRow>& rows, int rounds, bool over) {
    const QString played = rounds == 1 ? QStringLiteral("1 round")
                                       : QStringLiteral("%1 rounds").arg(rounds);
    m_heading->setText(over ? QStringLiteral("Game over after %1").arg(played)
                            : QStringLiteral("The game so far: %1").arg(played));
    // Surplus rows of an earlier call are dropped with their items, and setItem() below deletes
    // the item it replaces, so repeated calls do not pile up items.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const StandingsRow& row = rows[r];
        const SeatScore& s = row.score;
        // A seat without a best word gets an empty cell; otherwise a word TREE worth 12 reads
        // "TREE (12)".
        const QString best = s.bestWord.isEmpty()
                                 ? QString()
                                 : QStringLiteral("%1 (%2)").arg(s.bestWord).arg(s.bestScore);
        const QStringList cells{QString::number(row.rank), s.name, QString::number(s.total),
                                QString::number(s.turns), QString::number(s.words), row.average,
                                best};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != 1 && c != 6) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 1 || c == 6) item->setToolTip(cells[c]);  // whole, where "…" cuts it
            m_table->setItem(r, c, item);
        }
    }
    // A finished game offers New Game and Exit, a running one only Close. New Game or Close,
    // whichever is shown, also becomes the default button that Enter presses.
    m_newGame->setVisible(over);
    m_exit->setVisible(over);
    m_close->setVisible(!over);
    (over ? m_newGame : m_close)->setDefault(true);
}
