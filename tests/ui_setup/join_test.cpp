// Joining and starting from the setup dialog, through the real windows of whole copies over
// loopback: a join that fails in any way leaves the dialog as it was before the click, a host
// that never answers is given up with a box that does not hold the game, and Start Game is
// offered only to a host with company, empty seats staying blank on every copy.
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "dialogdump.h"
#include "fonts.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowdriver.h"

namespace {

using windowdriver::clickOption;
using windowdriver::waitUntil;

// A whole copy of the game in a scratch folder; its boxes are recorded.
struct Copy {
    // The word list and settings go into the folder before the game is built on it, and the box
    // handler is set before load(), so a box raised while loading is recorded instead of shown.
    // The outcome of load() is kept in loaded for the tests to check.
    Copy() {
        windowdriver::writeFile(dir.filePath(QStringLiteral("dictionary.dic")), "cat\r\n");
        windowdriver::writeFile(dir.filePath(QStringLiteral("Settings.ini")), definitions.settings());
        game = std::make_unique<GameCopy>(dir.path());
        game->main().setMessageBoxHandler([this](const QString& text) { boxes << text; });
        session().net().tuning().quietGap = std::chrono::milliseconds{20};
        loaded = game->load();
    }
    SetupDialog& setup() { return game->setup(); }
    MainWindow& main() { return game->main(); }
    GameSession& session() { return game->session(); }
    // Gives null when no child has both that object name and that type, and the callers use the
    // result unchecked, so a renamed control crashes the test rather than failing a check.
    template <typename W = QWidget>
    W* find(const char* name) {
        return setup().findChild<W*>(QString::fromLatin1(name));
    }
    void name(const QString& name) { find<QLineEdit>("txtPlayerName")->setText(name); }
    // Game Host, then Click to host a game on a free port.
    bool host() {
        clickOption(find("optHost"));
        // Port 0 leaves the choice to the system, so copies on one machine do not collide. The
        // real number has to be read back from listeningPort(), where 0 means that hosting did not
        // start.
        session().net().setPortOverride(0);
        QTest::mouseClick(find("cmdServer"), Qt::LeftButton);
        return session().setup().listeningPort() != 0;
    }
    void join(const QString& address) {
        find<QLineEdit>("txtServer")->setText(address);
        QTest::mouseClick(find("cmdClient"), Qt::LeftButton);
    }
    void clickJoin() { QTest::mouseClick(find("cmdClient"), Qt::LeftButton); }

    // Members are destroyed in reverse order, so the game goes before the folder it was loaded
    // from and before this port, which its settings were written from.
    windowdriver::ClosedPort definitions;
    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    bool loaded = false;
};

QString loopback(quint16 port) { return QStringLiteral("127.0.0.1:%1").arg(port); }

enum class Failure { Refused, Mistyped, HintText, NeverAnswers, TurnedAway };

}  // namespace

class JoinTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    // The failure travels as an int and is cast back to the enum in the test. The second column is
    // only a fragment that the box must contain, not its whole text.
    void failedJoinLeavesTheDialogAsItWas_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("box");
        QTest::newRow("refused") << int(Failure::Refused) << "refused the connection";
        QTest::newRow("mistyped port") << int(Failure::Mistyped) << "\"abc\" is not a number";
        QTest::newRow("the box as it came") << int(Failure::HintText) << "IP address";
        QTest::newRow("host never answers") << int(Failure::NeverAnswers) << "did not answer";
        QTest::newRow("host turns the name away")
            << int(Failure::TurnedAway) << "closed the connection without taking you";
    }
    // Each row prepares one bad address, notes the state of the dialog, clicks and compares. It
    // then joins a real host from the same dialog, which shows that nothing of the failed attempt
    // is left in the way.
    void failedJoinLeavesTheDialogAsItWas() {
        QFETCH(int, failure);
        QFETCH(QString, box);
        windowdriver::ClosedPort closed;
        QTcpServer silent;  // accepts and never says a word
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Filled in by one row only, but declared out here so that the host outlives the switch
        // and is still listening when Ann clicks.
        std::unique_ptr<Copy> host;
        Copy ann;
        QVERIFY(ann.loaded);
        ann.name(QStringLiteral("Ann"));
        // Short, so that the row with the silent host gets its box after 0.4 seconds, well inside
        // the 20 seconds the test waits for one.
        ann.session().net().tuning().welcomeWait = std::chrono::milliseconds{400};
        QTest::mouseClick(ann.find("cmdMultiPlayer"), Qt::LeftButton);
        QString address;
        switch (Failure(failure)) {
            case Failure::Refused:
                address = loopback(closed.port());
                break;
            case Failure::Mistyped:
                address = QStringLiteral("127.0.0.1:abc");
                break;
            case Failure::HintText:
                // Reads back what the box holds when the dialog opens, so the player is one who
                // clicks without typing an address.
                address = ann.find<QLineEdit>("txtServer")->text();
                break;
            case Failure::NeverAnswers:
                address = loopback(silent.serverPort());
                break;
            case Failure::TurnedAway:
                host = std::make_unique<Copy>();
                host->name(QStringLiteral("Ann"));  // the joiner's name is taken
                QVERIFY(host->host());
                address = loopback(host->session().setup().listeningPort());
                // Longer than the 20 seconds the test waits for a box, so the box seen in this row
                // cannot come from Ann's own wait running out. It has to come from the host
                // closing the connection.
                ann.session().net().tuning().welcomeWait = std::chrono::milliseconds{30000};
                break;
        }
        ann.find<QLineEdit>("txtServer")->setText(address);
        // Taken after the address is entered and before the click, so a difference found later was
        // made by the join attempt and not by the test's own typing.
        const QStringList was = dialogdump::state(ann.setup(), ann.session());

        ann.clickJoin();
        QVERIFY2(waitUntil([&] { return !ann.boxes.isEmpty(); }, 20000), qPrintable(address));
        QCOMPARE(ann.boxes.size(), 1);
        QVERIFY2(ann.boxes.front().contains(box), qPrintable(ann.boxes.front()));
        CHECKED(dialogdump::compare(dialogdump::state(ann.setup(), ann.session()), was));
        for (const char* control :
             {"cmdSinglePlayer", "cmdMultiPlayer", "cmdPlayComputer", "cboPlayTo", "cmdClient"})
            QVERIFY2(ann.find(control)->isEnabled(), control);
        // A failed join must also give up the network role, not just restore the controls.
        QCOMPARE(ann.session().context().networkRole, NetworkRole::SinglePlayer);

        // The way in is open again: the next click joins a host that answers.
        Copy hal;
        hal.name(QStringLiteral("Hal"));
        QVERIFY(hal.host());
        // The box from the failed join is dropped here, so the empty check at the end speaks for
        // the second join alone.
        ann.boxes.clear();
        ann.join(loopback(hal.session().setup().listeningPort()));
        // Asked of Hal's lobby, so the join counts only once the host has seated Ann. If it never
        // happens, the boxes Ann got are printed as the reason.
        QVERIFY2(waitUntil([&] { return hal.session().lobby().slot(1).name == "Ann"; }, 20000),
                 qPrintable(ann.boxes.join('|')));
        QVERIFY(!ann.find("cmdClient")->isEnabled());
        QVERIFY(ann.boxes.isEmpty());
    }

    void aHostThatNeverAnswersIsGivenUpInABoxThatDoesNotHoldTheGame() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        Copy ann;
        QVERIFY(ann.loaded);
        ann.main().setMessageBoxHandler(nullptr);  // the real box
        // The default wait is checked before the next line shortens it for the test.
        QCOMPARE(ann.session().net().tuning().welcomeWait,
                 std::chrono::milliseconds{10000});  // as a player meets it
        ann.session().net().tuning().welcomeWait = std::chrono::milliseconds{300};
        ann.name(QStringLiteral("Ann"));
        // Whoever shows the box, this looks at it from the event loop and closes it.
        int loopLevel = -1;
        QString text;
        bool singlePlayerUsable = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                // A filled text means that a box has already been looked at, so the readings come
                // from the first one and later ticks leave them alone.
                if (!box || !box->isVisible() || !text.isEmpty()) continue;
                text = box->text();
                // Counts the event loops running in this thread. The test function is not run from
                // one, so a box that is merely shown leaves 0, while one opened with exec() would
                // make it 1. This and the next reading must come before the click on Ok, while the
                // box is still open.
                loopLevel = QThread::currentThread()->loopLevel();
                singlePlayerUsable = ann.find("cmdSinglePlayer")->isEnabled();
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start(10);
        ann.join(loopback(silent.serverPort()));
        QVERIFY(waitUntil([&] { return !text.isEmpty(); }, 20000));
        QVERIFY2(text.contains(QLatin1String("did not answer")), qPrintable(text));
        // The box has to name the port that was tried, so the player can check what was typed.
        QVERIFY2(text.contains(QString::number(silent.serverPort())), qPrintable(text));
        QCOMPARE(loopLevel, 0);  // no event loop of its own: the box holds nothing
        QVERIFY(singlePlayerUsable);
        QCOMPARE(ann.session().context().networkRole, NetworkRole::SinglePlayer);
    }

    void thePortBoxIsWhereTheHostListensAndIsKept() {
        // Kept listening for the whole test, so its port is certain to be in use when Hal tries
        // it.
        QTcpServer taken;  // another program on the port the player types
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        {
            Copy hal;
            QVERIFY(hal.loaded);
            hal.name(QStringLiteral("Hal"));
            auto* port = hal.find<QLineEdit>("txtPort");
            QVERIFY(port);
            QVERIFY(!port->isVisible());  // in the host frame, shown with it
            QCOMPARE(port->text(), QString());  // the usual ports
            clickOption(hal.find("optHost"));
            QVERIFY(port->isVisible());
            port->setText(QString::number(taken.serverPort()));
            // Clicked directly and not through host(), which sets a port override. Here the number
            // typed in the box has to decide.
            QTest::mouseClick(hal.find("cmdServer"), Qt::LeftButton);
            QCOMPARE(hal.boxes.size(), 1);
            const QString box = hal.boxes.front();
            QVERIFY2(box.contains(QStringLiteral("TCP port %1 on this computer is already in use")
                                      .arg(taken.serverPort())),
                     qPrintable(box));
            QVERIFY2(box.contains(QLatin1String("Port box")), qPrintable(box));
            // Qt's own words stay out of the box.
            QVERIFY2(!box.contains(QLatin1String("address is already in use"), Qt::CaseInsensitive) &&
                         !box.contains(QLatin1String("QTcpServer")) && !box.contains(QLatin1String("(")),
                     qPrintable(box));
            QVERIFY(hal.find("cmdServer")->isEnabled());  // another try is open

            // Finds a free port by letting the system pick one. The number is read before close(),
            // because a closed server reports 0, and the port must be released before Hal can
            // listen on it.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::Any, 0));
            const quint16 free = probe.serverPort();
            probe.close();
            port->setText(QString::number(free));
            QTest::mouseClick(hal.find("cmdServer"), Qt::LeftButton);
            QCOMPARE(hal.session().setup().listeningPort(), free);
            QVERIFY(hal.setup().modePanel().addressText().contains(QString::number(free)));
            // Kept for the next start of the game.
            GameCopy again(hal.dir.path());
            // Swallows boxes, so that nothing raised by this second copy opens a real window in
            // the middle of the test.
            again.main().setMessageBoxHandler([](const QString&) {});
            QVERIFY(again.load());
            QCOMPARE(again.setup().findChild<QLineEdit*>(QStringLiteral("txtPort"))->text(),
                     QString::number(free));
        }
    }

    void startGameOnlyForAHostWithCompanyAndEmptySeatsStayBlank() {
        Copy hal;
        QVERIFY(hal.loaded);
        hal.name(QStringLiteral("Hal"));
        auto* start = hal.find<QPushButton>("cmdStart");
        clickOption(hal.find("optHost"));
        QVERIFY2(!start->isEnabled(), "Game Host alone is no game");
        // A disabled button ignores the click, so the game must not start and the dialog must stay
        // up.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!hal.session().hasGameStarted());
        QVERIFY(hal.setup().isVisible());
        QVERIFY(hal.host());
        QVERIFY2(!start->isEnabled(), "hosting with nobody in the lobby");
        // Unused slots are blank: no name, no disc, no tick.
        for (int i = 1; i < Lobby::SlotCount; ++i) {
            // The slot number completes the control names: 1 gives lblPlayerName_1. The loop
            // starts at 1 because the host is already in the lobby himself.
            const QByteArray n = QByteArray::number(i);
            QCOMPARE(hal.find<QLabel>("lblPlayerName_" + n)->text(), QString());
            QVERIFY(hal.find<QLabel>("imgPlayerCounter_" + n)->pixmap().isNull());
            QVERIFY(hal.find("chkPlayerReady_" + n)->isHidden());
        }

        Copy ann;
        ann.name(QStringLiteral("Ann"));
        ann.join(loopback(hal.session().setup().listeningPort()));
        QVERIFY(waitUntil([&] { return start->isEnabled(); }, 20000));
        QCOMPARE(hal.find<QLabel>("lblPlayerName_1")->text(), QStringLiteral("Ann"));
        QVERIFY(!hal.find<QLabel>("imgPlayerCounter_1")->pixmap().isNull());
        // Hal's button says nothing about Ann's side, so her copy is waited for as well. Each copy
        // has the other player in slot 1.
        QVERIFY(waitUntil([&] { return ann.session().lobby().slot(1).name == "Hal"; }, 20000));
        // Joining Player and back: Start Game follows the rule, not the click.
        clickOption(hal.find("optClient"));
        QVERIFY(!start->isEnabled());
        clickOption(hal.find("optHost"));
        QVERIFY(hal.host());
        // Checked without waiting: Ann is still in the lobby, so hosting again must offer the game
        // at once.
        QVERIFY(start->isEnabled());

        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(waitUntil([&] { return ann.session().hasGameStarted(); }, 20000));
        QVERIFY(hal.boxes.isEmpty() && ann.boxes.isEmpty());
        // Seats 2 and 3 are empty rows on both copies: no name, no disc.
        for (Copy* c : {&hal, &ann}) {
            // Row 1 holds the other player on both copies, so Hal's window shows Ann there and
            // Ann's shows Hal.
            QCOMPARE(controls(c->main()).rowName(1)->text(), c == &hal ? "Ann" : "Hal");
            QVERIFY(!controls(c->main()).rowCounter(1)->pixmap().isNull());
            for (int k = 2; k < GameModel::PlayerCount; ++k) {
                QCOMPARE(controls(c->main()).rowName(k)->text(), QString());
                QVERIFY2(controls(c->main()).rowCounter(k)->pixmap().isNull(), "no disc");
            }
        }
    }

    void startGameGoesWhenTheLastOtherPlayerLeaves() {
        Copy hal;
        hal.name(QStringLiteral("Hal"));
        QVERIFY(hal.host());
        auto* start = hal.find<QPushButton>("cmdStart");
        auto ann = std::make_unique<Copy>();
        ann->name(QStringLiteral("Ann"));
        ann->join(loopback(hal.session().setup().listeningPort()));
        QVERIFY(waitUntil([&] { return start->isEnabled(); }, 20000));
        // Ann leaves through her session while her copy stays alive, so the seat is freed by her
        // leaving and not by the copy being destroyed.
        ann->session().leave();
        QVERIFY(waitUntil([&] { return !hal.session().lobby().holdsPlayer(1); }, 20000));
        // No further wait: the button must already be off by the time the lobby has given up the
        // seat.
        QVERIFY(!start->isEnabled());
        QCOMPARE(hal.find<QLabel>("lblPlayerName_1")->text(), QString());
    }
};

QTEST_MAIN(JoinTest)
#include "join_test.moc"
