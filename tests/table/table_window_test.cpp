// Both windows of one copy, headless: a whole turn from the keyboard, menus, the focus order,
// the message trace toggle, the colour cycle with taken colours, and a single-player game
// played to a number of rounds ending in the standings and a new game.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "fonts.h"
#include "frmglyphquest.h"
#include "frmsinglemulti.h"
#include "frmstandings.h"
#include "gamecopy.h"
#include "keyboardplay.h"
#include "netlink.h"
#include "seatdriver.h"
#include "setup/inifile.h"
#include "tracetoggle.h"
#include "turnmarks.h"
#include "windowdriver.h"
#include "wire/wire.h"

namespace {

using windowdriver::finishFlight;
using windowdriver::finishRoll;

// One copy in a scratch folder: a few words, definitions at a closed port, scripted draws
// (square 3 to start, every die a one).
struct Copy {
    Copy() {
        windowdriver::writeFile(dir.filePath("dictionary.dic"), "at\r\ntee\r\ntet\r\n");
        windowdriver::writeFile(dir.filePath("Settings.ini"), definitions.settings());
        game = std::make_unique<GameCopy>(dir.path(), random);
        game->main().setMessageBoxHandler([this](const QString& t) { boxes << t; });
        loaded = game->Load();
    }
    template <typename W = QWidget>
    W* setupControl(const char* name) {
        return game->setup().findChild<W*>(QString::fromLatin1(name));
    }
    frmGlyphquest& main() { return game->main(); }
    GameModel& model() { return game->session().model(); }
    // Single Player Game as Ann, the counter on square 3.
    void startAsAnn() {
        setupControl<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Ann"));
        random->setDraws({3.5 / 75});
        QTest::mouseClick(setupControl("cmdSinglePlayer"), Qt::LeftButton);
        finishFlight(model());
        random->setDraws({0.0});  // every die a one from here on
    }
    // One turn through the session's commands: ones, to square 4 and back, then skip.
    void playTurnAndSkip() {
        GameSession& s = game->session();
        QVERIFY(s.rollDice());
        finishRoll(model());
        for (int die = 0; die < 5; ++die) {
            QVERIFY(s.canMove());
            const QList<int> targets = s.moveTargets();
            QVERIFY(s.moveTo(targets.contains(4) ? 4 : 3));
            finishFlight(model());
        }
        QVERIFY(s.skip());
    }
    QStringList historyShown() const {
        QStringList shown;
        QTextDocument* doc = const_cast<Copy*>(this)->main().rtbHistory->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.isVisible()) shown << b.text();
        return shown;
    }

    QTemporaryDir dir;
    windowdriver::ClosedPort definitions;
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(std::vector<double>{0.5});
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    bool loaded = false;
};

QString arrangedWord(const GameModel& model) { return model.rack().GetArrangedWord(); }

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

class TableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void aWholeTurnFromTheKeyboard() {
        Copy c;
        QVERIFY(c.loaded);
        CHECKED(c.startAsAnn());
        frmGlyphquest& w = c.main();
        WAIT_COMPARE(w.windowTitle(), QStringLiteral("Glyphquest - Your turn"), 2000);
        QWidget* board = w.keyboard().board();
        CHECKED(focusOn(w, board));
        QVERIFY(w.turnMarks().rowFrame(0)->isVisible());
        QVERIFY(w.lblPlayerName[0]->font().bold());
        QCOMPARE(w.imgDie[0]->accessibleName(), QStringLiteral("Die 1, ready to roll"));

        QTest::keyClick(board, Qt::Key_Space);  // roll
        QVERIFY(c.model().rolling());
        CHECKED(finishRoll(c.model()));
        QCOMPARE(w.imgDie[4]->accessibleName(), QStringLiteral("Die 5, 1"));
        QCOMPARE(w.lblLetter[4]->accessibleName(), QStringLiteral("Square 4, T, you may move here"));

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
        QCOMPARE(w.imgDie[4]->accessibleName(), QStringLiteral("Die 5, 1, used"));
        QCOMPARE(c.game->session().phase(), TurnPhase::WordPhase);
        QCOMPARE(c.model().rack().CountRackLetters(), 6);  // E, then T E T E T

        // Typing spells into the word row; Backspace sends the last letter back.
        for (Qt::Key k : {Qt::Key_T, Qt::Key_E, Qt::Key_T}) QTest::keyClick(board, k);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TET"));
        QCOMPARE(w.lblMyLetters[12]->accessibleName(), QStringLiteral("Word slot 3, T"));
        QTest::keyClick(board, Qt::Key_Backspace);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TE"));
        QTest::keyClick(board, Qt::Key_E);
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TEE"));
        QTest::keyClick(board, Qt::Key_Q);  // none collected: nothing moves
        QCOMPARE(arrangedWord(c.model()), QStringLiteral("TEE"));

