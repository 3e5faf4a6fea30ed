// What a connection may ask of a copy of the game, over loopback: frames are handed on only
// once they can no longer grow, one box at a time whatever sends the errors, floods and
// failing or piling-up peers are dropped as leaving, a closed connection gives its seat back
// at once, and once the leave procedure has begun nothing more is handled or sent.
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

#if defined(Q_OS_LINUX)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

#include "clientsession.h"
#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netfixture.h"
#include "netlink.h"
#include "peerconnection.h"

namespace {

QByteArray repeated(const QByteArray& frame, int times) {
    QByteArray all;
    for (int i = 0; i < times; ++i) all += frame;
    return all;
}

int countRed(const FakeHooks& hooks, const QString& holding) {
    int n = 0;
    for (const FakeHooks::Line& l : hooks.history)
        n += (l.colour == ErrorColour && l.text.contains(holding)) ? 1 : 0;
    return n;
}

int countEffect(const FakeHooks& hooks, const QString& effect) {
    return static_cast<int>(hooks.effects.count(effect));
}

// Connections over loopback whose receiving ends are PeerConnections collecting their frames.
struct PeerPairs {
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> senders;
    std::vector<std::unique_ptr<PeerConnection>> receivers;
    std::vector<QStringList> frames;

    bool open(int count, int settleMs) {
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        frames.assign(static_cast<std::size_t>(count), {});
        for (int i = 0; i < count; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, server.serverPort());
            if (!s->waitForConnected(5000) || !server.waitForNewConnection(5000)) return false;
            auto peer = std::make_unique<PeerConnection>(server.nextPendingConnection());
            NetTuning tuning;
            tuning.quietGap = std::chrono::milliseconds{settleMs};
            peer->setTuning(tuning);
            peer->setFrameHandler(
                [this, i](const QString& raw) { frames[static_cast<std::size_t>(i)].append(raw); });
            senders.push_back(std::move(s));
            receivers.push_back(std::move(peer));
        }
        return true;
    }
    void send(int i, const QByteArray& bytes) {
        senders[static_cast<std::size_t>(i)]->write(bytes);
        senders[static_cast<std::size_t>(i)]->flush();
    }
};

}  // namespace

class IntakeTest : public QObject {
    Q_OBJECT
private slots:
    void frameSplitAtEveryOffsetDecodesTheSame_data();
    void frameSplitAtEveryOffsetDecodesTheSame();
    void moveSplitBeforeItsLastDigitLandsOnTheWholeSquare();
    void keepaliveIsSetOnEveryConnection();

    void badFramesInOneWriteOpenOneBox_data();
    void badFramesInOneWriteOpenOneBox();
    void joiningCopyOpensOneBoxAndDropsAFailingHost();
    void floodOfValidMovesIsDropped();
    void joiningCopyDropsAFloodingHost();
    void unhandledBytesPastTheBoundDropThePeer();
    void peerThatNeverReadsIsDropped();
    void closedConnectionFreesItsSeatWhileFramesWait();
    void closedConnectionIsHandledWhileABoxIsOpen();
    void nothingIsHandledOrSentOnceLeaving();
    void serverLeavingIsHandledWhileAnErrorBoxIsOpen();
    void joiningCopyHandlesAndSendsNothingOnceLeaving();
};

void IntakeTest::frameSplitAtEveryOffsetDecodesTheSame_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("Move") << frameOf({"Move", "Ann", "12"});
    QTest::newRow("YourTurn") << frameOf({"YourTurn"});
    QTest::newRow("Leaving with an empty name") << frameOf({"Leaving", ""});
    QTest::newRow("MadeWord") << frameOf({"MadeWord", "Ann", "QUIZ", "16"});
    QTest::newRow("Msg") << frameOf({"Msg", "Bob", QString::fromUtf8("caf\u00e9 \u20ac5"), "255"});
    QTest::newRow("unknown keyword") << frameOf({"Hello"});
}

