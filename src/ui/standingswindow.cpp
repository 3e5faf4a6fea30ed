/*
 * Builds a window with a heading, a read-only table and three buttons, and fills it from rows the
 * caller has already ranked. The constructor makes the controls once; showStandings then replaces
 * heading, rows and visible buttons at each call, so one window serves both a running and a
 * finished game. It neither starts a game nor ends the program: those buttons emit signals for the
 * owner to act on. The order of the column captions, of the cells in a row and the column numbers
 * used in the code must agree.
 */
#include "standingswindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "fonts.h"
#include "layout.h"

namespace {
// Layout units, turned into pixels by layout::px. The table and the buttons are placed from Width,
// so they follow when it changes.
constexpr double Width = 7560;
constexpr double Height = 3960;

// Column headings of the standings table.
const char* const ColumnCaptions[] = {
    QT_TRANSLATE_NOOP("StandingsWindow", "Rank"),    QT_TRANSLATE_NOOP("StandingsWindow", "Name"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Total"),   QT_TRANSLATE_NOOP("StandingsWindow", "Turns"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Words"),   QT_TRANSLATE_NOOP("StandingsWindow", "Average"),
    QT_TRANSLATE_NOOP("StandingsWindow", "Best word"),
    //: Column of the standings: how many hints a player used.
    QT_TRANSLATE_NOOP("StandingsWindow", "Hints")};

// The array holds the untranslated source texts; the translation is looked up here, at the time of
// the call, when a translator can already be installed.
QStringList columnCaptions() {
    QStringList captions;
    for (const char* c : ColumnCaptions) captions << StandingsWindow::tr(c);
    return captions;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    return b;
}
}  // namespace

StandingsWindow::StandingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStandings"));
    setWindowTitle(tr("Standings"));
    setFixedSize(layout::px(Width), layout::px(Height));
    setFont(fonts::font(QStringLiteral("Arial"), 9.75));

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblStandings"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setFont(fonts::font(QStringLiteral("Courier New"), 14, true));
    layout::place(m_heading, 120, 120, Width - 240, 375);

    // The column count comes from the captions, so a new caption adds a column; showStandings then
    // needs a cell for it at the same position.
    m_table = new QTableWidget(0, static_cast<int>(columnCaptions().size()), this);
    m_table->setObjectName(QStringLiteral("tblStandings"));
    m_table->setAccessibleName(tr("Standings"));
    m_table->setHorizontalHeaderLabels(columnCaptions());
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the line above, which sets the mode of every column. The name column then takes
    // the width the others leave.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout::place(m_table, 120, 600, Width - 240, 2520);

    m_newGame = button(tr("&New Game"), QStringLiteral("cmdNewGame"), this);
    m_exit = button(tr("E&xit"), QStringLiteral("cmdExit"), this);
    m_close = button(tr("&Close"), QStringLiteral("cmdClose"), this);
    // Works out to 4170 for "New Game" and 5865 for the other two. "Exit" and "Close" share one
    // place, as showStandings shows one or the other.
    layout::place(m_newGame, Width - 120 - 1575 - 120 - 1575, 3300, 1575, 480);
    layout::place(m_exit, Width - 120 - 1575, 3300, 1575, 480);
    layout::place(m_close, Width - 120 - 1575, 3300, 1575, 480);
    connect(m_newGame, &QPushButton::clicked, this, [this] {
        // Hidden before the signal goes out, so the standings are off the screen when the listener
        // opens something else.
        hide();
        emit newGameRequested();
    });
    connect(m_exit, &QPushButton::clicked, this, &StandingsWindow::exitRequested);
    connect(m_close, &QPushButton::clicked, this, &QDialog::hide);
    setTabOrder(m_table, m_newGame);
    setTabOrder(m_newGame, m_exit);
}

void StandingsWindow::showStandings(const QList<StandingsRow>& rows, int rounds, bool over) {
    const QLocale locale;
    //: How many rounds have been played, shown in the standings' heading.
    const QString played = rounds == 1 ? tr("1 round") : tr("%1 rounds").arg(locale.toString(rounds));
    //: Standings' heading; %1 is the rounds played ("3 rounds").
    m_heading->setText(over ? tr("Game over after %1").arg(played)
                            //: Standings' heading; %1 is the rounds played ("3 rounds").
                            : tr("The game so far: %1").arg(played));
    // Extra rows from an earlier call are dropped here, and the loop below fills each one that
    // remains.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const StandingsRow& row = rows[r];
        const SeatScore& s = row.score;
        // Without a best word the cell stays empty instead of showing a score beside no word.
        const QString best = s.bestWord.isEmpty()
                                 ? QString()
                                 //: The best word and its score.
                                 : tr("%1 (%2)").arg(s.bestWord, locale.toString(s.bestScore));
        // In the order of ColumnCaptions. The average arrives as finished text, while the other
        // numbers are written in the user's locale.
        const QStringList cells{locale.toString(row.rank), s.name, locale.toString(s.total),
                                locale.toString(s.turns),  locale.toString(s.words), row.average,
                                best,
                                locale.toString(s.hints)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 1 and 6 are the name and the best word. They keep the default alignment for
            // text, and the numbers line up on the right.
            if (c != 1 && c != 6) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 1 || c == 6) item->setToolTip(cells[c]);  // whole, where "…" cuts it
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // calls leave nothing behind.
            m_table->setItem(r, c, item);
        }
    }
    m_newGame->setVisible(over);
    m_exit->setVisible(over);
    // The default button chosen next is one of those just made visible, so Enter does not go to a
    // hidden one.
    m_close->setVisible(!over);
    (over ? m_newGame : m_close)->setDefault(true);
}
