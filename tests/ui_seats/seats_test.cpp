// Computer players from the setup dialog: the real glyphbot joins a hosting copy (both windows,
// offscreen) over loopback, "Play against the computer" starts a game that goes round, the
// processes end with the host, the choices are kept in Settings.ini, and a missing or silent
// glyphbot gives a clear box.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <memory>

#include "../eventwait.h"
#include "gamecopy.h"
#include "hostsession.h"
#include "mainwindow.h"
#include "netlink.h"
#include "seatcopy.h"
#include "setup/inifile.h"
#include "setupdialog.h"
#include "windowdriver.h"

// Runs computer players as real processes and checks what the player sees, what the lobby holds
// and which processes remain. Most tests build their own Copy, click in its dialog and let
// waitUntil run until the lobby, the game or a box shows the result; two work on BotProcesses
// directly. Small shell scripts take glyphbot's place where it has to fail. Process ids are
// collected while the players run, because the list of running players is empty once they are
// stopped, and the ids then show whether the processes really ended.
class SeatsTest : public QObject {
    Q_OBJECT
private slots:
    void addedComputersJoinTheLobbyUntilItIsFull() {
        Copy hal;
        QVERIFY(hal.loaded);
        auto* add = hal.find<QPushButton>("cmdAddComputer");
        QVERIFY(add);
        QVERIFY(!add->isEnabled());  // nothing hosted yet
        // Hosting must come first, as the Add button stays disabled until then. The helper asks
        // for port 0, so the system picks a free one.
        QVERIFY(hal.hostFromDialog());
        QVERIFY(add->isVisible());
        QVERIFY(add->isEnabled());
        hal.find<QComboBox>("cboSeatLevel")->setCurrentIndex(2);  // Hard

        // Waits for each computer to be seated before the next click, so every click meets a lobby
        // that already shows the earlier ones.
        for (int n = 1; n <= 3; ++n) {
            QTest::mouseClick(add, Qt::LeftButton);
            QVERIFY2(waitUntil([&] { return hal.seated() == n; }), qPrintable(hal.boxes.join('|')));
        }
        QVERIFY(!add->isEnabled());  // three joining players: the lobby is full
        // Asks the panel directly, past the disabled button. A full lobby is refused without a
        // box, as the empty list below confirms.
        QVERIFY(!hal.setup().computerPanel().addPlayer());

        // Free names and colours: no two players share either.
        const Lobby& lobby = hal.session().lobby();
        // Sets drop duplicates, so a shared name or colour shows as a smaller set: colours 2, 2,
        // 3, 4 would leave three entries.
        QSet<QString> names;
        QSet<int> colours;
        for (int i = 0; i < Lobby::SlotCount; ++i) {
            names.insert(lobby.slot(i).name);
            colours.insert(lobby.slot(i).colour);
        }
        QCOMPARE(names,
                 (QSet<QString>{QStringLiteral("Hal"), QStringLiteral("Computer 1"),
                                QStringLiteral("Computer 2"), QStringLiteral("Computer 3")}));
        QCOMPARE(colours.size(), 4);
        QVERIFY(hal.boxes.isEmpty());

        // The host leaves: every computer player ends.
        const QList<qint64> pids = hal.setup().computerPanel().bots().processIds();
        QCOMPARE(pids.size(), 3);
        hal.session().leave();
        // The count is 0 as soon as leave() returns, while the processes themselves may take a
        // little longer to end.
        QCOMPARE(hal.setup().computerPanel().bots().runningCount(), 0);
        // A process that has ended but has not been reaped still answers signal 0, so this waits
        // instead of looking once.
        for (qint64 pid : pids) QVERIFY(waitUntil([pid] { return processGone(pid); }));
    }

    void closingTheCopyEndsItsComputers() {
        // Declared outside the block so that the ids outlive the copy.
        QList<qint64> pids;
        {
            Copy hal;
            QVERIFY(hal.hostFromDialog());
            QVERIFY(hal.setup().computerPanel().addPlayer());
            QVERIFY(waitUntil([&] { return hal.seated() == 1; }));
            pids = hal.setup().computerPanel().bots().processIds();
        }
        QCOMPARE(pids.size(), 1);
        // Checked without waiting: destroying the copy must itself have ended and reaped the
        // process, since no event loop runs afterwards to do it.
        QVERIFY(processGone(pids.front()));
    }