void IntakeTest::frameSplitAtEveryOffsetDecodesTheSame() {
    QFETCH(QByteArray, frame);
    // One connection for every offset and every way the frame ends, all cut at once: the
    // first piece, then the rest the moment the first has been read. On the first half the
    // next frame ends it (their quiet gap never passes), on the second half the quiet gap does.
    // A frame handed on early comes before the whole one; a frame handed on twice, before the
    // next frame.
    constexpr int kNever = 10 * 60 * 1000;
    constexpr int kGap = 300;
    const int offsets = static_cast<int>(frame.size()) - 1;
    const QByteArray next = frameOf({"YourTurn"});
    std::vector<QByteArray> rest;
    for (int cut = 1; cut <= offsets; ++cut) rest.push_back(frame.mid(cut) + next + next);
    for (int cut = 1; cut <= offsets; ++cut) rest.push_back(frame.mid(cut));
    PeerPairs pairs;
    QVERIFY(pairs.open(2 * offsets, kGap));
    NetTuning never;
    never.quietGap = std::chrono::milliseconds{kNever};
    for (int i = 0; i < 2 * offsets; ++i) {
        PeerConnection* peer = pairs.receivers[static_cast<std::size_t>(i)].get();
        if (i < offsets) peer->setTuning(never);
        // After the connection's own read handler: the first piece has been read.
        QObject::connect(peer->socket(), &QTcpSocket::readyRead, peer, [&pairs, &rest, i] {
            auto& bytes = rest[static_cast<std::size_t>(i)];
            if (!bytes.isEmpty()) pairs.send(i, std::exchange(bytes, QByteArray()));
        });
        pairs.send(i, frame.left(i % offsets + 1));
    }
    const auto handed = [&](int from, int count) {
        for (int i = from; i < from + offsets; ++i)
            if (pairs.frames[static_cast<std::size_t>(i)].size() < count) return false;
        return true;
    };
    QVERIFY(waitFor([&] { return handed(offsets, 1); }, 30000));
    for (int cut = 1; cut <= offsets; ++cut) pairs.send(offsets + cut - 1, next);
    QVERIFY(waitFor([&] { return handed(0, 2) && handed(offsets, 2); }, 30000));
    const QStringList expected{cp1252::decode(frame), cp1252::decode(next)};
    for (int i = 0; i < 2 * offsets; ++i)
        QCOMPARE(pairs.frames[static_cast<std::size_t>(i)], expected);
}

void IntakeTest::moveSplitBeforeItsLastDigitLandsOnTheWholeSquare() {
    HostTable t;
    QVERIFY(t.setUp());
    NetTuning longerThanTheTest = t.link.tuning();
    longerThanTheTest.quietGap = std::chrono::minutes{10};
    for (PeerConnection* peer : t.session().findChildren<PeerConnection*>())
        peer->setTuning(longerThanTheTest);
    // The host reads the move without its last digit on its own, then the digit and the
    // next frame, which ends the move.
    const QByteArray move = frameOf({"Move", "Ann", "12"});
    t.ann->sendBytes(move.left(move.size() - 1));
    QVERIFY(waitFor([&] { return readEverything(t.session()); }, 30000));
    t.ann->sendBytes(move.right(1) + frameOf({"Msg", "Ann", "there", "255"}));
    QVERIFY(waitFor([&] { return t.hooks.squares[1] >= 0; }, 30000));
    QCOMPARE(t.hooks.squares[1], 12);
    QVERIFY(t.hooks.errors.isEmpty());
    QVERIFY(waitFor([&] { return t.bob->received(msg({"Move", "Ann", "12"})); }));
    QVERIFY(!t.bob->received(msg({"Move", "Ann", "1"})));
}

void IntakeTest::keepaliveIsSetOnEveryConnection() {
#if defined(Q_OS_LINUX)
    PeerPairs pairs;
    QVERIFY(pairs.open(1, 5));
    PeerConnection& peer = *pairs.receivers[0];
    NetTuning tuning;
    tuning.quietGap = std::chrono::milliseconds{5};
    tuning.keepAlive = {std::chrono::seconds{3}, std::chrono::seconds{2}, 4,
                        std::chrono::milliseconds{9000}};
    peer.setTuning(tuning);
    const auto fd = static_cast<int>(peer.socket()->socketDescriptor());
    const auto get = [fd](int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        ::getsockopt(fd, level, name, &value, &size);
        return value;
    };
    QCOMPARE(get(SOL_SOCKET, SO_KEEPALIVE), 1);
    QCOMPARE(get(IPPROTO_TCP, TCP_KEEPIDLE), 3);
    QCOMPARE(get(IPPROTO_TCP, TCP_KEEPINTVL), 2);
    QCOMPARE(get(IPPROTO_TCP, TCP_KEEPCNT), 4);
    QCOMPARE(get(IPPROTO_TCP, TCP_USER_TIMEOUT), 9000);
    QCOMPARE(get(IPPROTO_TCP, TCP_NODELAY), 1);
    // The game's own timing: a vanished peer is noticed within about a minute.
    const KeepAliveTimes game;
    QVERIFY(game.idle + game.interval * game.probes <= std::chrono::seconds{60});
    QVERIFY(game.userTimeout <= std::chrono::seconds{60});
#else
    QSKIP("keepalive timing is set on Linux only");
#endif
}

