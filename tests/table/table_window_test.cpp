// Both windows of one copy, headless: the message trace toggle, the colour cycle with taken
// colours, and a single-player game played to a number of rounds ending in the standings and a
// new game.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "fonts.h"
#include "gamecopy.h"
#include "historylines.h"
#include "historyview.h"
#include "mainwindow.h"
#include "netlink.h"
#include "seatdriver.h"
#include "setup/inifile.h"
#include "setupdialog.h"
#include "standingswindow.h"
#include "tablecopy.h"
#include "tracetoggle.h"
#include "windowcontrols.h"
#include "windowdriver.h"
#include "wire/wire.h"

using tabletest::Copy;

// Plays one copy of the game through its two windows and checks what the player would see: which
// history lines are visible, which counter colour a click gives, what the standings show. Each
// test builds its own Copy in a scratch folder, acts through widgets or the session behind them,
// then reads the widgets, the context or Settings.ini back. The longest test goes from the choice
// of game length through two skipped turns to the standings, then back to the setup dialog for a
// second start.
class TableWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the fonts are there before any window is
    // built.
    void initTestCase() { fonts::installSubstitutes(); }

    // Covers two paths: a trace line added while the toggle is off must arrive hidden, and the
    // action must hide or show the lines already in the document. Of the five lines added first,
    // two are traces, so three stay visible.
    void traceToggleHidesTracedLinesAtOnceAndIsKept() {
        const QString sep = wire::fieldSeparator();
        const QString sent = "Move" + sep + "Ann" + sep + "3";
        const QString received = wire::frameText("Move" + sep + "Bob" + sep + "7");
        Copy c;
        QVERIFY(c.loaded);
        MainWindow& w = c.main();
        w.trace().setTraceShown(true);  // as a player who chose to see it
        w.addHistory(sent, SentTraceColour, true, false);
        // Chat in the colour of a sent trace stays visible when the trace above it is hidden: the
        // colour alone does not make a line a trace.
        w.addHistory(QStringLiteral("Ann: hi"), SentTraceColour, true, false);  // green chat
        w.addHistory(received, ReceivedTraceColour, true, false);
        w.addHistory(QStringLiteral("Bob: yo"), 0, true, false);  // black chat
        w.addHistory(QStringLiteral("It's your go!"), StatusColour, true, false);
        const QStringList all = c.historyShown();
        QCOMPARE(all.size(), 5);

        controls(w).traceAction()->trigger();  // unchecked: the lines already shown hide at once
        QVERIFY(!w.trace().traceShown());
        const QStringList quiet{"Ann: hi", "Bob: yo", "It's your go!"};
        QCOMPARE(c.historyShown(), quiet);
        w.addHistory(sent, SentTraceColour, true, false);  // a new trace stays hidden
        w.addHistory(QStringLiteral("Cy: ok"), SentTraceColour, true, false);
        QCOMPARE(c.historyShown(), quiet + QStringList{"Cy: ok"});
        QCOMPARE(w.history().lines().size(), std::size_t(7));  // the history itself is whole
        QCOMPARE(inifile::readSetting(c.game->context().settingsPath(), "View",
                                             "ShowMessageTrace", QString()),
                 QStringLiteral("0"));

        // The next start reads the choice; checking it again shows every line.
        GameCopy again(c.dir.path(), c.random);
        QVERIFY(again.load());
        QVERIFY(!controls(again.main()).traceAction()->isChecked());
        again.main().addHistory(sent, SentTraceColour, true, false);
        QVERIFY(!controls(again.main()).history()->document()->firstBlock().isVisible());
        controls(again.main()).traceAction()->trigger();
        QVERIFY(controls(again.main()).history()->document()->firstBlock().isVisible());
        // The first window has kept its own unchecked action, whatever the second copy was
        // switched to, so this trigger checks it and the hidden traces come back: seven lines.
        controls(w).traceAction()->trigger();
        QCOMPARE(c.historyShown().size(), 7);
    }

    void aNewPlayerSeesTheHistoryWithoutTheTrace() {
        Copy c;  // no choice in Settings.ini yet
        QVERIFY(c.loaded);
        MainWindow& w = c.main();
        QVERIFY(!controls(w).traceAction()->isChecked());
        QVERIFY(!w.trace().traceShown());
        const QString sep = wire::fieldSeparator();
        w.addHistory(wire::frameText("Move" + sep + "Bob" + sep + "7"), ReceivedTraceColour, true,
                     false);
        w.addHistory("Move" + sep + "Ann" + sep + "3", SentTraceColour, true, false);
        w.addChatLine(QStringLiteral("Ann"), QStringLiteral("hi"), SentTraceColour);
        w.addHistory(QStringLiteral("It is Bob's turn."), StatusColour, true, false);
        QCOMPARE(c.historyShown(), (QStringList{"Ann: hi", "It is Bob's turn."}));
        // The newest line is in sight.
        QScrollBar* bar = controls(w).history()->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
    }

    void colourCycleOffersColoursNobodyHasFirst() {
        Copy c;
        QVERIFY(c.loaded);
        GameSession& s = c.game->session();
        auto* counter = c.setupControl<QWidget>("imgMyCounter");
        // Cut to the 18 characters of the phrase, so whatever follows in the tip does not matter
        // here; the accessible name below is compared whole.
        QCOMPARE(counter->toolTip().left(18), QStringLiteral("Counter colour red"));
        for (const char* name : {"txtPlayerName", "lstPlayers", "txtServer", "cboOpponents",
                                 "cboComputerLevel", "cboComputerPace", "cboPlayTo"})
            QVERIFY2(!c.setupControl(name)->accessibleName().isEmpty(), name);
        QCOMPARE(counter->accessibleName(), QStringLiteral("Counter colour red"));
        // Nobody else in the lobby: the designed cycle, 5 then 6.
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(int(c.game->context().myCounterColour), 6);
        QCOMPARE(counter->accessibleName(), QStringLiteral("Counter colour yellow"));
        // Two players in the lobby have 1 and 3: from 6 the cycle gives 2, then 4.
        s.lobby().setName(1, QStringLiteral("Bob"));
        // From 6 the cycle wraps to 1, which Bob has, and stops at 2; from 2 it passes over Cy's 3
        // and stops at 4.
        s.lobby().setLobbyCounter(1, 1);
        s.lobby().setName(2, QStringLiteral("Cy"));
        s.lobby().setLobbyCounter(2, 3);
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(int(c.game->context().myCounterColour), 2);
        // A click on the lobby's counter carries on the same cycle, and it has to reach three
        // places: the context's counter colour, lobby slot 0 and the chat colour that goes with
        // the counter.
        QTest::mouseClick(c.setupControl("imgPlayerCounter_0"), Qt::LeftButton);  // the lobby's
        QCOMPARE(int(c.game->context().myCounterColour), 4);
        QCOMPARE(int(s.lobby().slot(0).colour), 4);
        QCOMPARE(c.game->context().myChatColour, counterTextColour(4));
    }

    void aJoiningPlayerWhoseColourIsTakenIsToldSo() {
        Copy c;
        QVERIFY(c.loaded);
        GameSession& s = c.game->session();
        s.lobby().setName(1, QStringLiteral("Hal"));  // the host, red as this player is
        s.lobby().setLobbyCounter(1, 5);
        // This player still has the 5 it starts with, and slot 1 holds the same colour before the
        // role is taken, so the clash is there from the start.
        s.setup().takeRole(NetworkRole::Joining, QStringLiteral("Ann"));
        const QString told = QStringLiteral(
            "Your counter colour, red, is taken by Hal: click your counter in Game Setup to "
            "choose another.");
        // Counting rather than searching lets a repeated notice show up as 2.
        auto toldCount = [&] { return historylines::countLines(c.main(), told, StatusColour); };
        QCOMPARE(toldCount(), 1);
        s.setup().takeRole(NetworkRole::Joining,
                           QStringLiteral("Ann"));  // told once, not at every lobby change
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
        QVERIFY(two.save(c.game->context().settingsPath()));
        // The file is loaded into the panel by hand here, and showPlayTo has to make its amount
        // selectable, in order: the entry after it is 3 rounds.
        c.game->setup().computerPanel().showPlayTo(PlayTo::load(c.game->context().settingsPath()));
        QCOMPARE(playTo->currentText(), QStringLiteral("2 rounds"));
        QCOMPARE(playTo->itemText(playTo->currentIndex() + 1), QStringLiteral("3 rounds"));
        // A pick in the box writes the file at once. Going to 5 and back to 2 proves it, since the
        // 2 was already there from the save above.
        playTo->setCurrentIndex(playTo->findText(QStringLiteral("5 rounds")));
        QCOMPARE(PlayTo::load(c.game->context().settingsPath()).amount, 5);
        playTo->setCurrentIndex(playTo->findText(QStringLiteral("2 rounds")));
        c.setupControl<QComboBox>("cboComputerPace")->setCurrentIndex(2);  // fast
        QCOMPARE(PlayTo::load(c.game->context().settingsPath()).goal, PlayTo::Goal::Rounds);
        c.setupControl<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Ann"));
        QTest::keyClick(c.setupControl("txtPlayerName"), Qt::Key_Return);  // into the roster
        CHECKED(c.startAsAnn());
        GameSession& s = c.game->session();
        QSignalSpy over(&s, &GameSession::gameOver);

        // Game > Standings shows the game so far.
        controls(c.main()).standingsAction()->trigger();
        StandingsWindow& table = c.main().standings();
        QVERIFY(table.isVisible());
        QVERIFY(table.closeButton()->isVisible());
        // The same window serves during and after the game: New Game is hidden while play goes on
        // and shown once the game is over.
        QVERIFY(!table.newGameButton()->isVisible());
        QCOMPARE(table.table()->rowCount(), 1);
        table.closeButton()->click();

        CHECKED(c.playTurnAndSkip());
        // With one seat, one finished turn is one round: after the first skip the count is 1 of 2
        // and no end is reported, after the second the signal comes once.
        WAIT_COMPARE(s.turns().roundsPlayed(), 1, 2000);
        QVERIFY(over.isEmpty());
        CHECKED(c.playTurnAndSkip());
        WAIT_COMPARE(over.size(), 1, 2000);
        QVERIFY(s.turns().over());
        QVERIFY(!s.model().dice().enabled);  // nobody plays on
        QCOMPARE(s.localTurn().phase(), TurnPhase::Waiting);
        QCOMPARE(c.main().windowTitle(), QStringLiteral("Glyphquest"));
        QVERIFY(table.isVisible());
        QVERIFY(table.newGameButton()->isVisible());
        QVERIFY(table.exitButton()->isVisible());
        QStringList cells;
        for (int col = 0; col < table.table()->columnCount(); ++col)
            cells << table.table()->item(0, col)->text();
        // Two skipped turns: Turns is 2, while total, words, average and hints are 0 and the best
        // word is blank. Ann is alone, so she ranks first.
        QCOMPARE(cells, (QStringList{"1", "Ann", "0", "2", "0", "0", "", "0"}));
        QStringList captions;
        for (int col = 0; col < table.table()->columnCount(); ++col)
            captions << table.table()->horizontalHeaderItem(col)->text();
        QCOMPARE(captions, (QStringList{"Rank", "Name", "Total", "Turns", "Words", "Average",
                                        "Best word", "Hints"}));

        // New Game: the setup dialog again, with its roster and choices; no restart.
        QSignalSpy shown(c.game.get(), &GameCopy::newGameShown);
        QTest::mouseClick(table.newGameButton(), Qt::LeftButton);
        // wait() reports a signal that arrives while it runs, so newGameShown has to come after
        // the click has returned, not during it.
        QVERIFY(shown.wait(5000));
        SetupDialog& setup = c.game->setup();
        QVERIFY(setup.isVisible());
        QCOMPARE(setup.rosterPanel().name(), QStringLiteral("Ann"));
        QCOMPARE(setup.rosterPanel().roster().entries(), QStringList{"Ann"});
        QCOMPARE(setup.computerPanel().playTo().goal, PlayTo::Goal::Rounds);
        QCOMPARE(setup.computerPanel().playTo().amount, 2);
        QCOMPARE(setup.computerPanel().choices().pace, BotPace::Fast);
        // The goal of 2 rounds is kept but the turns played are not, so the next game does not
        // begin at its end.
        QCOMPARE(c.game->session().model().row(0).turns, 0);
        QVERIFY(!c.game->session().turns().over());
        CHECKED(c.startAsAnn());
        QCOMPARE(c.game->session().localTurn().phase(), TurnPhase::ReadyToRoll);
    }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
