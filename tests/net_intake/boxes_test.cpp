// One box at a time for every box the network opens, over loopback: the host's turn-number
// box waits for an open receive error box and the turn is handed over after it; while the
// turn-number box is open, receive errors and unknown keywords become red lines.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"

namespace {

QByteArray frameOf(const QStringList& pieces) { return MessageWriter::encodeFrame(msg(pieces)); }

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
    void turnNumberBoxWaitsForAnOpenErrorBox_data();
    void turnNumberBoxWaitsForAnOpenErrorBox();
    void errorsWhileTheTurnNumberBoxIsOpenAreRedLines_data();
    void errorsWhileTheTurnNumberBoxIsOpenAreRedLines();
};

void BoxesTest::turnNumberBoxWaitsForAnOpenErrorBox_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("receive error") << frameOf({"Move", "Ann", "x"});
    QTest::newRow("unknown keyword") << frameOf({"Hello", "Ann"});
}

void BoxesTest::turnNumberBoxWaitsForAnOpenErrorBox() {
    QFETCH(QByteArray, bad);
    HostTable t;
    QVERIFY(t.setUp());
    // Ann's bad frame opens a box; her end of turn, in the same write, is handled while it
    // is open.
    bool bobsTurnWhileOpen = true;
    const auto holdBox = [&] {
        QVERIFY(waitFor([&] { return t.session().CurrentTurnSlot() == 2; }));
        // A sentinel behind the end of turn: once it is handled, the hand-over has run.
        QVERIFY(deliver(t.hooks, *t.ann, frameOf({"Msg", "Ann", "sentinel", "255"})));
        QVERIFY(waitFor([&] { return t.bob->received(msg({"Msg", "Ann", "sentinel", "255"})); }));
        bobsTurnWhileOpen = t.bob->received(QStringLiteral("YourTurn"));
    };
    t.hooks.duringErrorBox = holdBox;
    t.hooks.duringBox = [&] {
        if (t.hooks.boxes.size() == 1 && t.hooks.boxes.front() != QLatin1String("2")) holdBox();
    };
    t.ann->sendBytes(bad + frameOf({"CantMakeWord", "Ann"}));
    QVERIFY(waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); }));
    QVERIFY(!bobsTurnWhileOpen);
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
    QCOMPARE(t.hooks.errors.size() + t.hooks.boxes.size(), 2);
    QCOMPARE(t.hooks.boxes.back(), QStringLiteral("2"));
    QCOMPARE(t.bob->countReceived(QStringLiteral("YourTurn")), 1);
}

void BoxesTest::errorsWhileTheTurnNumberBoxIsOpenAreRedLines_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("redLineHolds");
    QTest::newRow("receive error")
        << frameOf({"CounterChange", "Bob", "x"}) << QStringLiteral("Host.CounterChange");
    QTest::newRow("unknown keyword")
        << frameOf({"Hello", "Bob"}) << QStringLiteral("not handled here");
}

void BoxesTest::errorsWhileTheTurnNumberBoxIsOpenAreRedLines() {
    QFETCH(QByteArray, bad);
    QFETCH(QString, redLineHolds);
    HostTable t;
    QVERIFY(t.setUp());
    // While the turn-number box for Bob is open, Bob sends a bad frame, then a sentinel.
    t.hooks.duringBox = [&] {
        QVERIFY(deliver(t.hooks, *t.bob, bad));
        QVERIFY(deliver(t.hooks, *t.bob, frameOf({"Msg", "Bob", "sentinel", "255"})));
    };
    t.ann->send(msg({"CantMakeWord", "Ann"}));
    QVERIFY(waitFor([&] { return t.bob->received(QStringLiteral("YourTurn")); }));
    QCOMPARE(t.hooks.boxes, QStringList{QStringLiteral("2")});
    QVERIFY(t.hooks.errors.isEmpty());
    QCOMPARE(t.hooks.mostOpenBoxes, 1);
    QCOMPARE(countRed(t.hooks, redLineHolds), 1);
}

QTEST_GUILESS_MAIN(BoxesTest)
#include "boxes_test.moc"