void IntakeTest::badFramesInOneWriteOpenOneBox_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("redLineHolds");
    QTest::newRow("receive errors")
        << frameOf({"Move", "Ann", "x"}) << QStringLiteral("Host.Move.square");
    QTest::newRow("unknown keywords")
        << frameOf({"Hello", "Ann"}) << QStringLiteral("not handled here");
}

void IntakeTest::badFramesInOneWriteOpenOneBox() {
    QFETCH(QByteArray, bad);
    QFETCH(QString, redLineHolds);
    HostTable t;
    QVERIFY(t.setUp());
    const int limit = PeerLimits{}.failuresPerMinute;
    // The box stays open until Ann has been dropped; the player then closes it.
    bool goneWhileOpen = false;
    const auto holdBox = [&] { goneWhileOpen = waitFor([&] { return t.annGone(); }, 30000); };
    t.hooks.duringErrorBox = holdBox;
    t.hooks.duringBox = holdBox;
    t.ann->sendBytes(repeated(bad, 20));
    QVERIFY(waitFor([&] { return t.annGone(); }));
    QVERIFY(goneWhileOpen);
    // Ann had the turn: her departure hands it to Bob at once, without a box.
    QVERIFY(waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); }));
    QCOMPARE(t.hooks.errors.size() + t.hooks.boxes.size(), 1);
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
    // One box, then red lines, until one more than the limit have failed.
    QCOMPARE(countRed(t.hooks, redLineHolds), limit);
    QCOMPARE(countRed(t.hooks, QStringLiteral("could not be handled within a minute. The "
                                              "connection is closed.")),
             1);
    QVERIFY(waitFor([&] { return t.bob->received(msg({"Leaving", "Ann"})); }));
    QCOMPARE(t.session().getNextFreeSocket(), 1);
}

void IntakeTest::joiningCopyOpensOneBoxAndDropsAFailingHost() {
    FakeJoiner t;
    QVERIFY(t.setUp());
    t.hooks.holdBoxes = true;
    t.host->sendBytes(repeated(frameOf({"Move", "Hal", "x"}), 20));
    QVERIFY(waitFor(
        [&] { return countRed(t.hooks, QStringLiteral("from the host could not be handled")); },
        30000));
    QCOMPARE(t.hooks.errors.size(), 1);
    QCOMPARE(countRed(t.hooks, QStringLiteral("Client.Move.square")),
             PeerLimits{}.failuresPerMinute);
    QCOMPARE(countRed(t.hooks, QStringLiteral("from the host could not be handled")), 1);
    // The error box is still open: the host-left box follows it, and the program ends when
    // that one is closed.
    QVERIFY(t.hooks.boxes.isEmpty());
    QVERIFY(!t.hooks.ended);
    QVERIFY(t.hooks.closeBox());
    QCOMPARE(t.hooks.boxes, QStringList{NetGameHooks::hostLeftSentence()});
    QVERIFY(!t.hooks.ended);
    QVERIFY(t.hooks.closeBox());
    QVERIFY(t.hooks.ended);
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
}

void IntakeTest::floodOfValidMovesIsDropped() {
    HostTable t;
    QVERIFY(t.setUp());
    t.ann->sendBytes(repeated(frameOf({"Move", "Ann", "7"}), 2000));
    QVERIFY(waitFor([&] { return t.annGone(); }));
    QCOMPARE(countRed(t.hooks, QStringLiteral("Too many messages from Ann on socket 1: more "
                                              "than 200 in one second.")),
             1);
    QVERIFY(waitFor([&] { return t.bob->received(msg({"Leaving", "Ann"})); }));
    QVERIFY(t.bob->countReceived(msg({"Move", "Ann", "7"})) <= PeerLimits{}.framesPerSecond);
    QVERIFY(t.hooks.errors.isEmpty());
    QVERIFY(t.hooks.boxes.isEmpty());
    QVERIFY(waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); }));  // Bob's turn
}

void IntakeTest::joiningCopyDropsAFloodingHost() {
    FakeJoiner t;
    QVERIFY(t.setUp());
    t.host->sendBytes(repeated(frameOf({"Move", "Hal", "7"}), 2000));
    QVERIFY(waitFor([&] { return t.hooks.ended; }));
    QCOMPARE(countRed(t.hooks, QStringLiteral("Too many messages from the host")), 1);
    QCOMPARE(countEffect(t.hooks, QStringLiteral("Move(1,7)")), 0);
}

