// A game against two computer players (the built glyphbot, over loopback) played to a few
// points: the rotation marks every row in turn, the game ends at the end of the round in which
// a player reaches the points, and the standings show every seat.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "computertable.h"
#include "counterface.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "standingswindow.h"
#include "turnmarks.h"
#include "windowcontrols.h"
#include "windowdriver.h"

class TableComputerTest : public QObject {
    Q_OBJECT
private slots:
    void aGameToAFewPointsAgainstTwoComputers() {
        QTemporaryDir dir;
        windowdriver::ClosedPort definitions;
        computertable::writeFolder(dir, definitions);
        GameCopy game(dir.path());
        QStringList boxes;
        computertable::prepare(game, boxes);
        QVERIFY(game.load());
        auto find = [&](const char* name) {
            return game.setup().findChild<QWidget*>(QString::fromLatin1(name));
        };
        computertable::chooseCarolAgainstTwo(game);
        // Play to 3 points, as kept in Settings.ini.
        QVERIFY((PlayTo{PlayTo::Goal::Points, 3}).save(game.context().settingsPath()));
        game.setup().computerPanel().showPlayTo(PlayTo::load(game.context().settingsPath()));
        QCOMPARE(qobject_cast<QComboBox*>(find("cboPlayTo"))->currentText(),
                 QStringLiteral("3 points"));
        GameSession& s = game.session();
        QSignalSpy over(&s, &GameSession::gameOver);
        QList<int> holders;
        connect(&s, &GameSession::turnHolderChanged, this, [&](int slot) {
            if (holders.isEmpty() || holders.back() != slot) holders << slot;
        });
        computertable::playComputer(game);
        QVERIFY2(windowdriver::waitUntil([&] { return s.hasGameStarted(); }, 15000),
                 qPrintable(boxes.join('|')));

        // Every seat's mark is worked out from the start: the host's "CL" beside "C1" and "C2"
        // before the computers have moved, and the empty fourth seat carries none.
        const auto discShows = [&](int k, const QString& mark) {
            return controls(game.main()).rowCounter(k)->pixmap().toImage() ==
                   counterface::picture(s.model().row(k).colour, mark).toImage();
        };
        QVERIFY(discShows(0, QStringLiteral("CL")));
        QVERIFY(discShows(3, QString()));

        // The host skips its turns; the computers play theirs until the goal is reached.
        QStringList wrongMarks;
        const bool ended = windowdriver::waitUntil(
            [&] {
                computertable::playLocalTurn(s);
                if (s.turns().holder() > 0) {
                    // The computer's row is marked while it plays, the host's is not.
                    const int k = s.turns().holder();
                    if (!game.main().turnMarks().rowFrame(k)->isVisible() ||
                        game.main().turnMarks().rowFrame(0)->isVisible() ||
                        game.main().windowTitle() != QLatin1String("Glyphquest"))
                        wrongMarks << QString::number(k);
                } else if (s.turns().holder() == 0 &&
                           game.main().windowTitle() != QLatin1String("Glyphquest - Your turn")) {
                    wrongMarks << QStringLiteral("title");
                }
                return !over.isEmpty();
            },
            120000);
        QVERIFY2(ended, qPrintable(boxes.join('|')));
        QCOMPARE(over.size(), 1);
        QVERIFY(boxes.isEmpty());
        QVERIFY2(wrongMarks.isEmpty(), qPrintable(wrongMarks.join(',')));
        QVERIFY(discShows(0, QStringLiteral("CL")));

        // The rotation went host, computer 1, computer 2, host, ...; the game ended at the end
        // of a round, when the turn came back to the host.
        QVERIFY2(holders.size() >= 4, qPrintable(QString::number(holders.size())));
        for (int i = 0; i + 1 < holders.size() - 1; ++i)
            QCOMPARE(holders[i + 1], (holders[i] + 1) % 3);
        QCOMPARE(holders.back(), int(TurnTracker::Nobody));
        const int rounds = s.turns().roundsPlayed();
        QVERIFY(rounds >= 1);

        // The standings: three seats, best first, every one with a turn in every round.
        StandingsWindow& table = game.main().standings();
        QVERIFY(table.isVisible());
        QVERIFY(table.newGameButton()->isVisible());
        QCOMPARE(table.table()->rowCount(), 3);
        const QList<StandingsRow> rows = s.turns().standings();
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].score.total >= 3);
        QVERIFY(rows[0].score.name.startsWith(QLatin1String("Computer ")));
        QVERIFY(rows[0].score.words >= 1);
        QVERIFY(!rows[0].score.bestWord.isEmpty());
        for (const StandingsRow& r : rows) {
            QCOMPARE(r.score.turns, rounds);
            QCOMPARE(r.score.total, s.model().row(r.score.seat).total);
            if (r.score.seat == 0) QCOMPARE(r.score.words, 0);  // the host only skipped
        }
        for (int i = 1; i < rows.size(); ++i) QVERIFY(rows[i - 1].score.total >= rows[i].score.total);
        QCOMPARE(table.table()->item(0, 1)->text(), rows[0].score.name);
        QCOMPARE(table.table()->item(0, 2)->text(), QString::number(rows[0].score.total));

        // New Game: the computer players of this game end, the setup dialog comes back with
        // the roster and the choices, and a new game against the computer can begin.
        const QList<qint64> pids = game.setup().computerPanel().bots().processIds();
        QCOMPARE(pids.size(), 2);
        QSignalSpy shown(&game, &GameCopy::newGameShown);
        QTest::mouseClick(table.newGameButton(), Qt::LeftButton);
        QVERIFY(shown.wait(10000));
        for (qint64 pid : pids) {
            QVERIFY(QTest::qWaitFor([pid] { return ::kill(static_cast<pid_t>(pid), 0) == -1; },
                                    15000));
        }
        QVERIFY(game.setup().isVisible());
        QCOMPARE(game.setup().rosterPanel().name(), QStringLiteral("Carol"));
        QCOMPARE(game.setup().computerPanel().choices().opponents, 2);
        QCOMPARE(game.setup().computerPanel().playTo().amount, 3);
        QCOMPARE(game.session().context().networkRole, NetworkRole::SinglePlayer);
        QVERIFY(!game.session().hasGameStarted());
        QVERIFY(find("cmdPlayComputer")->isEnabled());

        // Exit in the standings ends the program.
        QSignalSpy programEnded(&game, &GameCopy::programEnded);
        game.main().standings().exitButton()->click();
        QCOMPARE(programEnded.size(), 1);
    }
};

QTEST_MAIN(TableComputerTest)
#include "table_computer_test.moc"
