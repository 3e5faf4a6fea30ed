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
#include "mainwindow.h"
#include "historyview.h"
#include "setup/historyshade.h"
#include "windowdriver.h"

namespace {

using windowdriver::dropOn;
using windowdriver::writeFile;

double drawFor(int v) { return v == 6 ? 0.99 : (v - 1) / 5.0; }

QColor shown(ColourValue v) { return QColor(colourRed(v), colourGreen(v), colourBlue(v)); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Each test has its own program folder, whose definitions service is a closed port.
    std::unique_ptr<QTemporaryDir> m_dir;
    windowdriver::ClosedPort m_definitions;
    std::shared_ptr<ScriptedRandom> m_random;
    std::unique_ptr<GameContext> m_ctx;
    std::unique_ptr<MainWindow> m_win;
    QStringList m_boxes;

    void makeWindow(const QByteArray& dictionary) {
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
        m_win->setMessageBoxHandler([this](const QString& t) { m_boxes << t; });
        QVERIFY(m_win->Load());
    }
    void waitForFlight() { WAIT_VERIFY(!m_win->model().flightRunning(), 5000); }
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
        for (int v : values) draws.push_back(drawFor(v));
        m_random->setDraws(draws);
        QTest::mouseClick(m_win->imgDie[2], Qt::LeftButton);
        QVERIFY(m_win->model().rolling());
        if (realTime) {
            WAIT_VERIFY(!m_win->model().rolling(), 5000);
        } else {
            windowdriver::finishRoll(m_win->model());
        }
    }
    // Starts a single-player game for Ann with the counter on square 3.
    void startOnSquare3() {
        m_random->setDraws({3.5 / 75});
        m_win->StartSinglePlayerGame(6, QStringLiteral("Ann"));
        waitForFlight();
    }