void IntakeTest::unhandledBytesPastTheBoundDropThePeer() {
    PeerLimits limits;
    limits.unhandledBytes = 16 * 1024;
    HostTable t(std::chrono::microseconds{8}, limits);
    QVERIFY(t.setUp());
    // Nothing holds the handler any more, so what waits is what one read takes at once: Ann's
    // write of many chat lines is read past the bound before the first of them is handled.
    const QString text(500, QLatin1Char('c'));
    t.ann->sendBytes(repeated(frameOf({"Msg", "Ann", text, "255"}), 120));
    QVERIFY(waitFor([&] { return t.annGone(); }, 30000));
    QCOMPARE(countRed(t.hooks, QStringLiteral("bytes from Ann on socket 1 were waiting to be "
                                              "handled. The connection is closed.")),
             1);
    QVERIFY(!t.hooks.hasLine(255, QStringLiteral("Ann: ") + text));
}

void IntakeTest::peerThatNeverReadsIsDropped() {
    PeerLimits limits;
    limits.unsentBytes = 256 * 1024;
    HostTable t(std::chrono::microseconds{8}, limits);
    QVERIFY(t.setUp());
    // Bob stops reading: what the host writes for him piles up.
    t.bob->socket().setReadBufferSize(1);
    QObject::disconnect(&t.bob->socket(), &QTcpSocket::readyRead, nullptr, nullptr);
    const QString line = msg({"Msg", "Hal", QString(60 * 1024, QLatin1Char('h')), "0"});
    for (int i = 0; i < 1000 && t.session().isConnected(2); ++i) t.session().sendToSocket(line, 2);
    QVERIFY(!t.session().isConnected(2));
    QVERIFY(waitFor(
        [&] { return t.hooks.hasLine(StatusColour, QStringLiteral("Bob has left the game!")); }));
    QCOMPARE(countRed(t.hooks, QStringLiteral("bytes for Bob on socket 2 were waiting to be "
                                              "sent. The connection is closed.")),
             1);
    QVERIFY(waitFor([&] { return t.ann->received(msg({"Leaving", "Bob"})); }));
}

void IntakeTest::closedConnectionFreesItsSeatWhileFramesWait() {
    // Every move Ann sends takes the host a while to show.
    HostTable t(NetTuning::DefaultSendPause);
    QVERIFY(t.setUp());
    t.hooks.onHistory = [](const FakeHooks::Line& line) {
        if (line.colour == ReceivedTraceColour && line.text.contains("Move")) QThread::msleep(20);
    };
    constexpr int kMoves = 60;
    QByteArray moves;
    for (int i = 0; i < kMoves; ++i) moves += frameOf({"Move", "Ann", QString::number(i)});
    t.ann->sendBytes(moves + frameOf({"Leaving", "Ann"}));
    t.ann->socket().disconnectFromHost();
    int handledWhenFree = -1;
    QVERIFY(waitFor(
        [&] {
            if (t.session().getNextFreeSocket() != 1) return false;
            handledWhenFree = static_cast<int>(t.hooks.effects.filter("Move(").size());
            return true;
        },
        30000));
    QVERIFY2(handledWhenFree < kMoves, qPrintable(QString::number(handledWhenFree)));
    QVERIFY(t.hooks.hasLine(StatusColour, QStringLiteral("Ann has left the game!")));
    // The seat takes a new connection.
    auto next = RawPeer::connectTo(t.link.listeningPort());
    QVERIFY(waitFor([&] { return next->received(QStringLiteral("Who?")); }));
    QVERIFY(t.session().isConnected(1));
}

void IntakeTest::closedConnectionIsHandledWhileABoxIsOpen() {
    HostTable t;
    QVERIFY(t.setUp());
    t.hooks.holdBoxes = true;
    t.ann->sendBytes(frameOf({"Move", "Ann", "x"}) + frameOf({"Move", "Ann", "3"}));
    QVERIFY(waitFor([&] { return !t.hooks.errors.isEmpty(); }));
    t.ann->socket().disconnectFromHost();
    QVERIFY(waitFor([&] { return t.annGone(); }, 30000));
    QCOMPARE(t.hooks.openBoxes, 1);
    QCOMPARE(t.session().getNextFreeSocket(), 1);
}

