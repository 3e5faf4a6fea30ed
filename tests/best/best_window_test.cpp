// Through the real windows: a game to 3 points entering the table of best games, the table
// file that cannot be read and the data folder that cannot be written, the hint's word and
// target, and no hint in a network game with other people.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "bestgameswindow.h"
#include "bot/botbrain.h"
#include "bot/hintsearch.h"
#include "fonts.h"
#include "mainwindow.h"
#include "setupdialog.h"
#include "standingswindow.h"
#include "gamecopy.h"
#include "hintgiver.h"
#include "netlink.h"
#include "setup/bestgamesfile.h"
#include "tablecopy.h"
#include "windowcontrols.h"
#include "windowdriver.h"

using windowdriver::finishFlight;
using windowdriver::finishRoll;

namespace {

// One copy played to 3 points; `records` overrides where the table of best games goes
// (beside the program otherwise).
struct BestCopy : tabletest::Copy {
    explicit BestCopy(const QByteArray& words = tabletest::kWords, const QString& records = {})
        : Copy(words, [records](Copy& c) {
              QVERIFY((PlayTo{PlayTo::Goal::Points, 3}.save(c.dir.filePath("Settings.ini"))));
              c.paths = GamePaths::beside(c.dir.path());
              if (!records.isEmpty()) c.paths->recordsFolder = c.dir.filePath(records);
          }) {}
    QString tablePath() { return session().context().bestGamesPath(); }

    // Single Player Game as Ann, counter on square 3, every die a one, up to the word phase.
    void playToWordPhase() {
        CHECKED(startAsAnn());
        CHECKED(rollAndMove());
        QCOMPARE(session().localTurn().phase(), TurnPhase::WordPhase);
    }
    // The rack holds exactly `items`, from slot 0 on.
    void setRack(const QStringList& items) {
        for (int s = 0; s < Rack::SlotCount; ++s)
            model().words().setRackSlot(s, s < items.size() ? items[s] : QString());
    }
    // Check Word and Play Word with the buttons, as a player does.
    void checkAndPlay() {
        QVERIFY(controls(main()).checkButton()->isEnabled());
        QTest::mouseClick(controls(main()).checkButton(), Qt::LeftButton);
        QVERIFY(controls(main()).playButton()->isEnabled());
        QTest::mouseClick(controls(main()).playButton(), Qt::LeftButton);
    }
    // Plays "AT" for 4 points (the game's goal of 3), with a hint when `hint`.
    void playAt(bool hint) {
        CHECKED(playToWordPhase());
        setRack({"T", "A", "E"});
        if (hint) {
            WAIT_VERIFY(controls(main()).hintAction()->isEnabled(), 10000);
            controls(main()).hintAction()->trigger();
        } else {
            QVERIFY(session().localTurn().arrange(1, Rack::FirstArrangingSlot));
            QVERIFY(session().localTurn().arrange(0, Rack::FirstArrangingSlot + 1));
        }
        QCOMPARE(model().rack().getArrangedWord(), QStringLiteral("AT"));
        CHECKED(checkAndPlay());
        WAIT_VERIFY(session().turns().over(), 10000);
    }
    QStringList rowCells(QTableWidget* table, int row) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
        return cells;
    }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BestWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void aGameToThreePointsEntersTheTableMarked() {
        BestCopy c;
        QVERIFY(c.loaded);
        QVERIFY(!QFile::exists(c.tablePath()));  // made on first use
        CHECKED(c.playAt(true));
        BestGamesWindow& window = c.main().bestGames();
        WAIT_VERIFY(window.isVisible(), 10000);
        QVERIFY(c.main().standings().isVisible());  // the standings stay beside it
        QVERIFY(!window.problemLabel()->isVisible());
        QCOMPARE(window.goalBox()->currentText(), QStringLiteral("3 points"));
        QCOMPARE(window.table()->rowCount(), 1);
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(c.rowCells(window.table(), 0),
                 (QStringList{"1", "Ann", "4", "3 points", "AT (4)", "1", today}));
        QCOMPARE(window.markedRow(), 0);
        QVERIFY(window.table()->item(0, 1)->font().bold());
        QCOMPARE(window.bestWordLabel()->text(), QStringLiteral("Best word ever: AT (4), Ann"));
        // The hint is counted in the row and in the standings.
        auto* badge = c.main().findChild<QLabel*>("lblHints_0");
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->text(), QStringLiteral("1"));
        QTableWidget* standings = c.main().standings().table();
        QCOMPARE(standings->horizontalHeaderItem(standings->columnCount() - 1)->text(),
                 QStringLiteral("Hints"));
        QCOMPARE(standings->item(0, standings->columnCount() - 1)->text(), QStringLiteral("1"));

