// One box at a time for every box the network opens, over loopback: the turn passes on at
// once while a receive error box is open (there is no box between two players' turns), and
// while a box is open, further receive errors and unknown keywords become red lines.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"

namespace {

int countRed(const FakeHooks& hooks, const QString& holding) {
    int n = 0;
    for (const FakeHooks::Line& l : hooks.history)
        n += (l.colour == ErrorColour && l.text.contains(holding)) ? 1 : 0;
    return n;
}

}  // namespace

class BoxesTest : public QObject {
    Q_OBJECT
private slots:
    void turnPassesWhileAnErrorBoxIsOpen_data();
    void turnPassesWhileAnErrorBoxIsOpen();
    void errorsWhileABoxIsOpenAreRedLines_data();
    void errorsWhileABoxIsOpenAreRedLines();
};

void BoxesTest::turnPassesWhileAnErrorBoxIsOpen_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("receive error") << frameOf({"Move", "Ann", "x"});
    QTest::newRow("unknown keyword") << frameOf({"Hello", "Ann"});
}

void BoxesTest::turnPassesWhileAnErrorBoxIsOpen() {
    QFETCH(QByteArray, bad);
    HostTable t;
    QVERIFY(t.setUp());
    // Ann's bad frame opens a box; her end of turn, in the same write, is handled while it
    // is open, and Bob has his turn at once.
    bool bobsTurnWhileOpen = false;
    const auto holdBox = [&] {
        bobsTurnWhileOpen = waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); });
    };
    t.hooks.duringErrorBox = holdBox;
    t.hooks.duringBox = holdBox;
    t.ann->sendBytes(bad + frameOf({"CantMakeWord", "Ann"}));
    QVERIFY(waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); }));
    QVERIFY(bobsTurnWhileOpen);
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
    QCOMPARE(t.hooks.errors.size() + t.hooks.boxes.size(), 1);
    QVERIFY(!t.hooks.boxes.contains(QStringLiteral("2")));
    QCOMPARE(t.hooks.holder, 2);
    QVERIFY(hostSentinel(t.link, {t.bob.get()}));
    QCOMPARE(t.bob->countReceived(QStringLiteral("YourTurn")), 1);
}

void BoxesTest::errorsWhileABoxIsOpenAreRedLines_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("redLineHolds");
    QTest::newRow("receive error")
        << frameOf({"CounterChange", "Bob", "x"}) << QStringLiteral("Host.CounterChange");
    QTest::newRow("unknown keyword")
        << frameOf({"Hello", "Bob"}) << QStringLiteral("not handled here");
}

void BoxesTest::errorsWhileABoxIsOpenAreRedLines() {
    QFETCH(QByteArray, bad);
    QFETCH(QString, redLineHolds);
    HostTable t;
    QVERIFY(t.setUp());
    // While the box for Ann's bad frame is open, Bob sends a bad frame, then a sentinel.
    const auto holdBox = [&] {
        QVERIFY(deliver(t.hooks, *t.bob, bad));
        QVERIFY(deliver(t.hooks, *t.bob, frameOf({"Msg", "Bob", "sentinel", "255"})));
    };
    t.hooks.duringErrorBox = holdBox;
    t.ann->sendBytes(frameOf({"Move", "Ann", "x"}));
    QVERIFY(waitFor([&] { return !t.hooks.errors.isEmpty(); }));
    QVERIFY(waitFor([&] { return t.ann->received(msg({"Msg", "Bob", "sentinel", "255"})); }));
    QCOMPARE(t.hooks.errors.size(), 1);
    QVERIFY(t.hooks.boxes.isEmpty());
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
    QCOMPARE(countRed(t.hooks, redLineHolds), 1);
}

QTEST_GUILESS_MAIN(BoxesTest)
#include "boxes_test.moc"