    void playAgainstTheComputerGoesRound() {
        Copy hal;
        QVERIFY(hal.loaded);
        hal.find<QComboBox>("cboOpponents")->setCurrentIndex(1);      // 2 opponents
        hal.find<QComboBox>("cboComputerLevel")->setCurrentIndex(0);  // Easy
        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);

        GameSession& s = hal.session();
        QVERIFY2(waitUntil([&] { return s.hasGameStarted(); }), qPrintable(hal.boxes.join('|')));
        QCOMPARE(hal.seated(), 2);
        QVERIFY(!hal.setup().isVisible());
        // Hosted on this computer only, on a free port.
        auto* server = s.net().hostSession()->findChild<QTcpServer*>();
        QVERIFY(server);
        // Bound to the loopback address, so other machines cannot reach this game.
        QCOMPARE(server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(s.net().hostingNote().isEmpty());

        // The host plays three turns: each after the second one must have gone round both
        // computer players.
        int hostTurns = 0;
        // The condition also plays the game: each pass takes whichever step the host's phase
        // allows, which is rolling, moving to the first target or skipping the word. Between
        // passes the event loop lets the computers take their turns.
        const bool round = waitUntil(
            [&] {
                if (s.localTurn().phase() == TurnPhase::ReadyToRoll) s.localTurn().rollDice();
                if (s.localTurn().canMove())
                    s.localTurn().moveTo(s.localTurn().moveTargets().front());
                // The word phase may begin while a counter is still in flight, so skipping waits
                // for it to land. A turn is counted only when skip() accepts it.
                if (s.localTurn().phase() == TurnPhase::WordPhase && !s.model().flightRunning() &&
                    s.localTurn().skip())
                    ++hostTurns;
                // Waiting for the phase as well makes sure that the third turn has been handed on.
                return hostTurns == 3 && s.localTurn().phase() == TurnPhase::Waiting;
            },
            60000);
        QVERIFY2(round, qPrintable(hal.boxes.join('|')));
        // Row 0 is the host's own, so the two computers are in rows 1 and 2.
        for (int k = 1; k <= 2; ++k) {
            const PlayerRow& row = s.model().row(k);
            QVERIFY(row.name.startsWith(QLatin1String("Computer ")));
            QVERIFY(s.model().counter(k).position >= 0);  // it came onto the board and moved
        }
        // No box holds the game between computer players.
        QVERIFY2(hal.boxes.isEmpty(), qPrintable(hal.boxes.join('|')));

        const QList<qint64> pids = hal.setup().computerPanel().bots().processIds();
        QCOMPARE(pids.size(), 2);
        hal.game->main().close();  // the host closes the game
        QVERIFY(waitUntil([&] { return hal.setup().computerPanel().bots().runningCount() == 0; },
                          5000));
        for (qint64 pid : pids) QVERIFY(waitUntil([pid] { return processGone(pid); }));
    }

    void choicesAreKeptInSettings() {
        QTemporaryDir dir;
        {
            Copy first;
            first.find<QComboBox>("cboOpponents")->setCurrentIndex(2);
            first.find<QComboBox>("cboComputerLevel")->setCurrentIndex(2);
            // Read back while the copy is still open: a choice must be written when it is made,
            // not when the program closes. The number of opponents is stored, not the list index,
            // so index 2 becomes "3".
            const QString ini = first.session().context().settingsPath();
            QCOMPARE(inifile::readSetting(ini, QStringLiteral("Computer"),
                                                 QStringLiteral("Opponents"), QString()),
                     QStringLiteral("3"));
            QCOMPARE(inifile::readSetting(ini, QStringLiteral("Computer"),
                                                 QStringLiteral("Level"), QString()),
                     QStringLiteral("hard"));
            // The same folder read again at the next start.
            for (const char* f : {"dictionary.dic", "Settings.ini"}) {
                // Has to happen inside the block, because the first copy's scratch folder is
                // deleted along with it.
                QVERIFY(QFile::copy(first.path + '/' + f, dir.filePath(QString::fromLatin1(f))));
            }
        }
        // Given a folder, Copy writes no starting files of its own, so these settings are the ones
        // the first copy saved.
        Copy next(dir.path());
        QVERIFY(next.loaded);
        QCOMPARE(next.setup().computerPanel().choices().opponents, 3);
        QCOMPARE(next.setup().computerPanel().choices().level, BotLevel::Hard);
        // The level for added players follows the saved level too, though the first copy changed
        // just the other list.
        QCOMPARE(next.find<QComboBox>("cboSeatLevel")->currentText(), QStringLiteral("Hard"));
    }

