// One copy's main window played from the keyboard, headless: a whole turn, a joining
// player's first counter, the menus' mnemonics and shortcuts, and the focus order.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "fonts.h"
#include "keyboardplay.h"
#include "netlink.h"
#include "seatdriver.h"
#include "tablecopy.h"
#include "turnmarks.h"
#include "windowcontrols.h"

namespace {

using tabletest::Copy;
using windowdriver::finishFlight;
using windowdriver::finishRoll;

QString arrangedWord(const GameModel& model) { return model.rack().getArrangedWord(); }

// Makes `w` the active window (once the windows' own activations have been handled) with the
// focus on `widget`.
void focusOn(QWidget& w, QWidget* widget) {
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QApplication::setActiveWindow(&w);  // not the hidden setup dialog it owns
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
}

}  // namespace

class TableKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void aWholeTurnFromTheKeyboard() {
        Copy c;
        QVERIFY(c.loaded);
        CHECKED(c.startAsAnn());
        MainWindow& w = c.main();
        WAIT_COMPARE(w.windowTitle(), QStringLiteral("Glyphquest - Your turn"), 2000);
        QWidget* board = w.keyboard().board();
        CHECKED(focusOn(w, board));
        QVERIFY(w.turnMarks().rowFrame(0)->isVisible());
        QVERIFY(controls(w).rowName(0)->font().bold());
        QCOMPARE(controls(w).die(0)->accessibleName(), QStringLiteral("Die 1, ready to roll"));

        QTest::keyClick(board, Qt::Key_Space);  // roll
        QVERIFY(c.model().rolling());
        CHECKED(finishRoll(c.model()));
        QCOMPARE(controls(w).die(4)->accessibleName(), QStringLiteral("Die 5, 1"));
        QCOMPARE(controls(w).square(4)->accessibleName(),
                 QStringLiteral("Square 4, T, you may move here"));

