// The boxes a joining copy's window opens for the network, through the real windows and a
// hand-driven host over loopback: each is modal to the game's window and does not hold the
// handler that opened it (what arrives while it is open is handled), a receive error opens one
// box at a time, and the host-left box says who left, shows the standings so far and ends the
// program only once it is closed, after "Leaving" has gone out.
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "gamecopy.h"
#include "loopback.h"
#include "mainwindow.h"
#include "messagewriter.h"
#include "netlink.h"
#include "seatdriver.h"
#include "windowcopy.h"
#include "windowdriver.h"
#include "wire/messages.h"

namespace {

// Ann's whole copy, joined to Hal, a hand-driven host on loopback.
struct Joined {
    explicit Joined(const windowdriver::ClosedPort& definitions) {
        windowcopy::writeFolder(dir, definitions);
        game = std::make_unique<GameCopy>(dir.path());
    }
    bool setUp() {
        if (!game->load() || !server.listen(QHostAddress::LocalHost, 0)) return false;
        session().net().tuning().quietGap = std::chrono::milliseconds{20};
        if (!session().setup().joinGame(QStringLiteral("127.0.0.1"), server.serverPort(),
                                        QStringLiteral("Ann"), 3))
            return false;
        if (!spinUntil([&] { return server.hasPendingConnections(); }, 30000)) return false;
        host = std::make_unique<RawPeer>(server.nextPendingConnection());
        host->send(QStringLiteral("Who?"));
        if (!spinUntil([&] { return host->received(msg({"IAm", "Ann", "3"})); }, 30000))
            return false;
        host->sendBytes(frameOf({"IAm", "Hal", "2"}));
        return spinUntil([&] { return session().lobby().slot(1).name == QLatin1String("Hal"); },
                         30000);
    }
    MainWindow& main() { return game->main(); }
    GameSession& session() { return game->session(); }
    // The game's open message boxes.
    QList<QMessageBox*> openBoxes() {
        QList<QMessageBox*> open;
        for (QMessageBox* box : main().findChildren<QMessageBox*>())
            if (box->isVisible()) open << box;
        return open;
    }
    bool shows(const QString& line) { return historylines::hasLine(main(), line); }

    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
    QTcpServer server;
    std::unique_ptr<RawPeer> host;
};

}  // namespace

class WindowBoxesTest : public QObject {
    Q_OBJECT
    windowdriver::ClosedPort m_closedPort;  // definition lookups fail at once

private slots:
    void initTestCase() { QVERIFY(m_closedPort.port() != 0); }

    // A receive error box is open, modal to the main window, while the frames behind the bad
    // one are handled; a second bad frame meanwhile is a red line; once it is closed the next
    // bad frame opens a box again.
    void receiveErrorBoxHoldsNothing() {
        Joined ann(m_closedPort);
        QVERIFY(ann.setUp());
        ann.host->sendBytes(frameOf({"Move", "Hal", "bad"}) + frameOf({"Move", "Hal", "worse"}));
        QVERIFY(spinUntil([&] { return ann.openBoxes().size() == 1; }, 30000));
        QMessageBox* box = ann.openBoxes().front();
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(box->text().contains(QLatin1String("Client.Move.square")));
        ann.host->send(msg({"Msg", "Hal", "while the box is open", "0"}));
        QVERIFY(spinUntil([&] { return ann.shows(QStringLiteral("Hal: while the box is open")); },
                          30000));
        QCOMPARE(ann.openBoxes().size(), 1);
        int red = 0;
        for (const HistoryLine& l : ann.main().history().lines())
            red += l.colour == ErrorColour && l.text.contains(QLatin1String("worse")) ? 1 : 0;
        QCOMPARE(red, 1);

        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return ann.openBoxes().isEmpty(); }, 30000));
        ann.host->sendBytes(frameOf({"Move", "Hal", "again"}));
        QVERIFY(spinUntil([&] { return ann.openBoxes().size() == 1; }, 30000));
        QVERIFY(ann.openBoxes().front()->text().contains(QLatin1String("again")));
    }

    // The host leaves a running game: the box names the host, keeps the sentence that the game
    // cannot go on and shows the standings so far; the program ends only when it is closed,
    // and Ann's "Leaving" has gone out by then.
    void hostLeftBoxShowsTheStandingsAndEndsTheProgramWhenClosed() {
        Joined ann(m_closedPort);
        QVERIFY(ann.setUp());
        ann.host->sendBytes(frameOf({"GameStarted"}));
        QVERIFY(spinUntil([&] { return ann.session().hasGameStarted(); }, 30000));
        ann.host->sendBytes(frameOf({"Move", "Hal", "7"}));
        ann.host->sendBytes(frameOf({"MadeWord", "Hal", "CAT", "9"}));
        QVERIFY(spinUntil([&] { return ann.session().model().row(1).total == 9; }, 30000));
        QSignalSpy ended(&ann.session(), &GameSession::programEnded);
        ann.host->sendBytes(frameOf({"Leaving", "SERVER"}));
        QVERIFY(spinUntil([&] { return ann.openBoxes().size() == 1; }, 30000));
        QMessageBox* box = ann.openBoxes().front();
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        const QString text = box->text();
        QVERIFY2(text.contains(QLatin1String("The host, Hal, has left the game.")),
                 qPrintable(text));
        QVERIFY(text.contains(NetGameHooks::hostLeftSentence()));
        QVERIFY2(text.contains(QLatin1String("The standings so far")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("1. Hal: 9 points")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("2. Ann: 0 points")), qPrintable(text));
        QCOMPARE(ended.count(), 0);

        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return ended.count() == 1; }, 30000));
        // The program ends now: the copy goes at once, and the host has Ann's notice.
        ann.game.reset();
        QVERIFY(spinUntil([&] { return ann.host->received(msg({"Leaving", "Ann"})); }, 30000));
    }

    // The host leaves before any game: the box says so plainly, without standings.
    void hostLeftInTheLobbySaysSoWithoutStandings() {
        Joined ann(m_closedPort);
        QVERIFY(ann.setUp());
        ann.host->sendBytes(frameOf({"Leaving", "SERVER"}));
        QVERIFY(spinUntil([&] { return ann.openBoxes().size() == 1; }, 30000));
        const QString text = ann.openBoxes().front()->text();
        QVERIFY(text.contains(QLatin1String("The host, Hal, has left the game.")));
        QVERIFY(text.contains(NetGameHooks::hostLeftSentence()));
        QVERIFY(!text.contains(QLatin1String("standings")));
    }
};

QTEST_MAIN(WindowBoxesTest)
#include "window_boxes_test.moc"