void IntakeTest::nothingIsHandledOrSentOnceLeaving() {
    HostTable t(std::chrono::microseconds{305});
    QVERIFY(t.setUp());
    // Ann sends a long run of moves; while the host passes them on to Bob, Hal exits.
    QByteArray moves;
    for (int i = 0; i < 150; ++i) moves += frameOf({"Move", "Ann", QString::number(i % 76)});
    bool exitAsked = false;
    int movesAtExit = -1;
    t.hooks.onHistory = [&](const FakeHooks::Line& l) {
        if (exitAsked || l.colour != SentTraceColour || !l.text.startsWith(QStringLiteral("Move")))
            return;
        exitAsked = true;
        QTimer::singleShot(0, &t.link, [&] {
            movesAtExit = static_cast<int>(t.hooks.effects.filter("Move(").size());
            t.link.sendLeaving();
        });
    };
    t.ann->sendBytes(moves);
    QVERIFY(waitFor([&] { return t.bob->received(msg({"Leaving", "SERVER"})); }));
    QVERIFY(movesAtExit > 0);
    const qsizetype lines = t.hooks.history.size();
    t.link.sendChat(QStringLiteral("too late"));
    t.ann->sendBytes(frameOf({"Msg", "Ann", "anyone?", "255"}) + frameOf({"YourTurn"}));
    // The host has read all that Ann sent, before and after, and Bob all that the host wrote.
    QVERIFY(readAndHandled(t.session()));
    QVERIFY(waitFor([&] {
        for (const QTcpSocket* s : t.session().findChildren<QTcpSocket*>())
            if (s->bytesToWrite() > 0) return false;
        return hasReadAll(t.bob->socket());
    }));
    QCOMPARE(static_cast<int>(t.hooks.effects.filter("Move(").size()), movesAtExit);
    // Bob hears nothing after the host's "Leaving".
    const QStringList bobs = t.bob->allFrames();
    QCOMPARE(bobs.last(), wire::frameText(msg({"Leaving", "SERVER"})));
    QCOMPARE(t.bob->countReceived(msg({"Leaving", "SERVER"})), 1);
    QCOMPARE(t.hooks.history.size(), lines);
}

void IntakeTest::serverLeavingIsHandledWhileAnErrorBoxIsOpen() {
    FakeJoiner t;
    QVERIFY(t.setUp());
    t.hooks.holdBoxes = true;
    t.host->sendBytes(frameOf({"Move", "Hal", "x"}) + frameOf({"Leaving", "SERVER"}));
    // The host's "Leaving" is handled while the error box is open; the host-left box follows
    // that box, and the program ends once the player has closed it.
    QVERIFY(waitFor([&] { return t.hooks.effects.contains(QStringLiteral("ClearPlayerName(0)")); },
                    30000));
    QCOMPARE(t.hooks.errors.size(), 1);
    QVERIFY(t.hooks.boxes.isEmpty());
    QVERIFY(t.hooks.closeBox());
    QCOMPARE(t.hooks.boxes, QStringList{NetGameHooks::hostLeftSentence()});
    QVERIFY(!t.hooks.ended);
    QVERIFY(t.hooks.closeBox());
    QVERIFY(t.hooks.ended);
}

void IntakeTest::joiningCopyHandlesAndSendsNothingOnceLeaving() {
    FakeJoiner t;
    QVERIFY(t.setUp());
    t.link.sendLeaving();
    QVERIFY(waitFor([&] { return t.host->received(msg({"Leaving", "Ann"})); }));
    const qsizetype lines = t.hooks.history.size();
    const qsizetype effects = t.hooks.effects.size();
    t.host->sendBytes(frameOf({"Msg", "Hal", "still there?", "0"}) + frameOf({"Move", "Hal", "4"}) +
                      frameOf({"YourTurn"}));
    t.link.sendChat(QStringLiteral("bye"));
    t.link.sendMove(9);
    // The copy has read all that the host sent, and the host all that the copy wrote.
    QVERIFY(readAndHandled(*t.link.clientSession()));
    QVERIFY(waitFor([&] {
        for (const QTcpSocket* s : t.link.clientSession()->findChildren<QTcpSocket*>())
            if (s->bytesToWrite() > 0) return false;
        return hasReadAll(t.host->socket());
    }));
    QCOMPARE(t.hooks.history.size(), lines);
    QCOMPARE(t.hooks.effects.size(), effects);
    QCOMPARE(t.host->countReceived(msg({"Leaving", "Ann"})), 1);
    QVERIFY(!t.host->receivedKeyword(QStringLiteral("Msg")));
    QVERIFY(!t.host->receivedKeyword(QStringLiteral("Move")));
}

QTEST_GUILESS_MAIN(IntakeTest)
#include "intake_test.moc"
