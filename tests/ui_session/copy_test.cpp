// Whole game copies (session and windows) at the edges: commands clicked again during the
// real send pause of the host (50 ms, as long as 32,767 passes of event processing took), and
// copies destroyed in every state.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gamecopy.h"
#include "hostsession.h"
#include "loopback.h"
#include "mainwindow.h"
#include "netlink.h"
#include "rawjoin.h"
#include "seatdriver.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowcopy.h"
#include "windowdriver.h"
#include "wire/messages.h"

namespace {

// A copy of the game in its own folder, definitions pointed at a closed port.
struct Copy : windowcopy::Copy {
    using windowcopy::Copy::Copy;
    int sentLines(const QString& text) { return countLines(text, SentTraceColour); }
};

QString text(const wire::Message& m) { return wire::build(m); }

// The sentinel: Hal's chat line, which reaches Ann after whatever Hal sent her before it.
bool chatReaches(Copy& hal, RawPeer& ann) {
    const QString line = QStringLiteral("sentinel");
    hal.session().chat(line);
    return spinUntil([&] {
        return ann.received(text(wire::Msg{QStringLiteral("Hal"), line,
                                           hal.session().context().myChatColour}));
    });
}

// The same for Ann's whole copy: it shows the line once it has handled all before it.
bool chatReaches(Copy& hal, Copy& ann) {
    const QString line = QStringLiteral("sentinel");
    hal.session().chat(line);
    return spinUntil(
        [&] { return historylines::hasLine(ann.main(), QStringLiteral("Hal: ") + line); });
}

}  // namespace

class CopyTest : public QObject {
    Q_OBJECT

    windowdriver::ClosedPort m_closedPort;  // definition lookups fail at once

    // Hal hosts with the given send pause; Ann, a hand-driven peer, joins on socket 1.
    std::unique_ptr<RawPeer> hostWithAnn(Copy& hal, std::chrono::microseconds pause) {
        hal.session().net().tuning().sendPause = pause;
        hal.session().context().myCounterColour = 2;
        if (!hal.host(QStringLiteral("Hal"))) return nullptr;
        return rawjoin::joinRaw(hal.session(), QStringLiteral("Ann"), 3, 1);
    }

    // Start Game, the host's five moves, then CAT spelled and checked: Play Word is offered.
    void toWordPhase(Copy& hal) {
        QVERIFY(hal.session().startGame());
        GameSession& s = hal.session();
        QVERIFY(spinUntil([&] {
            if (s.localTurn().phase() == TurnPhase::ReadyToRoll) s.localTurn().rollDice();
            if (s.localTurn().canMove()) s.localTurn().moveTo(s.localTurn().moveTargets().front());
            return s.localTurn().phase() == TurnPhase::WordPhase && !s.model().flightRunning();
        }));
        GameModel& model = hal.session().model();
        for (int slot = 0; slot < Rack::SlotCount; ++slot) model.words().setRackSlot(slot, QString());
        model.words().setRackSlot(10, QStringLiteral("C"));
        model.words().setRackSlot(11, QStringLiteral("A"));
        model.words().setRackSlot(12, QStringLiteral("T"));
        QTest::mouseClick(controls(hal.main()).checkButton(), Qt::LeftButton);
        QVERIFY(controls(hal.main()).playButton()->isEnabled());
    }

    // Ann, a whole copy, joins Hal's game and both lobbies show both players.
    void joinWithCopy(Copy& hal, Copy& ann) {
        ann.session().net().tuning().quietGap = std::chrono::milliseconds{20};
        QVERIFY(ann.session().setup().joinGame(QStringLiteral("127.0.0.1"),
                                       hal.session().net().listeningPort(), QStringLiteral("Ann"),
                                       3));
        QVERIFY(spinUntil([&] {
            return hal.session().lobby().slot(1).name == QLatin1String("Ann") &&
                   ann.session().lobby().slot(1).name == QLatin1String("Hal");
        }));
    }
    // Hal hosts with the given pause, nobody joined yet.
    void hostAlone(Copy& hal, std::chrono::microseconds pause) {
        hal.session().net().tuning().sendPause = pause;
        QVERIFY(hal.host(QStringLiteral("Hal")));
    }

private slots:
    void initTestCase() { QVERIFY(m_closedPort.port() != 0); }