        const BestGamesRead read = readBestGames(c.tablePath());
        QVERIFY(read.readable());
        const QList<BestGame> table = read.games.table(PlayTo{PlayTo::Goal::Points, 3});
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.front().hints, 1);
        QCOMPARE(table.front().rounds, 1);

        // Game > Best Games shows the file's table, nothing marked.
        window.closeButton()->click();
        QVERIFY(!window.isVisible());
        controls(c.main()).bestGamesAction()->trigger();
        QVERIFY(window.isVisible());
        QCOMPARE(window.table()->rowCount(), 1);
        QCOMPARE(window.markedRow(), -1);
        QVERIFY(!window.table()->item(0, 1)->font().bold());
    }

    void aTableFileThatCannotBeReadIsLeftAloneAndSaidSo() {
        BestCopy c;
        QVERIFY(c.loaded);
        const QByteArray damaged("{\"format\": \"glyphquest-best-games\", \"vers");
        windowdriver::writeFile(c.tablePath(), damaged);
        CHECKED(c.playAt(false));
        BestGamesWindow& window = c.main().bestGames();
        WAIT_VERIFY(window.isVisible(), 10000);
        QVERIFY(window.problemLabel()->isVisible());
        QVERIFY2(window.problemLabel()->text().contains("cannot be read"),
                 qPrintable(window.problemLabel()->text()));
        QCOMPARE(window.table()->rowCount(), 0);
        QCOMPARE(readAll(c.tablePath()), damaged);
        window.hide();
        controls(c.main()).bestGamesAction()->trigger();
        QVERIFY(window.problemLabel()->isVisible());
        QCOMPARE(readAll(c.tablePath()), damaged);
    }

    void aDataFolderThatCannotBeWrittenIsSaidSoAndTheGameGoesOn() {
        BestCopy c(tabletest::kWords, QStringLiteral("blocked/glyphquest"));
        QVERIFY(c.loaded);
        windowdriver::writeFile(c.dir.filePath("blocked"), "a file, not a folder");
        CHECKED(c.playAt(false));
        BestGamesWindow& window = c.main().bestGames();
        WAIT_VERIFY(window.isVisible(), 10000);
        QVERIFY2(window.problemLabel()->text().contains("cannot be saved"),
                 qPrintable(window.problemLabel()->text()));
        QCOMPARE(window.table()->rowCount(), 1);  // this game's place is still shown
        QCOMPARE(window.markedRow(), 0);
        QVERIFY(c.main().standings().newGameButton()->isVisible());
        QVERIFY(c.boxes.isEmpty());
    }

    void theHintIsTheComputerPlayersBestWordAndTarget() {
        BestCopy c("at\r\nhat\r\nheat\r\nhate\r\nteeth\r\ntheta\r\nthe\r\nzz\r\n");
        QVERIFY(c.loaded);
        CHECKED(c.playToWordPhase());
        const QStringList rack{"T", "E", "H", "A", "T", "X", "x2"};
        c.setRack(rack);
        WAIT_VERIFY(controls(c.main()).hintAction()->isEnabled(), 10000);
        controls(c.main()).hintAction()->trigger();
        WordIndex index;
        index.build(c.model().wordList());
        BotBrain brain(index, BotLevel::Hard, std::make_shared<ScriptedRandom>(std::vector<double>{0.5}));
        const WordChoice best = brain.chooseWord(RackTally::of(c.model().rack()));
        QCOMPARE(best.word, QStringLiteral("THETA"));
        QCOMPARE(c.model().rack().getArrangedWord(), best.word);
        QCOMPARE(c.model().rack().isDoubled(), best.doubled);
        QCOMPARE(c.main().hints().used(0), 1);
        // The player checks it as usual, and may still change it.
        QTest::mouseClick(controls(c.main()).checkButton(), Qt::LeftButton);
        QCOMPARE(controls(c.main()).resultLine()->text(),
                 QStringLiteral("\"THETA\" was found in spellchecker & scores %1 points.")
                     .arg(best.score));
        QVERIFY(c.session().localTurn().arrange(Rack::FirstArrangingSlot, 0));
        QVERIFY(!controls(c.main()).playButton()->isEnabled());
        QTest::mouseClick(controls(c.main()).skipButton(), Qt::LeftButton);  // skip

        // The movement phase: the target the search prefers, marked on the board.
        QVERIFY(c.session().localTurn().rollDice());
        finishRoll(c.model());
        WAIT_VERIFY(controls(c.main()).hintAction()->isEnabled(), 10000);
        TurnView view;
        view.position = c.model().counter(0).position;
        view.rack = RackTally::of(c.model().rack());
        view.dice = c.model().dice().values;
        view.currentDie = c.model().currentDie();
        for (int s : c.session().localTurn().moveTargets()) view.targets.push_back(s);
        const int expected = HintSearch(index).bestTarget(view);
        controls(c.main()).hintAction()->trigger();
        QCOMPARE(c.main().hints().markedSquare(), expected);
        QVERIFY(controls(c.main()).square(expected)->styleSheet().contains("4px solid"));
        QCOMPARE(c.main().hints().used(0), 2);
        QCOMPARE(c.main().findChild<QLabel*>("lblHints_0")->text(), QStringLiteral("2"));
        QVERIFY(c.session().localTurn().moveTo(expected));  // the mark goes with the move
        QCOMPARE(c.main().hints().markedSquare(), -1);
        QVERIFY(!controls(c.main()).square(expected)->styleSheet().contains("4px solid"));
    }

    void noHintInANetworkGameWithOtherPeople() {
        BestCopy c;
        QVERIFY(c.loaded);
        HintGiver& hints = c.main().hints();
        QVERIFY(hints.allowedInGame());  // single player
        c.session().setup().takeRole(NetworkRole::Host, QStringLiteral("Ann"));
        QVERIFY(!hints.allowedInGame());  // a hosted game open to others
        c.session().net().setLoopbackOnly(true);
        QVERIFY(hints.allowedInGame());  // against the computer: on this computer only
        c.session().setup().takeRole(NetworkRole::Joining, QStringLiteral("Ann"));
        QVERIFY(!hints.allowedInGame());
        QVERIFY(!controls(c.main()).hintAction()->isEnabled());
        QCOMPARE(controls(c.main()).hintAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    }
};

QTEST_MAIN(BestWindowTest)
#include "best_window_test.moc"
