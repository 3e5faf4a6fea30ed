// A connection that has not said who it is: it hears none of the host's broadcasts (chat,
// moves, words, the start), and it is closed once the time to say "IAm" after "Who?" is over,
// so the socket is free again for a player coming back.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"

class UnnamedTest : public QObject {
    Q_OBJECT
private slots:
    void unnamedConnectionHearsNoBroadcast();
    void unnamedConnectionIsClosedInTime();
};

void UnnamedTest::unnamedConnectionHearsNoBroadcast() {
    FakeHost t;
    QVERIFY(t.link.host());
    auto ann = t.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto silent = t.connect();  // socket 2: has had "Who?" and says nothing
    QVERIFY(silent);
    ann->send(msg({"Msg", "Ann", "hello", "255"}));
    ann->send(msg({"CounterChange", "Ann", "5"}));
    t.link.sendChat(QStringLiteral("welcome"));
    t.link.sendStartSquare(QStringLiteral("Hal"), 7);
    t.link.sendGameStarted();
    t.link.sendMove(12);
    t.link.sendMadeWord(QStringLiteral("CAT"), 9);
    t.link.sendChat(QStringLiteral("sentinel"));
    QVERIFY(waitFor([&] {
        return ann->received(msg({"Msg", "Hal", "sentinel", QString::number(t.ctx.myChatColour)}));
    }));
    QVERIFY(ann->received(msg({"MadeWord", "Hal", "CAT", "9"})));
    QCOMPARE(silent->allFrames(), QStringList{wire::frameText(QStringLiteral("Who?"))});
    QVERIFY(t.session().isConnected(2));
}

void UnnamedTest::unnamedConnectionIsClosedInTime() {
    FakeHost t;
    PeerLimits limits;
    limits.introduction = std::chrono::milliseconds{300};
    t.link.tuning().limits = limits;
    QVERIFY(t.link.host());
    auto ann = t.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    auto bob = t.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    auto cy = t.join(QStringLiteral("Cy"), QStringLiteral("6"), 3);
    QVERIFY(ann && bob && cy);
    t.link.sendGameStarted();
    QVERIFY(waitFor([&] { return cy->received(QStringLiteral("GameStarted")); }));

    // Bob's connection ends and a connection that never says who it is takes his socket.
    bob->socket().disconnectFromHost();
    QVERIFY(waitFor([&] { return t.session().vacatedName(2) == QLatin1String("Bob"); }));
    auto silent = t.connect();
    QVERIFY(silent);
    QCOMPARE(t.session().getNextFreeSocket(), 4);
    QVERIFY(waitFor([&] { return !silent->connected(); }));
    QVERIFY(t.hooks.hasLine(ErrorColour, QStringLiteral("The connection on socket 2 did not say "
                                                        "who it is within 0.3 seconds and is "
                                                        "closed.")));
    // The players who said who they are stay, though their time is long over too.
    QVERIFY(t.session().isRegistered(1) && t.session().isRegistered(3));
    QCOMPARE(t.session().getNextFreeSocket(), 2);

    // Bob comes back to his seat.
    auto back = t.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(back);
    QVERIFY(waitFor([&] { return back->received(QStringLiteral("GameStarted")); }));
}

QTEST_GUILESS_MAIN(UnnamedTest)
#include "unnamed_test.moc"