    // Play Word or Skip clicked again (with Check Word and the other word button) right after
    // the first click, while its frames are still on their way at the game's pause: nothing
    // more is sent or counted.
    void wordCommandsRunOnceDuringTheRealSendPause_data() {
        QTest::addColumn<bool>("play");
        QTest::newRow("Play Word") << true;
        QTest::newRow("Skip Playing A Word") << false;
    }
    void wordCommandsRunOnceDuringTheRealSendPause() {
        QFETCH(bool, play);
        Copy hal(m_closedPort);
        QVERIFY(hal.loaded);
        auto ann = hostWithAnn(hal, NetTuning::DefaultSendPause);
        QVERIFY(ann);
        toWordPhase(hal);
        if (QTest::currentTestFailed()) return;

        MainWindow& w = hal.main();
        const QString first =
            play ? text(wire::MadeWord{QStringLiteral("Hal"), QStringLiteral("CAT"), 9})
                 : text(wire::YourTurn{});
        int clickedInPause = 0;
        // The trace line is written as the frame is queued.
        QObject::connect(&hal.session(), &GameSession::historyLine, &w,
                         [&](const QString& line, ColourValue colour, bool, bool) {
                             if (colour != SentTraceColour) return;
                             if (line == first && clickedInPause == 0) {
                                 QTimer::singleShot(0, &w, [&] {
                                     ++clickedInPause;
                                     QTest::mouseClick(controls(w).playButton(), Qt::LeftButton);
                                     QTest::mouseClick(controls(w).skipButton(), Qt::LeftButton);
                                     QTest::mouseClick(controls(w).checkButton(), Qt::LeftButton);
                                     QVERIFY(!hal.session().localTurn().playWord());
                                     QVERIFY(!hal.session().localTurn().skip());
                                     QVERIFY(!hal.session().localTurn().checkWord());
                                 });
                             }
                         });
        QTest::mouseClick(play ? controls(w).playButton() : controls(w).skipButton(),
                          Qt::LeftButton);
        QVERIFY(spinUntil([&] { return clickedInPause == 1; }));
        if (play) QVERIFY(!ann->received(text(wire::YourTurn{})));  // still on its way
        QVERIFY(spinUntil([&] { return ann->received(text(wire::YourTurn{})); }));
        QVERIFY(chatReaches(hal, *ann));  // nothing more is on its way
        QCOMPARE(ann->countReceived(text(wire::YourTurn{})), 1);
        QCOMPARE(hal.sentLines(text(wire::YourTurn{})), 1);
        int madeWords = 0;
        for (const QString& f : ann->allFrames())
            madeWords += wire::ReceivedMessage(f).keyword() == QLatin1String("MadeWord") ? 1 : 0;
        QCOMPARE(madeWords, play ? 1 : 0);
        QCOMPARE(hal.session().model().row(0).turns, 1);
        QCOMPARE(int(hal.session().model().row(0).total), play ? 9 : 0);
        QVERIFY(!controls(w).checkButton()->isEnabled());
        QVERIFY(!controls(w).playButton()->isEnabled());
        QVERIFY(!controls(w).skipButton()->isEnabled());
    }