        // A mnemonic presses its button as a click would (after the press has shown).
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);  // Check Word
        WAIT_VERIFY(c.model().playEnabled(), 2000);
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);  // Play Word
        WAIT_COMPARE(w.lblPlayerScore[0]->text(), QStringLiteral("9"), 2000);
        QCOMPARE(w.lblNoOfTurns[0]->text(), QStringLiteral("1"));
        QCOMPARE(c.game->session().phase(), TurnPhase::ReadyToRoll);  // the next turn

        // The next turn: R rolls too, and Skip has its mnemonic.
        QTest::keyClick(board, Qt::Key_R);
        CHECKED(finishRoll(c.model()));
        for (int die = 0; die < 5; ++die) {
            QTest::keyClick(board, Qt::Key_Left);
            QTest::keyClick(board, Qt::Key_Return);
            CHECKED(finishFlight(c.model()));
        }
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        WAIT_COMPARE(w.lblNoOfTurns[0]->text(), QStringLiteral("2"), 2000);
        QVERIFY(c.boxes.isEmpty());
    }

    void aJoiningPlayerPutsItsCounterOnTheBoardFromTheKeyboard() {
        Seat hal(std::make_shared<ScriptedRandom>(std::vector<double>{0.04}));
        QVERIFY(hal.loaded);
        hal->takeRole(NetworkRole::Host, QStringLiteral("Hal"));
        hal->net().setPortOverride(0);
        QVERIFY(hal->host());
        Copy c;
        QVERIFY(c.loaded);
        GameSession& ann = c.game->session();
        QVERIFY(ann.joinGame(QStringLiteral("127.0.0.1"), hal->net().listeningPort(),
                             QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->lobby().slot(1).name == QLatin1String("Ann"); }));
        QVERIFY(hal->StartGame());
        QVERIFY(playTurn(*hal, false));
        // Ann's first turn: her counter goes onto the board from the keyboard.
        QVERIFY(spinUntil([&] { return ann.phase() == TurnPhase::Placing; }));
        frmGlyphquest& w = c.main();
        WAIT_COMPARE(w.windowTitle(), QStringLiteral("Glyphquest - Your turn"), 2000);
        CHECKED(focusOn(w, w.keyboard().board()));
        QTest::keyClick(w.keyboard().board(), Qt::Key_Right);  // the first letter square
        QCOMPARE(w.keyboard().cursor(), 1);
        QTest::keyClick(w.keyboard().board(), Qt::Key_Left);  // back round to the last one
        QCOMPARE(w.keyboard().cursor(), 75);
        QTest::keyClick(w.keyboard().board(), Qt::Key_Return);
        QCOMPARE(int(ann.model().counter(0).position), 75);
        QVERIFY(spinUntil([&] { return hal->model().counter(1).position == 75; }));
        QVERIFY(spinUntil([&] { return ann.phase() == TurnPhase::ReadyToRoll; }));
        QVERIFY(spinUntil([&] { return hal->turns().holder() == 1; }));
    }

    void menusHaveMnemonicsAndShortcuts() {
        Copy c;
        QVERIFY(c.loaded);
        frmGlyphquest& w = c.main();
        QStringList menus;
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Game", "&View", "&Help"}));
        QCOMPARE(w.mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(w.mnuShowTrace->text(), QStringLiteral("Show message &trace"));
        QVERIFY(w.mnuShowTrace->isChecked());  // as designed: the trace is shown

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
        frmGlyphquest& w = c.main();
        CHECKED(focusOn(w, w.keyboard().board()));
        const QList<QWidget*> order{w.cboWord[1], w.cboWord[2], w.cboWord[3], w.cmdCheck,
                                    w.cmdSubmitWord, w.cmdCant, w.cboWord[0],
                                    reinterpret_cast<QWidget*>(w.webDictionary), w.rtbHistory,
                                    w.txtMessage, w.cmdSend};
        // Disabled buttons are passed over; enable them as during a word phase.
        for (QPushButton* b : {w.cmdCheck, w.cmdSubmitWord, w.cmdCant}) b->setEnabled(true);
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

    void traceToggleHidesTracedLinesAtOnceAndIsKept() {
        const QString sep = wire::FieldSeparator();
        const QString sent = "Move" + sep + "Ann" + sep + "3";
        const QString received = wire::FrameText("Move" + sep + "Bob" + sep + "7");
        Copy c;
        QVERIFY(c.loaded);
        frmGlyphquest& w = c.main();
        w.AddHistory(sent, SentTraceColour, true, false);
        w.AddHistory(QStringLiteral("Ann: hi"), SentTraceColour, true, false);  // green chat
        w.AddHistory(received, ReceivedTraceColour, true, false);
        w.AddHistory(QStringLiteral("Bob: yo"), 0, true, false);  // black chat
        w.AddHistory(QStringLiteral("It's your go!"), StatusColour, true, false);
        const QStringList all = c.historyShown();
        QCOMPARE(all.size(), 5);

        w.mnuShowTrace->trigger();  // unchecked: the lines already shown hide at once
        QVERIFY(!w.trace().traceShown());
        const QStringList quiet{"Ann: hi", "Bob: yo", "It's your go!"};
        QCOMPARE(c.historyShown(), quiet);
        w.AddHistory(sent, SentTraceColour, true, false);  // a new trace stays hidden
        w.AddHistory(QStringLiteral("Cy: ok"), SentTraceColour, true, false);
        QCOMPARE(c.historyShown(), quiet + QStringList{"Cy: ok"});
        QCOMPARE(w.history().lines().size(), std::size_t(7));  // the history itself is whole
        QCOMPARE(modINIHandling::ReadSetting(c.game->context().settingsPath(), "View",
                                             "ShowMessageTrace", QString()),
                 QStringLiteral("0"));

        // The next start reads the choice; checking it again shows every line.
        GameCopy again(c.dir.path(), c.random);
        QVERIFY(again.Load());
        QVERIFY(!again.main().mnuShowTrace->isChecked());
        again.main().AddHistory(sent, SentTraceColour, true, false);
        QVERIFY(!again.main().rtbHistory->document()->firstBlock().isVisible());
        again.main().mnuShowTrace->trigger();
        QVERIFY(again.main().rtbHistory->document()->firstBlock().isVisible());
        w.mnuShowTrace->trigger();
        QCOMPARE(c.historyShown().size(), 7);
    }

    void colourCycleOffersColoursNobodyHasFirst() {
        Copy c;
        QVERIFY(c.loaded);
        GameSession& s = c.game->session();
        auto* counter = c.setupControl<QWidget>("imgMyCounter");
        QCOMPARE(counter->toolTip().left(18), QStringLiteral("Counter colour red"));
        for (const char* name : {"txtPlayerName", "lstPlayers", "txtServer", "cboOpponents",
                                 "cboComputerLevel", "cboComputerPace", "cboPlayTo"})
            QVERIFY2(!c.setupControl(name)->accessibleName().isEmpty(), name);
        QCOMPARE(counter->accessibleName(), QStringLiteral("Counter colour red"));
        // Nobody else in the lobby: the designed cycle, 5 then 6.
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(int(c.game->context().MyCounterColour), 6);
        QCOMPARE(counter->accessibleName(), QStringLiteral("Counter colour yellow"));
        // Two players in the lobby have 1 and 3: from 6 the cycle gives 2, then 4.
        s.lobby().setName(1, QStringLiteral("Bob"));
        s.lobby().SetLobbyCounter(1, 1);
        s.lobby().setName(2, QStringLiteral("Cy"));
        s.lobby().SetLobbyCounter(2, 3);
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(int(c.game->context().MyCounterColour), 2);
        QTest::mouseClick(c.setupControl("imgPlayerCounter_0"), Qt::LeftButton);  // the lobby's
        QCOMPARE(int(c.game->context().MyCounterColour), 4);
        QCOMPARE(int(s.lobby().slot(0).colour), 4);
        QCOMPARE(c.game->context().MyChatColour, CounterTextColour(4));
    }

    void aJoiningPlayerWhoseColourIsTakenIsToldSo() {
        Copy c;
        QVERIFY(c.loaded);
        GameSession& s = c.game->session();
        s.lobby().setName(1, QStringLiteral("Hal"));  // the host, red as this player is
        s.lobby().SetLobbyCounter(1, 5);
        s.takeRole(NetworkRole::Joining, QStringLiteral("Ann"));
        const QString told = QStringLiteral(
            "Your counter colour, red, is taken by Hal: click your counter in Game Setup to "
            "choose another.");
        auto toldCount = [&] {
            int n = 0;
            for (const HistoryLine& l : c.main().history().lines())
                n += l.text == told && l.colour == StatusColour ? 1 : 0;
            return n;
        };
        QCOMPARE(toldCount(), 1);
        s.takeRole(NetworkRole::Joining, QStringLiteral("Ann"));  // told once, not at every lobby change
        QCOMPARE(toldCount(), 1);
        QCOMPARE(int(s.lobby().slot(1).colour), 5);  // nobody's colour is changed
    }

    void aGameToRoundsEndsInTheStandingsAndANewGame() {
        Copy c;
        QVERIFY(c.loaded);
        // Play to 2 rounds (an amount set in Settings.ini); the choice is kept there.
        auto* playTo = c.setupControl<QComboBox>("cboPlayTo");
        QCOMPARE(playTo->currentText(), QStringLiteral("No end"));  // as designed
        PlayTo two{PlayTo::Goal::Rounds, 2};
        QVERIFY(two.Save(c.game->context().settingsPath()));
        c.game->setup().showPlayToChoice(PlayTo::Load(c.game->context().settingsPath()));
        QCOMPARE(playTo->currentText(), QStringLiteral("2 rounds"));
        QCOMPARE(playTo->itemText(playTo->currentIndex() + 1), QStringLiteral("3 rounds"));
        playTo->setCurrentIndex(playTo->findText(QStringLiteral("5 rounds")));
        QCOMPARE(PlayTo::Load(c.game->context().settingsPath()).amount, 5);
        playTo->setCurrentIndex(playTo->findText(QStringLiteral("2 rounds")));
        c.setupControl<QComboBox>("cboComputerPace")->setCurrentIndex(2);  // fast
        QCOMPARE(PlayTo::Load(c.game->context().settingsPath()).goal, PlayTo::Goal::Rounds);
        c.setupControl<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Ann"));
        QTest::keyClick(c.setupControl("txtPlayerName"), Qt::Key_Return);  // into the roster
        CHECKED(c.startAsAnn());
        GameSession& s = c.game->session();
        QSignalSpy over(&s, &GameSession::gameOver);

        // Game > Standings shows the game so far.
        c.main().mnuStandings->trigger();
        frmStandings& table = c.main().standings();
        QVERIFY(table.isVisible());
        QVERIFY(table.closeButton()->isVisible());
        QVERIFY(!table.newGameButton()->isVisible());
        QCOMPARE(table.table()->rowCount(), 1);
        table.closeButton()->click();

        CHECKED(c.playTurnAndSkip());
        WAIT_COMPARE(s.turns().roundsPlayed(), 1, 2000);
        QVERIFY(over.isEmpty());
        CHECKED(c.playTurnAndSkip());
        WAIT_COMPARE(over.size(), 1, 2000);
        QVERIFY(s.turns().over());
        QVERIFY(!s.model().dice().enabled);  // nobody plays on
        QCOMPARE(s.phase(), TurnPhase::Waiting);
        QCOMPARE(c.main().windowTitle(), QStringLiteral("Glyphquest"));
        QVERIFY(table.isVisible());
        QVERIFY(table.newGameButton()->isVisible());
        QVERIFY(table.exitButton()->isVisible());
        QStringList cells;
        for (int col = 0; col < table.table()->columnCount(); ++col)
            cells << table.table()->item(0, col)->text();
        QCOMPARE(cells, (QStringList{"1", "Ann", "0", "2", "0", "0", ""}));
        QStringList captions;
        for (int col = 0; col < table.table()->columnCount(); ++col)
            captions << table.table()->horizontalHeaderItem(col)->text();
        QCOMPARE(captions, (QStringList{"Rank", "Name", "Total", "Turns", "Words", "Average",
                                        "Best word"}));

        // New Game: the setup dialog again, with its roster and choices; no restart.
        QSignalSpy shown(c.game.get(), &GameCopy::newGameShown);
        QTest::mouseClick(table.newGameButton(), Qt::LeftButton);
        QVERIFY(shown.wait(5000));
        frmSingleMulti& setup = c.game->setup();
        QVERIFY(setup.isVisible());
        QCOMPARE(setup.playerNameText(), QStringLiteral("Ann"));
        QCOMPARE(setup.roster().entries(), QStringList{"Ann"});
        QCOMPARE(setup.playToChoice().goal, PlayTo::Goal::Rounds);
        QCOMPARE(setup.playToChoice().amount, 2);
        QCOMPARE(setup.computerChoices().pace, BotPace::Fast);
        QCOMPARE(c.game->session().model().row(0).turns, 0);
        QVERIFY(!c.game->session().turns().over());
        CHECKED(c.startAsAnn());
        QCOMPARE(c.game->session().phase(), TurnPhase::ReadyToRoll);
    }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