    // Rolls all ones and clicks a letter square for each die, running every flight to its end
    // (the tests above follow the timers' own pace).
    void playMovementPhase() {
        rollDice({1, 1, 1, 1, 1}, false);
        for (int die = 0; die < 5; ++die) {
            const QList<int> targets = highlighted();
            QCOMPARE(targets.size(), 2);
            int pick = targets[1];
            if (m_win->model().board().isSpecial(pick)) pick = targets[0];
            QTest::mouseClick(m_win->lblLetter[pick], Qt::LeftButton);
            windowdriver::finishFlight(m_win->model());
        }
        QVERIFY(m_win->cmdCant->isEnabled());
        // Check Word waits for a letter in the arranging row.
        QCOMPARE(m_win->cmdCheck->isEnabled(),
                 !m_win->model().rack().GetArrangedWord().isEmpty());
    }
    // Lays out the rack: `collected` from slot 0, then drags each into the arranging row.
    void spell(const QStringList& letters, bool doubled) {
        for (int s = 0; s < Rack::SlotCount; ++s) m_win->model().setRackSlot(s, QString());
        for (int i = 0; i < letters.size(); ++i) m_win->model().setRackSlot(i, letters[i]);
        if (doubled) m_win->model().setRackSlot(9, QStringLiteral("x2"));
        for (int i = 0; i < letters.size(); ++i)
            dropOn(m_win->lblMyLetters[10 + i], DragTag{QStringLiteral("lblMyLetters"), i});
        if (doubled) {
            // The token refuses the middle of the arranging row, then goes to slot 19.
            dropOn(m_win->lblMyLetters[15], DragTag{QStringLiteral("lblMyLetters"), 9});
            QCOMPARE(m_win->lblMyLetters[9]->text(), QStringLiteral("x2"));
            dropOn(m_win->lblMyLetters[19], DragTag{QStringLiteral("lblMyLetters"), 9});
            QCOMPARE(m_win->lblMyLetters[19]->text(), QStringLiteral("x2"));
        }
    }
    void expectRow(const char* total, const char* turns, const char* average) {
        QCOMPARE(m_win->lblPlayerScore[0]->text(), QString::fromLatin1(total));
        QCOMPARE(m_win->lblNoOfTurns[0]->text(), QString::fromLatin1(turns));
        QCOMPARE(m_win->lblAverageScore[0]->text(), QString::fromLatin1(average));
    }

private slots:
    void missingWordListIsReportedByName() {
        QTemporaryDir empty;
        GameContext ctx;
        ctx.programDir = empty.path();
        MainWindow win(ctx);
        QStringList boxes;
        win.setMessageBoxHandler([&](const QString& t) { boxes << t; });
        QVERIFY(!win.Load());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].contains(QStringLiteral("dictionary.dic")));
    }

    void windowLooksAsLaidOut() {
        makeWindow("cat\r\n");
        QCOMPARE(m_win->windowTitle(), QStringLiteral("Glyphquest"));
        QCOMPARE(m_win->centralWidget()->size(), QSize(1018, 694));
        QCOMPARE(m_win->lblLetter[14]->geometry(), QRect(376, 40, 25, 25));
        QCOMPARE(m_win->lblLetter[0]->geometry(), QRect(8, 8, 57, 57));
        QCOMPARE(m_win->imgDie[4]->geometry(), QRect(800, 224, 33, 33));
        QCOMPARE(m_win->lblMyLetters[19]->geometry(), QRect(720, 328, 25, 25));
        QCOMPARE(m_win->cmdCant->text(), QStringLiteral("&Skip Playing A Word"));  // Alt+S
        QCOMPARE(m_win->lblPlayerName[2]->text(), QStringLiteral("Player 2"));
        QCOMPARE(m_win->lblAverageScore[3]->text(), QStringLiteral("0"));
        QVERIFY(!m_win->cmdCheck->isEnabled());
        QVERIFY(!m_win->imgCounter[0]->isVisible());
    }

    void singlePlayerStartPlacesCounterAndOffersDice() {
        makeWindow("cat\r\n");
        startOnSquare3();
        QCOMPARE(m_win->lblPlayerName[0]->text(), QStringLiteral("Ann"));
        QCOMPARE(m_win->model().counter(0).position, 3);
        QVERIFY(m_win->imgCounter[0]->isVisible());
        QCOMPARE(m_win->imgCounter[0]->pos(), QPoint(112, 40));
        QCOMPARE(m_win->lblMyLetters[0]->text(), QStringLiteral("E"));
        QVERIFY(m_win->model().dice().enabled);
        for (int i = 0; i < 5; ++i) QCOMPARE(m_win->model().dice().pictureNumber(i), 12);
    }

    void movementPhaseThroughClicksAndDrops() {
        makeWindow("cat\r\n");
        startOnSquare3();
        rollDice({1, 2, 1, 1, 1});
        QCOMPARE(highlighted(), (QList<int>{2, 4}));
        QVERIFY(m_win->model().counter(0).draggable);

        // A rack letter dropped on a square and a drop on a dark square change nothing.
        dropOn(m_win->lblLetter[4], DragTag{QStringLiteral("lblMyLetters"), 0});
        dropOn(m_win->lblLetter[5], DragTag{QStringLiteral("imgCounter"), 0});
        QCOMPARE(m_win->model().counter(0).position, 3);

        const DragTag counter{QStringLiteral("imgCounter"), 0};
        dropOn(m_win->lblLetter[4], counter);  // die 0: 3 -> 4 (T)
        QCOMPARE(m_win->model().counter(0).position, 4);
        QVERIFY(m_win->FlyingLetter);
        // Moves wait for the flight.
        dropOn(m_win->lblLetter[6], counter);
        QCOMPARE(m_win->model().counter(0).position, 4);
        waitForFlight();
        QVERIFY(!m_win->FlyingLetter);
        QCOMPARE(m_win->lblMyLetters[1]->text(), QStringLiteral("T"));

        QTest::mouseClick(m_win->lblLetter[6], Qt::LeftButton);  // die 1: 4 -> 6 (K)
        QCOMPARE(m_win->model().counter(0).position, 6);
        waitForFlight();
        for (int sq : {7, 8, 9}) {  // dice 2..4: S, P, F
            QTest::mouseClick(m_win->lblLetter[sq], Qt::LeftButton);
            QCOMPARE(m_win->model().counter(0).position, sq);
            waitForFlight();
        }
        QCOMPARE(m_win->lblMyLetters[5]->text(), QStringLiteral("F"));
        QVERIFY(!m_win->cmdCheck->isEnabled());  // nothing in the arranging row yet
        QVERIFY(m_win->cmdCant->isEnabled());
        QVERIFY(!m_win->cmdSubmitWord->isEnabled());
        QVERIFY(highlighted().isEmpty());
        QVERIFY(!m_win->model().counter(0).draggable);
    }

    void historyLinesKeepTheirOwnFormat() {
        makeWindow("cat\r\n");
        m_win->AddHistory(QStringLiteral("abc"), SentTraceColour, true, false);
        m_win->AddHistory(QStringLiteral("<b>x</b>"), ErrorColour, true, true);
        m_win->AddHistory(QString(), 0, true, false);
        QCOMPARE(m_win->history().text(), QStringLiteral("abc\r\n<b>x</b>\r\n\r\n"));
        QTextDocument* doc = m_win->rtbHistory->document();
        QCOMPARE(doc->blockCount(), 3);
        QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("<b>x</b>"));
        QTextCursor first(doc->findBlockByNumber(0));
        first.movePosition(QTextCursor::NextCharacter);
        // Shown in a shade that stands out from the box's white ground.
        const ColourValue white = colourValue(255, 255, 255);
        QCOMPARE(first.charFormat().foreground().color(),
                 shown(historyshade::Readable(SentTraceColour, white)));
        QVERIFY(first.charFormat().fontWeight() == QFont::Bold);
        QVERIFY(!first.charFormat().fontItalic());
        QTextCursor second(doc->findBlockByNumber(1));
        second.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(second.charFormat().foreground().color(),
                 shown(historyshade::Readable(ErrorColour, white)));
        QVERIFY(second.charFormat().fontItalic());
        QCOMPARE(m_win->rtbHistory->textCursor().position(), doc->characterCount() - 1);
    }

    void historyKeepsTheLatestLines() {
        makeWindow("cat\r\n");
        const int extra = 5;
        for (int i = 0; i < HistoryLog::MaxLines + extra; ++i)
            m_win->AddHistory(QStringLiteral("line %1").arg(i), i % 2 ? ErrorColour : 0, true,
                              false);
        const auto& lines = m_win->history().lines();
        QCOMPARE(lines.size(), std::size_t(HistoryLog::MaxLines));
        QCOMPARE(lines.front().text, QStringLiteral("line %1").arg(extra));
        QCOMPARE(lines.back().text, QStringLiteral("line %1").arg(HistoryLog::MaxLines + extra - 1));
        QTextDocument* doc = m_win->rtbHistory->document();
        QCOMPARE(doc->blockCount(), HistoryLog::MaxLines);
        QCOMPARE(doc->firstBlock().text(), lines.front().text);
        QCOMPARE(doc->lastBlock().text(), lines.back().text);
        QTextCursor last(doc->lastBlock());
        last.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(last.charFormat().foreground().color(), QColor(0, 0, 0));
        QTextCursor first(doc->firstBlock());
        first.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(first.charFormat().foreground().color(),
                 shown(historyshade::Readable(ErrorColour, colourValue(255, 255, 255))));
        QCOMPARE(m_win->rtbHistory->textCursor().position(), doc->characterCount() - 1);
    }

    void aLongLineIsShownCutWithWhatWasLeftOut() {
        makeWindow("cat\r\n");
        const QString text(60000, QLatin1Char('w'));
        m_win->AddChatLine(QStringLiteral("Ann"), text, 255);
        QCOMPARE(m_win->history().lines().back().text, QStringLiteral("Ann: ") + text);
        const QString shown = m_win->rtbHistory->document()->lastBlock().text();
        QCOMPARE(shown, QStringLiteral("Ann: ") + text.left(HistoryView::ShownLength - 5) +
                            QStringLiteral(" \u2026 (58005 more characters)"));
    }

    // The dictionary panel names nobody before a word is shown; Check Word waits for a letter
    // in the arranging row; the result line of a turn's checks goes when the turn ends.
    void panelTextsBelongToTheirTurnAndWord() {
        makeWindow("cat\r\n");
        QVERIFY(m_win->imgPlayerColour->pixmap().isNull());
        QVERIFY(m_win->lblPlayer->text().isEmpty());
        startOnSquare3();
        playMovementPhase();
        for (int s = 10; s < 20; ++s) m_win->model().setRackSlot(s, QString());
        QVERIFY(!m_win->cmdCheck->isEnabled());
        QVERIFY(m_win->cmdCant->isEnabled());
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QVERIFY(m_win->lblDictionaryResult->text().isEmpty());
        m_win->model().setRackSlot(19, QStringLiteral("x2"));  // a token alone is no word
        QVERIFY(!m_win->cmdCheck->isEnabled());
        m_win->model().setRackSlot(19, QString());

        spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
        QVERIFY(m_win->cmdCheck->isEnabled());
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("\"CAT\" was found in spellchecker & scores 9 points."));
        QCOMPARE(m_win->lblPlayer->text(), QStringLiteral("Ann"));
        QVERIFY(!m_win->imgPlayerColour->pixmap().isNull());
        for (int s = 10; s < 13; ++s)  // every letter back: nothing left to check
            dropOn(m_win->lblMyLetters[s - 10 + 3], DragTag{QStringLiteral("lblMyLetters"), s});
        QVERIFY(!m_win->cmdCheck->isEnabled());
        dropOn(m_win->lblMyLetters[10], DragTag{QStringLiteral("lblMyLetters"), 3});
        QVERIFY(m_win->cmdCheck->isEnabled());
        QTest::mouseClick(m_win->cmdCant, Qt::LeftButton);
        QVERIFY(m_win->lblDictionaryResult->text().isEmpty());
        QVERIFY(!m_win->cmdCheck->isEnabled());

        // The next turn keeps the letter left in the row: Check Word opens with the word phase.
        playMovementPhase();
        QVERIFY(m_win->cmdCheck->isEnabled());
        QVERIFY(m_win->lblDictionaryResult->text().isEmpty());
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("\"C\" was not found in spellchecker."));
        QVERIFY(m_boxes.isEmpty());
    }

    void singlePlayerChatAddsTheLineOnly() {
        makeWindow("cat\r\n");
        m_ctx->MyPlayerName = QStringLiteral("Ann");
        m_ctx->MyChatColour = 65535;
        m_win->txtMessage->setText(QStringLiteral("hello"));
        QTest::keyClick(m_win->txtMessage, Qt::Key_Return);
        QCOMPARE(m_win->history().lines().size(), std::size_t(1));
        QCOMPARE(m_win->history().lines()[0].text, QStringLiteral("Ann: hello"));
        QCOMPARE(m_win->history().lines()[0].colour, ColourValue(65535));
        QVERIFY(m_win->txtMessage->text().isEmpty());
    }

    void threeSinglePlayerTurns() {
        makeWindow("cat\r\ndog\r\n");
        startOnSquare3();

        // Turn 1: CAT for 9.
        playMovementPhase();
        spell({QStringLiteral("C"), QStringLiteral("X"), QStringLiteral("T")}, false);
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("\"CXT\" was not found in spellchecker."));
        QVERIFY(!m_win->cmdSubmitWord->isEnabled());
        m_win->model().setRackSlot(11, QStringLiteral("A"));
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("\"CAT\" was found in spellchecker & scores 9 points."));
        QVERIFY(m_win->cmdSubmitWord->isEnabled());
        QCOMPARE(m_win->lblPlayer->text(), QStringLiteral("Ann"));
        QCOMPARE(m_win->cboWord[0]->count(), 1);
        QTest::mouseClick(m_win->cmdSubmitWord, Qt::LeftButton);
        expectRow("9", "1", "9");
        for (int s = 10; s < 20; ++s) QVERIFY(m_win->lblMyLetters[s]->text().isEmpty());
        QVERIFY(!m_win->cmdCheck->isEnabled());
        QVERIFY(!m_win->cmdSubmitWord->isEnabled());
        QVERIFY(!m_win->cmdCant->isEnabled());
        QVERIFY(m_win->model().dice().enabled);

        // Turn 2: DOG doubled for 18; a rack move after the check disables Play Word.
        playMovementPhase();
        spell({QStringLiteral("D"), QStringLiteral("O"), QStringLiteral("G")}, true);
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("\"DOG\" was found in spellchecker & scores 18 points."));
        QVERIFY(m_win->cmdSubmitWord->isEnabled());
        dropOn(m_win->lblMyLetters[11], DragTag{QStringLiteral("lblMyLetters"), 12});  // occupied
        QVERIFY(m_win->cmdSubmitWord->isEnabled());
        dropOn(m_win->lblMyLetters[0], DragTag{QStringLiteral("lblMyLetters"), 12});
        QVERIFY(!m_win->cmdSubmitWord->isEnabled());
        dropOn(m_win->lblMyLetters[12], DragTag{QStringLiteral("lblMyLetters"), 0});
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QTest::mouseClick(m_win->cmdSubmitWord, Qt::LeftButton);
        expectRow("27", "2", "13.5");
        QCOMPARE(m_win->cboWord[0]->count(), 2);
        QCOMPARE(m_win->cboWord[0]->itemText(0), QStringLiteral("CAT"));
        QCOMPARE(m_win->cboWord[0]->itemText(1), QStringLiteral("DOG"));

        // Turn 3: a gap in the word, then Skip.
        playMovementPhase();
        spell({QStringLiteral("C"), QString(), QStringLiteral("T")}, false);
        m_win->model().setRackSlot(12, QStringLiteral("T"));
        m_win->model().setRackSlot(10, QStringLiteral("C"));
        QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
        QCOMPARE(m_win->lblDictionaryResult->text(),
                 QStringLiteral("Please arrange the letters to make a proper word."));
        QTest::mouseClick(m_win->cmdCant, Qt::LeftButton);
        expectRow("27", "3", "9");
        QCOMPARE(m_win->lblMyLetters[12]->text(), QStringLiteral("T"));  // Skip keeps the rack
        QVERIFY(m_win->model().dice().enabled);
        QVERIFY(m_boxes.isEmpty());
    }

    void rowsShowLongTotalsInFull_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<qlonglong>("start");
        QTest::addColumn<QString>("shown");
        QTest::newRow("local past 16 bits") << 0 << 32767LL << QStringLiteral("32776");
        QTest::newRow("other past 16 bits") << 1 << 40000LL << QStringLiteral("40000");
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
            m_win->model().setRowTotal(0, start);
            playMovementPhase();
            spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
            QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
            QTest::mouseClick(m_win->cmdSubmitWord, Qt::LeftButton);
            QCOMPARE(m_win->model().row(0).total, ScoreTotal{start + 9});
        } else {
            m_win->model().setRowTotal(slot, start);
        }
        QLabel* total = m_win->lblPlayerScore[k];
        QCOMPARE(total->text(), shown);
        QVERIFY2(QFontMetrics(total->font()).horizontalAdvance(shown) <= total->width(),
                 qPrintable(QStringLiteral("%1 pt").arg(total->font().pointSizeF())));
        QCOMPARE(total->width(), 33);  // the layout's width, unchanged
    }

    void wordBoxesAskForTheirTextToBeLookedUp() {
        makeWindow("cat\r\ndog\r\n");
        DefinitionLookup& lookup = m_win->lookup();
        m_win->model().addRowWord(2, QStringLiteral("DOG"));
        m_win->model().addRowWord(2, QStringLiteral("CAT"));
        QComboBox* box2 = m_win->cboWord[2];
        QCOMPARE(box2->itemText(0), QStringLiteral("CAT"));

        // A pick from the list: the box takes the entry, then reports it.
        box2->setCurrentIndex(1);
        emit box2->activated(1);
        QCOMPARE(lookup.PendingLookupWord(), box2->itemText(1));
        QVERIFY(lookup.tmrComboLookup().isActive());
        lookup.tmrComboLookup().stop();

        // A typed word, looked up as typed, also when an entry differs only in case.
        QComboBox* box0 = m_win->cboWord[0];
        m_win->model().addRowWord(0, QStringLiteral("CAT"));
        box0->setFocus();
        box0->lineEdit()->clear();
        QTest::keyClicks(box0->lineEdit(), QStringLiteral("ca"));
        QCOMPARE(box0->currentText(), QStringLiteral("ca"));  // no completion
        QTest::keyClicks(box0->lineEdit(), QStringLiteral("t"));
        QTest::keyClick(box0->lineEdit(), Qt::Key_Return);
        QCOMPARE(lookup.PendingLookupWord(), QStringLiteral("cat"));
        QCOMPARE(box0->currentText(), QStringLiteral("cat"));
        lookup.tmrComboLookup().stop();
        // Leaving the line asks for nothing.
        box2->setFocus();
        QVERIFY(!lookup.tmrComboLookup().isActive());
    }

    void checkWordLooksTheWordUpEveryTime() {
        makeWindow("cat\r\n");
        startOnSquare3();
        playMovementPhase();
        spell({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}, false);
        DefinitionLookup& lookup = m_win->lookup();
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(m_win->cmdCheck, Qt::LeftButton);
            QCOMPARE(lookup.PendingLookupWord(), QStringLiteral("CAT"));
            QVERIFY(lookup.tmrComboLookup().isActive());
            lookup.tmrComboLookup().stop();
        }
        QCOMPARE(m_win->cboWord[0]->count(), 1);
        QCOMPARE(m_win->cboWord[0]->currentText(), QStringLiteral("CAT"));
    }

    void exitEndsTheProgram() {
        makeWindow("cat\r\n");
        QSignalSpy ended(m_win.get(), &MainWindow::programEnded);
        m_win->mnuExit->trigger();
        QCOMPARE(ended.count(), 1);
        m_win->close();
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
