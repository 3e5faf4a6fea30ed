// A game against the computer that cannot begin: whatever went wrong (glyphbot missing or
// unable to run, a computer player that stops early or never joins), hosting stops, the setup
// dialog is exactly as it was before the click, one box says why, and the player can try again.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>
#include <QTest>

#include "dialogdump.h"
#include "seatcopy.h"

namespace {

// A program in the copy's folder with `script` as its text, executable.
QString script(Copy& copy, const char* name, const QByteArray& text) {
    // Returns the full path, which callers hand to setProgram().
    const QString path = copy.path + QLatin1Char('/') + QLatin1String(name);
    windowdriver::writeFile(path, text);
    // Adds the owner's execute bit to whatever permissions the new file has. Without it no script
    // could be run, and the cases meant to stop early or never join would fail at the start
    // instead.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// Whether something still listens on 127.0.0.1:`port`.
bool accepts(quint16 port) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    // Blocks for up to two seconds. A closed loopback port refuses the connection, so the usual
    // answer for a stopped host comes back quickly as false.
    return probe.waitForConnected(2000);
}

enum class Failure { Missing, CannotRun, StopsEarly, NeverJoins, SecondStops };
enum class Before { Fresh, HostMode };

}  // namespace

// Each row breaks the computer game in one way, records the dialog's state, clicks Play, waits for
// the box and compares the state again. It then repairs the program and clicks once more in the
// same copy, so anything left over from the failure would show up in the second attempt.
class FailureTest : public QObject {
    Q_OBJECT
private slots:
    void failedComputerGameLeavesTheDialogAsItWas_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("box");
        const struct {
            const char* name;
            Failure failure;
            const char* box;
        } failures[] = {
            {"program missing", Failure::Missing, "glyphbot was not found"},
            {"program cannot run", Failure::CannotRun, "could not be started"},
            {"stops early", Failure::StopsEarly, "Computer 1 stopped before the game began"},
            {"never joins", Failure::NeverJoins, "did not join the game within"},
            {"second stops after the first joined", Failure::SecondStops,
             "Computer 2 stopped before the game began"},
        };
        for (const auto& f : failures) {
            // Crosses the five failures with both starting states, giving ten rows, with tags such
            // as "stops early, in host mode".
            for (Before b : {Before::Fresh, Before::HostMode}) {
                const QByteArray tag =
                    QByteArray(f.name) + (b == Before::Fresh ? ", fresh dialog" : ", in host mode");
                // The enums travel as int, matching the column types, and the test casts them
                // back.
                QTest::newRow(tag.constData())
                    << int(f.failure) << int(b) << QString::fromLatin1(f.box);
            }
        }
    }

    void failedComputerGameLeavesTheDialogAsItWas() {
        QFETCH(int, failure);
        QFETCH(int, before);
        QFETCH(QString, box);
        Copy hal;
        QVERIFY(hal.loaded);
        BotProcesses& bots = hal.setup().computerPanel().bots();
        bots.setStopWaitMs(300);
        switch (Failure(failure)) {
            case Failure::Missing:
                // Nothing creates this path, so no process can exist and nothing is hosted.
                bots.setProgram(hal.path + QStringLiteral("/no-such-glyphbot"));
                break;
            case Failure::CannotRun:
                // The file exists and is executable, so looking for it succeeds. It is running it
                // that fails, because the interpreter on its first line does not exist.
                bots.setProgram(script(hal, "broken-bot", "#!/no/such/interpreter\n"));
                break;
            case Failure::StopsEarly:
                bots.setProgram(script(hal, "failing-bot",
                                       "#!/bin/sh\necho 'glyphbot: no word list' >&2\n"
                                       "exit 1\n"));
                break;
            case Failure::NeverJoins:
                // exec puts sleep in the shell's own process, so stopping the player ends the
                // sleep too and leaves no child behind.
                bots.setProgram(script(hal, "silent-bot", "#!/bin/sh\nexec sleep 30\n"));
                // Far shorter than the script's 30 seconds of sleep, so the join wait is what ends
                // this case.
                hal.setup().computerPanel().game().setJoinWaitMs(600);
                break;
            // The script tests its fourth argument. Only 'Computer 2' takes the failing branch;
            // another name falls through to the real glyphbot with its arguments unchanged.
            case Failure::SecondStops:
                // The first joins the lobby for real; the second gives up once it is in.
                bots.setProgram(script(hal, "half-bot",
                                       "#!/bin/sh\ncase \"$4\" in 'Computer 2')\n"
                                       "  sleep 1; echo 'glyphbot: gave up' >&2; exit 1;;\n"
                                       "esac\nexec '" GLYPHBOT_PATH "' \"$@\"\n"));
                hal.find<QComboBox>("cboOpponents")->setCurrentIndex(1);  // 2 opponents
                break;
        }
        // Must come before the state is recorded, as these clicks change the dialog themselves.
        // The emptied name checks that a name filled in by the Play click is taken out again.
        if (Before(before) == Before::HostMode) {
            QTest::mouseClick(hal.find<QPushButton>("cmdMultiPlayer"), Qt::LeftButton);
            windowdriver::clickOption(hal.find<QRadioButton>("optHost"));
            hal.find<QLineEdit>("txtPlayerName")->setText(QString());  // the click names it
        }
        const QStringList was = dialogdump::state(hal.setup(), hal.session());

        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);
        // Read straight after the click, because it returns to 0 once hosting stops. It is already
        // 0 here if the click failed before hosting.
        const quint16 port = hal.session().net().listeningPort();
        // Shows that the first computer really was seated before the second gave up. A box also
        // ends the wait, so an early failure is reported by the checks below instead of after the
        // full 30 seconds.
        if (Failure(failure) == Failure::SecondStops) {
            QVERIFY2(waitUntil([&] { return hal.seated() == 1 || !hal.boxes.isEmpty(); }),
                     qPrintable(hal.boxes.join('|')));
        }
        QVERIFY(waitUntil([&] { return !hal.boxes.isEmpty(); }, 10000));

        QCOMPARE(hal.boxes.size(), 1);
        QVERIFY2(hal.boxes.front().contains(box), qPrintable(hal.boxes.front()));
        // In the second-stops case this includes the computer that had joined: it must be ended as
        // well.
        QCOMPARE(bots.runningCount(), 0);
        QVERIFY(!hal.session().hasGameStarted());
        QCOMPARE(hal.session().net().listeningPort(), quint16(0));
        if (port != 0) QVERIFY2(!accepts(port), "hosting stopped");
        const QStringList now = dialogdump::state(hal.setup(), hal.session());
        CHECKED(dialogdump::compare(now, was));

        // The way back is open: with a working glyphbot the next click starts the game.
        bots.setProgram(QStringLiteral(GLYPHBOT_PATH));
        // Undoes the 600 ms of the never-joins case, which might be too short for the real program
        // to join.
        hal.setup().computerPanel().game().setJoinWaitMs(ComputerGame::DefaultJoinWaitMs);
        // Emptied so that the check after the game starts speaks for the second attempt alone.
        hal.boxes.clear();
        QTest::mouseClick(hal.find<QPushButton>("cmdPlayComputer"), Qt::LeftButton);
        QVERIFY2(waitUntil([&] { return hal.session().hasGameStarted(); }),
                 qPrintable(hal.boxes.join('|')));
        QVERIFY(hal.boxes.isEmpty());
        QVERIFY(!hal.setup().isVisible());
    }
};

QTEST_MAIN(FailureTest)
#include "failure_test.moc"