    // A line typed and sent with Enter right after another, while that one is still on its way
    // at the game's pause, follows it.
    void chatSendsOnceDuringTheRealSendPause() {
        Copy hal(m_closedPort);
        auto ann = hostWithAnn(hal, NetTuning::DefaultSendPause);
        QVERIFY(ann);
        MainWindow& w = hal.main();
        const QString first = text(wire::Msg{QStringLiteral("Hal"), QStringLiteral("hello"),
                                             hal.session().context().myChatColour});
        const QString second = text(wire::Msg{QStringLiteral("Hal"), QStringLiteral("again"),
                                              hal.session().context().myChatColour});
        bool typed = false;
        QObject::connect(&hal.session(), &GameSession::historyLine, &w,
                         [&](const QString& line, ColourValue colour, bool, bool) {
                             if (colour != SentTraceColour || line != first || typed) return;
                             typed = true;
                             QTimer::singleShot(0, &w, [&] {
                                 QTest::keyClicks(controls(w).chatEntry(), QStringLiteral("again"));
                                 QTest::keyClick(controls(w).chatEntry(), Qt::Key_Return);
                             });
                         });
        controls(w).chatEntry()->setText(QStringLiteral("hello"));
        QTest::mouseClick(controls(w).sendButton(), Qt::LeftButton);
        QVERIFY(typed);
        QVERIFY(spinUntil([&] { return ann->received(second); }));
        QVERIFY(chatReaches(hal, *ann));  // nothing more is on its way
        QStringList msgs;
        for (const QString& f : ann->allFrames())
            if (wire::ReceivedMessage(f).keyword() == QLatin1String("Msg")) msgs << f;
        QCOMPARE(msgs.size(), 3);  // the two lines, and the chat line after them
        QCOMPARE(msgs[0], wire::frameText(first));
        QCOMPARE(msgs[1], wire::frameText(second));
        QVERIFY(controls(w).chatEntry()->text().isEmpty());
        QVERIFY(controls(w).sendButton()->isEnabled());
    }

    // "Click to join a hosted game" pressed again during the pass after the "IAm" answer (the
    // button is still enabled then): the registered connection stays.
    void joinClickedAgainWhileAnsweringTheHostChangesNothing() {
        Copy hal(m_closedPort);
        Copy ann(m_closedPort);
        CHECKED(hostAlone(hal, std::chrono::microseconds{76}));
        ann.session().net().setPortOverride(hal.session().net().listeningPort());
        ann.session().net().tuning().quietGap = std::chrono::milliseconds{20};
        auto* name = ann.game->setup().findChild<QLineEdit*>(QStringLiteral("txtPlayerName"));
        auto* server = ann.game->setup().findChild<QLineEdit*>(QStringLiteral("txtServer"));
        auto* join = ann.game->setup().findChild<QPushButton*>(QStringLiteral("cmdClient"));
        QVERIFY(name && server && join);
        name->setText(QStringLiteral("Ann"));
        server->setText(QStringLiteral("127.0.0.1"));
        const QString answer = text(wire::IAm{QStringLiteral("Ann"), 5});
        int clicks = 0;
        QObject::connect(&ann.session(), &GameSession::historyLine, &ann.main(),
                         [&](const QString& line, ColourValue colour, bool, bool) {
                             if (colour != SentTraceColour || line != answer || clicks) return;
                             ++clicks;
                             QVERIFY(join->isEnabled());
                             QTest::mouseClick(join, Qt::LeftButton);
                         });
        QTest::mouseClick(join, Qt::LeftButton);
        QVERIFY(
            spinUntil([&] { return ann.session().lobby().slot(1).name == QLatin1String("Hal"); }));
        QVERIFY(chatReaches(hal, ann));  // whatever a second join would have brought is here
        QCOMPARE(clicks, 1);
        QVERIFY(!join->isEnabled());
        QVERIFY(hal.session().net().hostSession()->isRegistered(1));
        QCOMPARE(hal.session().net().hostSession()->getNextFreeSocket(), qint16(2));
        for (const HistoryLine& l : hal.main().history().lines())
            QVERIFY2(!l.text.contains(QStringLiteral("has left")), qPrintable(l.text));
    }

