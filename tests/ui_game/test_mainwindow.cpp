// The main window driven through its own event handlers, headless.
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "boardwidgets.h"
#include "definitionlookup.h"
#include "historyview.h"
#include "mainwindow.h"
#include "setup/historyshade.h"
#include "windowcontrols.h"
#include "windowdriver.h"

namespace {

using windowdriver::dropOn;
using windowdriver::writeFile;

// Works a main window with no setup dialog by clicks, keys and drops, and checks its labels,
// buttons and model. The tests script the random draws, so the start square and the dice are known
// beforehand. A turn runs through the helpers in order: startOnSquare3 once per game,
// playMovementPhase to roll and collect letters, spell to lay out a word, then a click on check,
// play or skip. makeWindow comes first in all tests but the one for a missing word list, since the
// shared window, context and draws do not exist until then.
double drawFor(int v) { return v == 6 ? 0.99 : (v - 1) / 5.0; }

// Takes the value apart channel by channel, so comparisons with Qt's text colours do not depend on
// how a ColourValue packs red, green and blue.
QColor shown(ColourValue v) { return QColor(colourRed(v), colourGreen(v), colourBlue(v)); }

}  // namespace

// Qt Test runs the private slots in turn on one object, so the members outlive a test and
// makeWindow has to replace them. The helpers are plain private methods because a private slot
// would be run as a test of its own.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Each test has its own program folder, whose definitions service is a closed port.
    std::unique_ptr<QTemporaryDir> m_dir;
    windowdriver::ClosedPort m_definitions;
    std::shared_ptr<ScriptedRandom> m_random;
    // The window works on this object rather than on a copy: a player name set here after
    // makeWindow shows up in its chat. It is declared before m_win, so the window is destroyed
    // first.
    std::unique_ptr<GameContext> m_ctx;
    std::unique_ptr<MainWindow> m_win;
    QStringList m_boxes;

    void makeWindow(const QByteArray& dictionary) {
        // The old window goes first, because the folder and the context it works with are replaced
        // just below.
        m_win.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        writeFile(m_dir->filePath(QStringLiteral("dictionary.dic")), dictionary);
        writeFile(m_dir->filePath(QStringLiteral("Settings.ini")), m_definitions.settings());
        m_ctx = std::make_unique<GameContext>();
        m_ctx->programDir = m_dir->path();
        m_random = std::make_shared<ScriptedRandom>(std::vector<double>{0.5});
        m_ctx->random = m_random;
        m_win = std::make_unique<MainWindow>(*m_ctx);
        m_boxes.clear();
        // Set before load(), so that a message raised by loading lands in the list and not in a
        // box on the screen.
        m_win->setMessageBoxHandler([this](const QString& t) { m_boxes << t; });
        QVERIFY(m_win->load());
    }
    void waitForFlight() { WAIT_VERIFY(!m_win->model().flightRunning(), 5000); }
    // Goes up through the board, so the result is in ascending order; the comparison with {2, 4}
    // and the pick of targets[1] count on that.
    QList<int> highlighted() {
        QList<int> out;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (m_win->model().isHighlighted(i)) out << i;
        return out;
    }
    // Rolls the dice to `values`; `realTime` waits on the roll timer, otherwise its ticks run
    // at once.
    void rollDice(std::array<int, 5> values, bool realTime = true) {
        std::vector<double> draws;
        // For {1, 2, 1, 1, 1} the draws are 0.0, 0.2, 0.0, 0.0 and 0.0. A six gets 0.99 where the
        // formula would give 1.0, which keeps the draws below one.
        for (int v : values) draws.push_back(drawFor(v));
        m_random->setDraws(draws);
        QTest::mouseClick(controls(*m_win).die(2), Qt::LeftButton);
        QVERIFY(m_win->model().rolling());
        if (realTime) {
            WAIT_VERIFY(!m_win->model().rolling(), 5000);
        } else {
            windowdriver::finishRoll(m_win->model());
        }
    }
    // Starts a single-player game for Ann with the counter on square 3.
    void startOnSquare3() {
        // 3.5 lies midway between 3 and 4, so a rounding error in the division cannot tip the
        // counter to a neighbouring square.
        m_random->setDraws({3.5 / 75});
        m_win->startSinglePlayerGame(6, QStringLiteral("Ann"));
        // The start square gives a letter as well: the E of square 3 flies to rack slot 0 before
        // the first roll.
        waitForFlight();
    }

    // Rolls all ones and clicks a letter square for each die, running every flight to its end
    // (the tests above follow the timers' own pace).
    void playMovementPhase() {
        rollDice({1, 1, 1, 1, 1}, false);
        for (int die = 0; die < 5; ++die) {
            const QList<int> targets = highlighted();
            // A one leads one step either way, so two squares light up. From square 3 they are 2
            // and 4, and the higher, 4, is taken; when the higher one is special, the lower one is
            // taken so that the die still brings a letter.
            QCOMPARE(targets.size(), 2);
            int pick = targets[1];
            if (m_win->model().board().isSpecial(pick)) pick = targets[0];
            QTest::mouseClick(controls(*m_win).square(pick), Qt::LeftButton);
            // A move made while a letter is flying is ignored, so without this the next click
            // would be lost.
            windowdriver::finishFlight(m_win->model());
        }
        QVERIFY(controls(*m_win).skipButton()->isEnabled());
        // Check Word waits for a letter in the arranging row.
        QCOMPARE(controls(*m_win).checkButton()->isEnabled(),
                 !m_win->model().rack().getArrangedWord().isEmpty());
    }
    // Lays out the rack: `collected` from slot 0, then drags each into the arranging row.
    void spell(const QStringList& letters, bool doubled) {
        // Clears slots 0 to 9 and the arranging row, 10 to 19, so that letters from the movement
        // phase or an earlier word do not get into this one.
        for (int s = 0; s < Rack::SlotCount; ++s) m_win->model().words().setRackSlot(s, QString());
        for (int i = 0; i < letters.size(); ++i) m_win->model().words().setRackSlot(i, letters[i]);
        if (doubled) m_win->model().words().setRackSlot(9, QStringLiteral("x2"));
        // Letter i goes from slot i to slot 10 + i: C, A and T end in 10, 11 and 12, which leaves
        // slots 0 to 2 free.
        for (int i = 0; i < letters.size(); ++i)
            dropOn(controls(*m_win).rackSlot(10 + i), DragTag{QStringLiteral("lblMyLetters"), i});
        if (doubled) {
            // The token refuses the middle of the arranging row, then goes to slot 19.
            dropOn(controls(*m_win).rackSlot(15), DragTag{QStringLiteral("lblMyLetters"), 9});
            QCOMPARE(controls(*m_win).rackSlot(9)->text(), QStringLiteral("x2"));
            dropOn(controls(*m_win).rackSlot(19), DragTag{QStringLiteral("lblMyLetters"), 9});
            QCOMPARE(controls(*m_win).rackSlot(19)->text(), QStringLiteral("x2"));
        }
    }
    // Compares the labels as text, so the form of the number counts too: 27 over 2 turns must read
    // 13.5, and 27 over 3 must read 9.
    void expectRow(const char* total, const char* turns, const char* average) {
        QCOMPARE(controls(*m_win).rowTotal(0)->text(), QString::fromLatin1(total));
        QCOMPARE(controls(*m_win).rowTurns(0)->text(), QString::fromLatin1(turns));
        QCOMPARE(controls(*m_win).rowAverage(0)->text(), QString::fromLatin1(average));
    }