    void missingGlyphbotGivesABox() {
        Copy hal;
        hal.setup().computerPanel().bots().setProgram(hal.path +
                                                      QStringLiteral("/no-such-glyphbot"));
        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);
        // No wait is needed: a missing program is reported within the click itself.
        QCOMPARE(hal.boxes.size(), 1);
        QVERIFY(hal.boxes.front().contains(QLatin1String("glyphbot was not found")));
        QCOMPARE(hal.session().context().networkRole, NetworkRole::SinglePlayer);  // nothing was hosted
        QCOMPARE(hal.setup().computerPanel().bots().runningCount(), 0);
        QVERIFY(hal.setup().isVisible());

        QVERIFY(hal.hostFromDialog());
        // The same fault met from a hosted lobby: adding is refused and a second box appears.
        QVERIFY(!hal.setup().computerPanel().addPlayer());
        QCOMPARE(hal.boxes.size(), 2);
        QVERIFY(hal.boxes.back().contains(QLatin1String("glyphbot was not found")));
    }

    void computerThatNeverJoinsGivesABox() {
        Copy hal;
        const QString silent = hal.path + QStringLiteral("/silent-bot");
        // It does not even heed SIGTERM: it is killed after the stop wait.
        windowdriver::writeFile(silent, "#!/bin/sh\ntrap '' TERM\nexec sleep 30\n");
        QFile::setPermissions(silent, QFile::permissions(silent) | QFileDevice::ExeOwner);
        hal.setup().computerPanel().bots().setProgram(silent);
        hal.setup().computerPanel().game().setJoinWaitMs(400);
        hal.setup().computerPanel().bots().setStopWaitMs(300);
        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);
        // Taken now, while the silent player still runs; after the box the list would be empty.
        const QList<qint64> pids = hal.setup().computerPanel().bots().processIds();
        QCOMPARE(pids.size(), 1);
        QVERIFY(waitUntil([&] { return !hal.boxes.isEmpty(); }, 5000));
        QVERIFY2(hal.boxes.front().contains(QLatin1String("did not join")),
                 qPrintable(hal.boxes.front()));
        QCOMPARE(hal.setup().computerPanel().bots().runningCount(), 0);
        // Stopping does not hold the window: it is killed once the stop wait is over.
        QVERIFY(waitUntil([&] { return processGone(pids.front()); }));
        QVERIFY(!hal.session().hasGameStarted());
    }

    // Neither starting nor stopping a computer player holds the window: a program that cannot
    // run is told after start() has returned, and one that ignores SIGTERM is still there when
    // stopAll() returns, killed after the stop wait.
    void startingAndStoppingReturnAtOnce() {
        QTemporaryDir dir;
        const auto program = [&](const char* name, const QByteArray& text) {
            const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
            windowdriver::writeFile(path, text);
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
            return path;
        };
        BotProcesses bots;
        // Connected before the first start, so that no signal can be missed.
        QSignalSpy failed(&bots, &BotProcesses::startFailed);
        bots.setProgram(program("broken-bot", "#!/no/such/interpreter\n"));
        // True means that the start was accepted, not that the program runs. The failure arrives
        // later as a signal, once waitUntil lets events through.
        QVERIFY(bots.start(QStringLiteral("Computer 1"), 3, BotLevel::Normal, 1));
        QCOMPARE(failed.count(), 0);
        QVERIFY(waitUntil([&] { return failed.count() == 1; }));
        QCOMPARE(failed.front().at(0).toString(), QStringLiteral("Computer 1"));
        QVERIFY(failed.front().at(1).toString().contains(QLatin1String("could not be started")));
        QCOMPARE(bots.runningCount(), 0);

        bots.setProgram(program("deaf-bot", "#!/bin/sh\ntrap '' TERM\nexec sleep 30\n"));
        // Long enough for the process to be still there when it is checked right after stopAll().
        bots.setStopWaitMs(1000);
        QVERIFY(bots.start(QStringLiteral("Computer 1"), 3, BotLevel::Normal, 1));
        // value(0) gives 0 for an empty list, which the next check catches.
        const qint64 pid = bots.processIds().value(0);
        QVERIFY(pid > 0);
        bots.stopAll();
        QCOMPARE(bots.runningCount(), 0);
        QVERIFY(!processGone(pid));
        QVERIFY(waitUntil([pid] { return processGone(pid); }));
        // Still the one from the broken program: a player ended by stopAll() is not reported as a
        // failed start.
        QCOMPARE(failed.count(), 1);
    }

    void computerThatStopsGivesABoxWithItsReason() {
        Copy hal;
        const QString failing = hal.path + QStringLiteral("/failing-bot");
        // The line goes to standard error, and the box must repeat it so that the player learns
        // the reason.
        windowdriver::writeFile(failing, "#!/bin/sh\necho 'glyphbot: no word list' >&2\nexit 1\n");
        QFile::setPermissions(failing, QFile::permissions(failing) | QFileDevice::ExeOwner);
        hal.setup().computerPanel().bots().setProgram(failing);
        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return !hal.boxes.isEmpty(); }, 5000));
        QVERIFY2(hal.boxes.front().contains(QLatin1String("Computer 1 stopped")),
                 qPrintable(hal.boxes.front()));
        QVERIFY(hal.boxes.front().contains(QLatin1String("glyphbot: no word list")));
        QCOMPARE(hal.boxes.size(), 1);
        QVERIFY(!hal.session().hasGameStarted());
    }

    void freeNamesAndColoursAvoidTheLobby_data() {
        QTest::addColumn<QStringList>("names");  // slots 0..3, "" for an empty seat
        QTest::addColumn<QList<int>>("colours");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("seats");
        // The host holds colour 1, so 2 is the first one free. Colour 5 goes with the empty seats
        // and does not count as taken.
        QTest::newRow("alone") << QStringList{"Hal", "", "", ""} << QList<int>{1, 5, 5, 5}
                               << "Computer 1" << 2 << 3;
        // "Computer 1" is taken although a person holds it, so the next number is used. A slot
        // named "Game Host" counts as empty, which leaves three seats.
        QTest::newRow("host named like a computer")
            << QStringList{"Computer 1", "Game Host", "", ""} << QList<int>{2, 5, 5, 5}
            << "Computer 2" << 1 << 3;
        // The lowest unused number wins: with just "Computer 2" present the answer is "Computer
        // 1". Colours 1 to 3 are in use, leaving 4 and one seat.
        QTest::newRow("gaps are filled") << QStringList{"Hal", "Computer 2", "Ann", ""}
                                         << QList<int>{1, 2, 3, 5} << "Computer 1" << 4 << 1;
        // With colours 1 to 4 all in use the result is 5, the same value empty seats carry. A name
        // is still offered, so it is the seat count of 0 that tells a caller the lobby is full.
        QTest::newRow("full") << QStringList{"Hal", "Ann", "Bob", "Cy"} << QList<int>{1, 2, 3, 4}
                              << "Computer 1" << 5 << 0;
    }
    void freeNamesAndColoursAvoidTheLobby() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, colours);
        Lobby lobby;
        for (int i = 0; i < Lobby::SlotCount; ++i) {
            lobby.setName(i, names[i]);
            lobby.setLobbyCounter(i, colours[i]);
        }
        // Has started no player, so the answers come from the lobby alone.
        BotProcesses bots;
        QTEST(bots.freeName(lobby), "name");
        // Cast to int because QTEST needs the same type as the column.
        QTEST(int(bots.freeColour(lobby)), "colour");
        QTEST(bots.freeSeats(lobby), "seats");
    }
};

QTEST_MAIN(SeatsTest)
#include "seats_test.moc"