    // A headless seat joins a windowed host and plays two rounds; the host's windows show it.
    void aHeadlessSeatPlaysAgainstAWindowedHost() {
        Copy hal(m_closedPort);
        CHECKED(hostAlone(hal, std::chrono::microseconds{76}));
        Seat ann(std::make_shared<ScriptedRandom>(std::vector<double>{0.04}));
        QVERIFY(ann.loaded);
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), hal.session().net().listeningPort(),
                              QStringLiteral("Ann"), 4));
        auto* lobbyName = hal.game->setup().findChild<QLabel*>(QStringLiteral("lblPlayerName_1"));
        QVERIFY(lobbyName);
        QVERIFY(spinUntil([&] { return lobbyName->text() == QLatin1String("Ann"); }));
        windowdriver::clickOption(hal.game->setup().findChild<QWidget*>(QStringLiteral("optHost")));
        QTest::mouseClick(hal.game->setup().findChild<QPushButton*>(QStringLiteral("cmdStart")),
                          Qt::LeftButton);
        QVERIFY(!hal.game->setup().isVisible());
        QVERIFY(spinUntil([&] { return ann->hasGameStarted(); }));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(playTurn(hal.session()));
            QVERIFY(playTurn(*ann, true, 20));
        }
        QVERIFY(spinUntil([&] {
            return controls(hal.main()).rowTotal(1)->text() ==
                   QString::number(ann->model().row(0).total);
        }));
        QCOMPARE(controls(hal.main()).rowName(1)->text(), QStringLiteral("Ann"));
        QCOMPARE(int(hal.session().model().counter(1).position),
                 int(ann->model().counter(0).position));
        QVERIFY(controls(hal.main()).counter(1)->isVisible());
        QCOMPARE(controls(hal.main()).wordBox(1)->count(), 2);
        QCOMPARE(ann->model().row(1).total, hal.session().model().row(0).total);
        QVERIFY(hal.boxes.isEmpty());
    }

    // The session owns the lobby and the link; a lobby handed over once the link has begun
    // hosting is refused, not half used.
    void theLobbyStaysWithTheSessionThatHosts() {
        Copy hal(m_closedPort);
        hostAlone(hal, std::chrono::microseconds{76});
        Lobby other;
        QVERIFY(!hal.session().net().setLobby(&other));
        QCOMPARE(&hal.session().net().lobby(), &hal.session().lobby());
        QCOMPARE(&hal.game->setup().lobby(), &hal.session().lobby());
    }

    // A copy destroyed while the lobby is open: the other copy hears of it and carries on.
    void aCopyDestroyedWithTheLobbyOpen() {
        Copy hal(m_closedPort);
        auto ann = std::make_unique<Copy>(m_closedPort);
        CHECKED(hostAlone(hal, std::chrono::microseconds{76}));
        CHECKED(joinWithCopy(hal, *ann));
        ann.reset();
        QVERIFY(spinUntil([&] { return hal.session().lobby().slot(1).name.isEmpty(); }));
        QVERIFY(!hal.session().net().hostSession()->isConnected(1));

        // And the host destroyed under a joined copy: that copy is told and ends.
        auto host = std::make_unique<Copy>(m_closedPort);
        Copy bob(m_closedPort);
        CHECKED(hostAlone(*host, std::chrono::microseconds{76}));
        QSignalSpy ended(&bob.main(), &MainWindow::programEnded);
        CHECKED(joinWithCopy(*host, bob));
        host.reset();
        QVERIFY(spinUntil([&] { return ended.count() == 1; }));
        QCOMPARE(bob.boxes.size(), 1);
    }

    // Copies destroyed while the game runs, the joining one during its own turn.
    void copiesDestroyedWhileTheGameRuns() {
        auto hal = std::make_unique<Copy>(m_closedPort);
        auto ann = std::make_unique<Copy>(m_closedPort);
        CHECKED(hostAlone(*hal, std::chrono::microseconds{76}));
        CHECKED(joinWithCopy(*hal, *ann));
        QVERIFY(hal->session().startGame());
        QVERIFY(spinUntil([&] { return ann->session().hasGameStarted(); }));
        QVERIFY(playTurn(hal->session(), false));
        QVERIFY(spinUntil([&] { return ann->session().localTurn().phase() == TurnPhase::Placing; }));
        ann.reset();  // with the turn: the turn comes back to the host
        QVERIFY(spinUntil([&] { return hal->session().localTurn().phase() == TurnPhase::ReadyToRoll; }));
        QVERIFY(hal->session().localTurn().rollDice());
        hal.reset();  // mid-roll, its timers running
        // A timer of the roll's interval started now ticks after the roll's own: once it has
        // ticked for longer than a whole roll, any timer the copy left running has fired.
        int ticks = 0;
        QTimer after;
        QObject::connect(&after, &QTimer::timeout, [&] { ++ticks; });
        after.start(25);  // the roll's tick
        QVERIFY(spinUntil([&] { return ticks > Dice::RollTicksPerRoll + 1; }));
    }

    // A copy destroyed while a line another copy sent it is still on its way, and a copy whose
    // File > Exit is chosen right after its own send, destroyed once the event loop has control
    // again.
    void copiesDestroyedAroundASendPause() {
        Copy hal(m_closedPort);
        auto ann = std::make_unique<Copy>(m_closedPort);
        CHECKED(hostAlone(hal, NetTuning::DefaultSendPause));
        CHECKED(joinWithCopy(hal, *ann));
        const QString chat = text(wire::Msg{QStringLiteral("Hal"), QStringLiteral("bye Ann"),
                                            hal.session().context().myChatColour});
        bool destroyed = false;
        QObject::connect(&hal.session(), &GameSession::historyLine, &hal.main(),
                         [&](const QString& line, ColourValue colour, bool, bool) {
                             if (colour != SentTraceColour || line != chat || destroyed) return;
                             QTimer::singleShot(0, &hal.main(), [&] {
                                 destroyed = true;
                                 ann.reset();
                             });
                         });
        hal.session().chat(QStringLiteral("bye Ann"));
        QVERIFY(spinUntil([&] { return destroyed; }));
        QVERIFY(spinUntil([&] { return hal.session().lobby().slot(1).name.isEmpty(); }));

        auto host = std::make_unique<Copy>(m_closedPort);
        Copy bob(m_closedPort);
        CHECKED(hostAlone(*host, NetTuning::DefaultSendPause));
        CHECKED(joinWithCopy(*host, bob));
        QSignalSpy hostEnded(&host->main(), &MainWindow::programEnded);
        QSignalSpy bobEnded(&bob.main(), &MainWindow::programEnded);
        const QString hello = text(wire::Msg{QStringLiteral("Hal"), QStringLiteral("hello"),
                                             host->session().context().myChatColour});
        QObject::connect(&host->session(), &GameSession::historyLine, &host->main(),
                         [&](const QString& line, ColourValue colour, bool, bool) {
                             if (colour != SentTraceColour || line != hello) return;
                             QTimer::singleShot(0, &host->main(), [&] {
                                 controls(host->main()).exitAction()->trigger();
                             });
                         });
        host->session().chat(QStringLiteral("hello"));
        QVERIFY(spinUntil([&] { return hostEnded.count() == 1; }));
        host.reset();
        QVERIFY(spinUntil([&] { return bobEnded.count() == 1; }));
        QCOMPARE(bob.boxes.size(), 1);
        QVERIFY(bob.boxes.front().contains(QStringLiteral(
            "The server has left the game. You cannot continue. The game will now exit")));
    }

    // A name, a chat line and a word holding the separator pair or the marker reach the other
    // copy as one message each, in their places.
    void textsHoldingTheWiresOwnBytesArriveWhole() {
        Copy hal(m_closedPort);
        Copy ann(m_closedPort);
        CHECKED(hostAlone(hal, std::chrono::microseconds{76}));
        const QString sep = wire::fieldSeparator();
        const QString odd = QStringLiteral("A") + sep + QStringLiteral("nn");
        ann.session().net().tuning().quietGap = std::chrono::milliseconds{20};
        QVERIFY(ann.session().setup().joinGame(QStringLiteral("127.0.0.1"),
                                       hal.session().net().listeningPort(), odd, 3));
        const QString safe = wire::safeText(odd);
        QVERIFY(spinUntil([&] { return hal.session().lobby().slot(1).name == safe; }));
        QCOMPARE(int(hal.session().lobby().slot(1).colour), 3);
        const QString line = QStringLiteral("x") + sep + QStringLiteral("y") +
                             wire::messageMarker() + QStringLiteral("z");
        ann.session().chat(line);
        const QString shown = safe + QStringLiteral(": ") + wire::safeText(line);
        QVERIFY(
            spinUntil([&] { return hal.hasLine(shown, ann.session().context().myChatColour); }));
        QVERIFY(hal.boxes.isEmpty());
    }
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