private slots:
    void missingWordListIsReportedByName() {
        QTemporaryDir empty;
        GameContext ctx;
        ctx.programDir = empty.path();
        MainWindow win(ctx);
        QStringList boxes;
        win.setMessageBoxHandler([&](const QString& t) { boxes << t; });
        QVERIFY(!win.load());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(QStringLiteral("dictionary.dic")));
    }

    // Positions and sizes are exact pixels, so a change to the layout has to be made here too. The
    // texts are those before any game: a placeholder name, an average of 0.
    void windowLooksAsLaidOut() {
        makeWindow("cat\r\n");
        QCOMPARE(m_win->windowTitle(), QStringLiteral("Glyphquest"));
        QCOMPARE(m_win->centralWidget()->size(), QSize(1018, 694));
        QCOMPARE(controls(*m_win).square(14)->geometry(), QRect(376, 40, 25, 25));
        QCOMPARE(controls(*m_win).square(0)->geometry(), QRect(8, 8, 57, 57));
        QCOMPARE(controls(*m_win).die(4)->geometry(), QRect(800, 224, 33, 33));
        QCOMPARE(controls(*m_win).rackSlot(19)->geometry(), QRect(720, 328, 25, 25));
        QCOMPARE(controls(*m_win).skipButton()->text(),
                 QStringLiteral("&Skip Playing A Word"));  // Alt+S
        QCOMPARE(controls(*m_win).rowName(2)->text(), QStringLiteral("Player 2"));
        QCOMPARE(controls(*m_win).rowAverage(3)->text(), QStringLiteral("0"));
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());
        QVERIFY(!controls(*m_win).counter(0)->isVisible());
    }

    void singlePlayerStartPlacesCounterAndOffersDice() {
        makeWindow("cat\r\n");
        startOnSquare3();
        QCOMPARE(controls(*m_win).rowName(0)->text(), QStringLiteral("Ann"));
        QCOMPARE(m_win->model().counter(0).position, 3);
        QVERIFY(controls(*m_win).counter(0)->isVisible());
        QCOMPARE(controls(*m_win).counter(0)->pos(), QPoint(112, 40));
        QCOMPARE(controls(*m_win).rackSlot(0)->text(), QStringLiteral("E"));
        QVERIFY(m_win->model().dice().enabled);
        for (int i = 0; i < 5; ++i) QCOMPARE(m_win->model().dice().pictureNumber(i), 12);
    }

    void movementPhaseThroughClicksAndDrops() {
        makeWindow("cat\r\n");
        startOnSquare3();
        rollDice({1, 2, 1, 1, 1});
        // Dice are used in order: the first is a one, so the counter may go from 3 to 2 or 4,
        // though the second die shows a two.
        QCOMPARE(highlighted(), (QList<int>{2, 4}));
        QVERIFY(m_win->model().counter(0).draggable);

        // A rack letter dropped on a square and a drop on a dark square change nothing.
        dropOn(controls(*m_win).square(4), DragTag{QStringLiteral("lblMyLetters"), 0});
        dropOn(controls(*m_win).square(5), DragTag{QStringLiteral("imgCounter"), 0});
        QCOMPARE(m_win->model().counter(0).position, 3);

        const DragTag counter{QStringLiteral("imgCounter"), 0};
        dropOn(controls(*m_win).square(4), counter);  // die 0: 3 -> 4 (T)
        QCOMPARE(m_win->model().counter(0).position, 4);
        QVERIFY(controls(*m_win).flyingLetter());
        // Moves wait for the flight.
        dropOn(controls(*m_win).square(6), counter);
        // Square 6 is where the second die leads from 4, so it is the flight that holds this drop
        // back; the click below makes the same move once the letter has landed.
        QCOMPARE(m_win->model().counter(0).position, 4);
        waitForFlight();
        QVERIFY(!controls(*m_win).flyingLetter());
        QCOMPARE(controls(*m_win).rackSlot(1)->text(), QStringLiteral("T"));

        QTest::mouseClick(controls(*m_win).square(6), Qt::LeftButton);  // die 1: 4 -> 6 (K)
        QCOMPARE(m_win->model().counter(0).position, 6);
        waitForFlight();
        for (int sq : {7, 8, 9}) {  // dice 2..4: S, P, F
            QTest::mouseClick(controls(*m_win).square(sq), Qt::LeftButton);
            QCOMPARE(m_win->model().counter(0).position, sq);
            waitForFlight();
        }
        // Six letters in all: E from the start in slot 0, then T, K, S, P and F from the five dice
        // in slots 1 to 5.
        QCOMPARE(controls(*m_win).rackSlot(5)->text(), QStringLiteral("F"));
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());  // nothing in the arranging row yet
        QVERIFY(controls(*m_win).skipButton()->isEnabled());
        QVERIFY(!controls(*m_win).playButton()->isEnabled());
        QVERIFY(highlighted().isEmpty());
        QVERIFY(!m_win->model().counter(0).draggable);
    }

    void historyLinesKeepTheirOwnFormat() {
        makeWindow("cat\r\n");
        m_win->addHistory(QStringLiteral("abc"), SentTraceColour, true, false);
        // Tags in a message must be shown as typed; read as rich text, this line would lose them.
        m_win->addHistory(QStringLiteral("<b>x</b>"), ErrorColour, true, true);
        m_win->addHistory(QString(), 0, true, false);
        // In the text each line ends in CR LF, the empty third one included, while the document
        // has three blocks and no extra one after the last line end.
        QCOMPARE(m_win->history().text(), QStringLiteral("abc\r\n<b>x</b>\r\n\r\n"));
        QTextDocument* doc = controls(*m_win).history()->document();
        QCOMPARE(doc->blockCount(), 3);
        QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("<b>x</b>"));
        QTextCursor first(doc->findBlockByNumber(0));
        // charFormat() reads the character before the cursor, so the cursor steps over the first
        // letter to read that letter's own format.
        first.movePosition(QTextCursor::NextCharacter);
        // Shown in a shade that stands out from the box's white ground.
        const ColourValue white = colourValue(255, 255, 255);
        QCOMPARE(first.charFormat().foreground().color(),
                 shown(historyshade::readable(SentTraceColour, white)));
        QVERIFY(first.charFormat().fontWeight() == QFont::Bold);
        QVERIFY(!first.charFormat().fontItalic());
        QTextCursor second(doc->findBlockByNumber(1));
        second.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(second.charFormat().foreground().color(),
                 shown(historyshade::readable(ErrorColour, white)));
        QVERIFY(second.charFormat().fontItalic());
        // characterCount() includes the closing paragraph mark, so the last cursor position is one
        // less: the cursor stands after the newest line.
        QCOMPARE(controls(*m_win).history()->textCursor().position(), doc->characterCount() - 1);
    }

    void historyKeepsTheLatestLines() {
        makeWindow("cat\r\n");
        const int extra = 5;
        for (int i = 0; i < HistoryLog::MaxLines + extra; ++i)
            m_win->addHistory(QStringLiteral("line %1").arg(i), i % 2 ? ErrorColour : 0, true,
                              false);
        const auto& lines = m_win->history().lines();
        QCOMPARE(lines.size(), std::size_t(HistoryLog::MaxLines));
        QCOMPARE(lines.front().text, QStringLiteral("line %1").arg(extra));
        QCOMPARE(lines.back().text, QStringLiteral("line %1").arg(HistoryLog::MaxLines + extra - 1));
        QTextDocument* doc = controls(*m_win).history()->document();
        QCOMPARE(doc->blockCount(), HistoryLog::MaxLines);
        QCOMPARE(doc->firstBlock().text(), lines.front().text);
        QCOMPARE(doc->lastBlock().text(), lines.back().text);
        QTextCursor last(doc->lastBlock());
        last.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(last.charFormat().foreground().color(), QColor(0, 0, 0));
        QTextCursor first(doc->firstBlock());
        first.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(first.charFormat().foreground().color(),
                 shown(historyshade::readable(ErrorColour, colourValue(255, 255, 255))));
        QCOMPARE(controls(*m_win).history()->textCursor().position(), doc->characterCount() - 1);
    }

    void aLongLineIsShownCutWithWhatWasLeftOut() {
        makeWindow("cat\r\n");
        const QString text(60000, QLatin1Char('w'));
        m_win->addChatLine(QStringLiteral("Ann"), text, 255);
        QCOMPARE(m_win->history().lines().back().text, QStringLiteral("Ann: ") + text);
        const QString shown = controls(*m_win).history()->document()->lastBlock().text();
        // With the name the line has 60005 characters; 58005 left out means 2000 are shown, 5 for
        // the name part and 1995 of the text. The count is written out here, so it has to change
        // with ShownLength.
        QCOMPARE(shown, QStringLiteral("Ann: ") + text.left(HistoryView::ShownLength - 5) +
                            QStringLiteral(" \u2026 (58005 more characters)"));
    }

    // The dictionary panel names nobody before a word is shown; Check Word waits for a letter
    // in the arranging row; the result line of a turn's checks goes when the turn ends.
    void panelTextsBelongToTheirTurnAndWord() {
        makeWindow("cat\r\n");
        QVERIFY(controls(*m_win).headerDisc()->pixmap().isNull());
        QVERIFY(controls(*m_win).headerName()->text().isEmpty());
        startOnSquare3();
        playMovementPhase();
        for (int s = 10; s < 20; ++s) m_win->model().words().setRackSlot(s, QString());
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());
        QVERIFY(controls(*m_win).skipButton()->isEnabled());
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QVERIFY(controls(*m_win).resultLine()->text().isEmpty());
        m_win->model().words().setRackSlot(19, QStringLiteral("x2"));  // a token alone is no word
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());
        m_win->model().words().setRackSlot(19, QString());

        spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
        QVERIFY(controls(*m_win).checkButton()->isEnabled());
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("\"CAT\" was found in spellchecker & scores 9 points."));
        QCOMPARE(controls(*m_win).headerName()->text(), QStringLiteral("Ann"));
        QVERIFY(!controls(*m_win).headerDisc()->pixmap().isNull());
        // C, A and T go from slots 10, 11 and 12 back to 3, 4 and 5, so the drop after the loop,
        // from slot 3, puts the C alone in the row again.
        for (int s = 10; s < 13; ++s)  // every letter back: nothing left to check
            dropOn(controls(*m_win).rackSlot(s - 10 + 3),
                   DragTag{QStringLiteral("lblMyLetters"), s});
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());
        dropOn(controls(*m_win).rackSlot(10), DragTag{QStringLiteral("lblMyLetters"), 3});
        QVERIFY(controls(*m_win).checkButton()->isEnabled());
        QTest::mouseClick(controls(*m_win).skipButton(), Qt::LeftButton);
        // Skip ends the turn: the result line is cleared and Check Word goes off, though the C is
        // still in the row.
        QVERIFY(controls(*m_win).resultLine()->text().isEmpty());
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());

        // The next turn keeps the letter left in the row: Check Word opens with the word phase.
        playMovementPhase();
        QVERIFY(controls(*m_win).checkButton()->isEnabled());
        QVERIFY(controls(*m_win).resultLine()->text().isEmpty());
        // The C kept from the turn before is the whole arranged word, and the list holds just cat.
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("\"C\" was not found in spellchecker."));
        QVERIFY(m_boxes.isEmpty());
    }

    void singlePlayerChatAddsTheLineOnly() {
        makeWindow("cat\r\n");
        // Set after the window was built, so the name and colour must be read when the line is
        // entered.
        m_ctx->myPlayerName = QStringLiteral("Ann");
        m_ctx->myChatColour = 65535;
        controls(*m_win).chatEntry()->setText(QStringLiteral("hello"));
        QTest::keyClick(controls(*m_win).chatEntry(), Qt::Key_Return);
        QCOMPARE(m_win->history().lines().size(), std::size_t(1));
        QCOMPARE(m_win->history().lines()[0].text, QStringLiteral("Ann: hello"));
        QCOMPARE(m_win->history().lines()[0].colour, ColourValue(65535));
        QVERIFY(controls(*m_win).chatEntry()->text().isEmpty());
    }

    void threeSinglePlayerTurns() {
        makeWindow("cat\r\ndog\r\n");
        startOnSquare3();

        // Turn 1: CAT for 9.
        playMovementPhase();
        // A word that is not in the list leaves Play Word off and adds no entry to the word box,
        // which counts 1 after CAT has been found.
        spell({QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("T")}, false);
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("\"CXT\" was not found in spellchecker."));
        QVERIFY(!controls(*m_win).playButton()->isEnabled());
        m_win->model().words().setRackSlot(11, QStringLiteral("A"));
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("\"CAT\" was found in spellchecker & scores 9 points."));
        QVERIFY(controls(*m_win).playButton()->isEnabled());
        QCOMPARE(controls(*m_win).headerName()->text(), QStringLiteral("Ann"));
        QCOMPARE(controls(*m_win).wordBox(0)->count(), 1);
        QTest::mouseClick(controls(*m_win).playButton(), Qt::LeftButton);
        expectRow("9", "1", "9");
        for (int s = 10; s < 20; ++s) QVERIFY(controls(*m_win).rackSlot(s)->text().isEmpty());
        QVERIFY(!controls(*m_win).checkButton()->isEnabled());
        QVERIFY(!controls(*m_win).playButton()->isEnabled());
        QVERIFY(!controls(*m_win).skipButton()->isEnabled());
        QVERIFY(m_win->model().dice().enabled);

        // Turn 2: DOG doubled for 18; a rack move after the check disables Play Word.
        playMovementPhase();
        spell({QStringLiteral("D"), QStringLiteral("O"), QStringLiteral("G")}, true);
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("\"DOG\" was found in spellchecker & scores 18 points."));
        QVERIFY(controls(*m_win).playButton()->isEnabled());
        // Slot 11 holds the O, so the drop of the G is refused and, with the row unchanged, the
        // checked word can still be played.
        dropOn(controls(*m_win).rackSlot(11),
               DragTag{QStringLiteral("lblMyLetters"), 12});  // occupied
        QVERIFY(controls(*m_win).playButton()->isEnabled());
        // This time the G does move, to the free slot 0, so the row no longer holds the word that
        // was checked. It is put back and checked again before Play Word is clicked.
        dropOn(controls(*m_win).rackSlot(0), DragTag{QStringLiteral("lblMyLetters"), 12});
        QVERIFY(!controls(*m_win).playButton()->isEnabled());
        dropOn(controls(*m_win).rackSlot(12), DragTag{QStringLiteral("lblMyLetters"), 0});
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QTest::mouseClick(controls(*m_win).playButton(), Qt::LeftButton);
        // 9 for CAT and 18 for DOG give 27, and 27 over 2 turns is 13.5; the second check of DOG
        // has added neither points nor another entry.
        expectRow("27", "2", "13.5");
        QCOMPARE(controls(*m_win).wordBox(0)->count(), 2);
        QCOMPARE(controls(*m_win).wordBox(0)->itemText(0), QStringLiteral("CAT"));
        QCOMPARE(controls(*m_win).wordBox(0)->itemText(1), QStringLiteral("DOG"));

        // Turn 3: a gap in the word, then Skip.
        playMovementPhase();
        spell({QStringLiteral("C"), QString(), QStringLiteral("T")}, false);
        // T and C are set directly, so the gap at slot 11 does not depend on what dragging an
        // empty slot does.
        m_win->model().words().setRackSlot(12, QStringLiteral("T"));
        m_win->model().words().setRackSlot(10, QStringLiteral("C"));
        QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(*m_win).resultLine()->text(),
                 QStringLiteral("Please arrange the letters to make a proper word."));
        QTest::mouseClick(controls(*m_win).skipButton(), Qt::LeftButton);
        // A skipped turn still counts: 27 over 3 turns is 9.
        expectRow("27", "3", "9");
        QCOMPARE(controls(*m_win).rackSlot(12)->text(),
                 QStringLiteral("T"));  // Skip keeps the rack
        QVERIFY(m_win->model().dice().enabled);
        QVERIFY(m_boxes.isEmpty());
    }

    void rowsShowLongTotalsInFull_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qlonglong>("start");
        QTest::addColumn<QString>("shown");
        // The local row plays CAT on top of its start, so 32767 + 9 = 32776; the other rows show
        // the start value as it was set.
        QTest::newRow("local past 16 bits") << 0 << 32767LL << QStringLiteral("32776");
        QTest::newRow("other past 16 bits") << 1 << 40000LL << QStringLiteral("40000");
        // 2147483648 is 2^31, one more than a signed 32-bit number can hold, hence the 64-bit
        // column.
        QTest::newRow("other past 32 bits") << 2 << 2147483648LL << QStringLiteral("2147483648");
        QTest::newRow("other, nine digits") << 3 << 123456789LL << QStringLiteral("123456789");
    }

    // A total past 32,767 keeps growing, and its row shows every digit inside the label.
    void rowsShowLongTotalsInFull() {
        QFETCH(int, slot);
        QFETCH(qlonglong, start);
        QFETCH(QString, shown);
        makeWindow("cat\r\n");
        const auto k = static_cast<std::size_t>(slot);
        if (slot == 0) {
            startOnSquare3();
            // Set after the start and before the word is played, so that the 9 points are added to
            // this value.
            m_win->model().setRowTotal(0, start);
            playMovementPhase();
            spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
            QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
            QTest::mouseClick(controls(*m_win).playButton(), Qt::LeftButton);
            QCOMPARE(m_win->model().row(0).total, ScoreTotal{start + 9});
        } else {
            m_win->model().setRowTotal(slot, start);
        }
        QLabel* total = controls(*m_win).rowTotal(k);
        QCOMPARE(total->text(), shown);
        // The text is measured in the label's own font. As the width stays at 33, a long total has
        // to fit by its font size, which the message gives on failure.
        QVERIFY2(QFontMetrics(total->font()).horizontalAdvance(shown) <= total->width(),
                 qPrintable(QStringLiteral("%1 pt").arg(total->font().pointSizeF())));
        QCOMPARE(total->width(), 33);  // the layout's width, unchanged
    }

    void wordBoxesAskForTheirTextToBeLookedUp() {
        makeWindow("cat\r\ndog\r\n");
        DefinitionLookup& lookup = m_win->lookup();
        m_win->model().addRowWord(2, QStringLiteral("DOG"));
        m_win->model().addRowWord(2, QStringLiteral("CAT"));
        QComboBox* box2 = controls(*m_win).wordBox(2);
        QCOMPARE(box2->itemText(0), QStringLiteral("CAT"));

        // A pick from the list: the box takes the entry, then reports it.
        box2->setCurrentIndex(1);
        // Qt sends activated() for a user's pick and not when code sets the index, so the test
        // sends it itself.
        emit box2->activated(1);
        QCOMPARE(lookup.pendingWord(), box2->itemText(1));
        QVERIFY(lookup.lookupTimer().isActive());
        // Stopped before it fires, so no request goes out and the next check of the timer starts
        // from an idle one.
        lookup.lookupTimer().stop();

        // A typed word, looked up as typed, also when an entry differs only in case.
        QComboBox* box0 = controls(*m_win).wordBox(0);
        m_win->model().addRowWord(0, QStringLiteral("CAT"));
        box0->setFocus();
        box0->lineEdit()->clear();
        QTest::keyClicks(box0->lineEdit(), QStringLiteral("ca"));
        // By default Qt completes what is typed into an editable combo box, ignoring case, which
        // would turn these two letters into the CAT entry.
        QCOMPARE(box0->currentText(), QStringLiteral("ca"));  // no completion
        QTest::keyClicks(box0->lineEdit(), QStringLiteral("t"));
        QTest::keyClick(box0->lineEdit(), Qt::Key_Return);
        QCOMPARE(lookup.pendingWord(), QStringLiteral("cat"));
        QCOMPARE(box0->currentText(), QStringLiteral("cat"));
        lookup.lookupTimer().stop();
        // Leaving the line asks for nothing.
        box2->setFocus();
        // Losing the focus also ends editing in a line edit, so a lookup tied to that rather than
        // to Return would start here.
        QVERIFY(!lookup.lookupTimer().isActive());
    }

    void checkWordLooksTheWordUpEveryTime() {
        makeWindow("cat\r\n");
        startOnSquare3();
        playMovementPhase();
        spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
        DefinitionLookup& lookup = m_win->lookup();
        // The pending word is CAT after the first check and would read the same after the second;
        // it is the timer, stopped in between, that shows a new lookup has started.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(controls(*m_win).checkButton(), Qt::LeftButton);
            QCOMPARE(lookup.pendingWord(), QStringLiteral("CAT"));
            QVERIFY(lookup.lookupTimer().isActive());
            lookup.lookupTimer().stop();
        }
        QCOMPARE(controls(*m_win).wordBox(0)->count(), 1);
        QCOMPARE(controls(*m_win).wordBox(0)->currentText(), QStringLiteral("CAT"));
    }

    void exitEndsTheProgram() {
        makeWindow("cat\r\n");
        QSignalSpy ended(m_win.get(), &MainWindow::programEnded);
        controls(*m_win).exitAction()->trigger();
        QCOMPARE(ended.count(), 1);
        m_win->close();
        // Closing the window after Exit must not report the end a second time.
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