        // Left picks the last target (4), Right the first (3): 4, 3, 4, 3, 4.
        for (int die = 0; die < 5; ++die) {
            const int want = die % 2 == 0 ? 4 : 3;
            QTest::keyClick(board, die % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
            QCOMPARE(w.keyboard().cursor(), want);
            QVERIFY(board->accessibleName().contains(QStringLiteral("Square %1").arg(want)));
            QTest::keyClick(board, Qt::Key_Return);
            QCOMPARE(int(c.model().counter(0).position), want);
            CHECKED(finishFlight(c.model()));
        }
        QCOMPARE(c.model().dice().faces[4], DieFace::Used);
        QCOMPARE(controls(w).die(4)->accessibleName(), QStringLiteral("Die 5, 1, used"));
        QCOMPARE(c.game->session().localTurn().phase(), TurnPhase::WordPhase);
        QCOMPARE(c.model().rack().countRackLetters(), 6);  // E, then T E T E T

        // Typing spells into the word row; Backspace sends the last letter back.
        for (Qt::Key k : {Qt::Key_T, Qt::Key_E, Qt::Key_T}) QTest::keyClick(board, k);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TET"));
        QCOMPARE(controls(w).rackSlot(12)->accessibleName(), QStringLiteral("Word slot 3, T"));
        QTest::keyClick(board, Qt::Key_Backspace);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TE"));
        QTest::keyClick(board, Qt::Key_E);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TEE"));
        QTest::keyClick(board, Qt::Key_Q);  // none collected: nothing moves
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TEE"));

        // A mnemonic presses its button as a click would (after the press has shown).
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);  // Check Word
        WAIT_VERIFY(c.model().words().playEnabled(), 2000);
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);  // Play Word
        WAIT_COMPARE(controls(w).rowTotal(0)->text(), QStringLiteral("9"), 2000);
        QCOMPARE(controls(w).rowTurns(0)->text(), QStringLiteral("1"));
        QCOMPARE(c.game->session().localTurn().phase(), TurnPhase::ReadyToRoll);  // the next turn

        // The next turn: R rolls too, and Skip has its mnemonic.
        QTest::keyClick(board, Qt::Key_R);
        CHECKED(finishRoll(c.model()));
        for (int die = 0; die < 5; ++die) {
            QTest::keyClick(board, Qt::Key_Left);
            QTest::keyClick(board, Qt::Key_Return);
            CHECKED(finishFlight(c.model()));
        }
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        WAIT_COMPARE(controls(w).rowTurns(0)->text(), QStringLiteral("2"), 2000);
        QVERIFY(c.boxes.isEmpty());

        // The history says in words what happened.
        const QStringList shown = c.historyShown();
        QVERIFY2(shown.contains(QStringLiteral("Ann played TEE for 9 points.")),
                 qPrintable(shown.join('|')));
        QCOMPARE(shown.back(), QStringLiteral("Ann skipped playing a word."));
    }

    void aJoiningPlayerPutsItsCounterOnTheBoardFromTheKeyboard() {
        Seat hal(std::make_shared<ScriptedRandom>(std::vector<double>{0.04}));
        QVERIFY(hal.loaded);
        hal->setup().takeRole(NetworkRole::Host, QStringLiteral("Hal"));
        hal->net().setPortOverride(0);
        QVERIFY(hal->setup().host());
        Copy c;
        QVERIFY(c.loaded);
        GameSession& ann = c.game->session();
        QVERIFY(ann.setup().joinGame(QStringLiteral("127.0.0.1"), hal->net().listeningPort(),
                                     QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->lobby().slot(1).name == QLatin1String("Ann"); }));
        QVERIFY(hal->startGame());
        QVERIFY(playTurn(*hal, false));
        // Ann's first turn: her counter goes onto the board from the keyboard.
        QVERIFY(spinUntil([&] { return ann.localTurn().phase() == TurnPhase::Placing; }));
        MainWindow& w = c.main();
        WAIT_COMPARE(w.windowTitle(), QStringLiteral("Glyphquest - Your turn"), 2000);
        CHECKED(focusOn(w, w.keyboard().board()));
        QTest::keyClick(w.keyboard().board(), Qt::Key_Right);  // the first letter square
        QCOMPARE(w.keyboard().cursor(), 1);
        QTest::keyClick(w.keyboard().board(), Qt::Key_Left);  // back round to the last one
        QCOMPARE(w.keyboard().cursor(), 75);
        QTest::keyClick(w.keyboard().board(), Qt::Key_Return);
        QCOMPARE(int(ann.model().counter(0).position), 75);
        QVERIFY(spinUntil([&] { return hal->model().counter(1).position == 75; }));
        QVERIFY(spinUntil([&] { return ann.localTurn().phase() == TurnPhase::ReadyToRoll; }));
        QVERIFY(spinUntil([&] { return hal->turns().holder() == 1; }));
    }

    void menusHaveMnemonicsAndShortcuts() {
        Copy c;
        QVERIFY(c.loaded);
        MainWindow& w = c.main();
        QStringList menus;
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Game", "&View", "&Help"}));
        QCOMPARE(controls(w).exitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(controls(w).traceAction()->text(), QStringLiteral("Show message &trace"));
        QVERIFY(!controls(w).traceAction()->isChecked());  // a new player: the trace is hidden

        CHECKED(focusOn(w, w.keyboard().board()));
        QTest::keyClick(&w, Qt::Key_F1);
        auto* contents = w.findChild<QWidget*>(QStringLiteral("frmHelpContents"));
        QVERIFY(contents && contents->isVisible());
        contents->close();

        QSignalSpy ended(c.game.get(), &GameCopy::programEnded);
        CHECKED(focusOn(w, w.keyboard().board()));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(ended.size(), 1);
    }

    void focusFollowsTheWindowFromTopLeft() {
        Copy c;
        QVERIFY(c.loaded);
        MainWindow& w = c.main();
        CHECKED(focusOn(w, w.keyboard().board()));
        const QList<QWidget*> order{
            controls(w).wordBox(1),   controls(w).wordBox(2),
            controls(w).wordBox(3),   controls(w).checkButton(),
            controls(w).playButton(), controls(w).skipButton(),
            controls(w).wordBox(0),   reinterpret_cast<QWidget*>(controls(w).dictionary()),
            controls(w).history(),    controls(w).chatEntry(),
            controls(w).sendButton()};
        // Disabled buttons are passed over; enable them as during a word phase.
        for (QPushButton* b :
             {controls(w).checkButton(), controls(w).playButton(), controls(w).skipButton()})
            b->setEnabled(true);
        QStringList seen;
        QStringList wanted;
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            // A composite control takes the focus in one of its own children.
            while (f && !order.contains(f) && f != w.keyboard().board()) f = f->parentWidget();
            seen << (f ? f->objectName() : QStringLiteral("none"));
            wanted << expected->objectName();
        }
        QCOMPARE(seen, wanted);
        // Every control of the window has a name a screen reader can say.
        for (QWidget* control : order) QVERIFY2(!control->accessibleName().isEmpty() ||
                                                    !control->property("text").toString().isEmpty(),
                                                qPrintable(control->objectName()));
    }
};

QTEST_MAIN(TableKeyboardTest)
#include "table_keyboard_test.moc"
