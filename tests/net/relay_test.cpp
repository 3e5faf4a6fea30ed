// A player who sends faster than the host's pause lets it pass his lines on, over loopback:
// the others' connections are not dropped for what the pause held back, every line reaches
// them whole and in order, and another player's line is not queued behind his backlog.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"

namespace {

int linesFrom(const RawPeer& peer, const QString& name) {
    int n = 0;
    for (const QString& f : peer.allFrames()) {
        const wire::ReceivedMessage m(f);
        n += m.keyword() == QLatin1String("Msg") && m.field(1) == name ? 1 : 0;
    }
    return n;
}

// The number of Bob's lines before the first frame of `text` in what `peer` received, or -1.
int bobsLinesBefore(const RawPeer& peer, const QString& text) {
    int bobs = 0;
    for (const QString& f : peer.allFrames()) {
        if (f == wire::frameText(text)) return bobs;
        const wire::ReceivedMessage m(f);
        bobs += m.keyword() == QLatin1String("Msg") && m.field(1) == QLatin1String("Bob") ? 1 : 0;
    }
    return -1;
}

}  // namespace

class RelayTest : public QObject {
    Q_OBJECT
private slots:
    void aFastSenderWaitsInHisOwnConnection();
};

// Bob writes 30 chat lines of 10,000 characters at once: more than the host may hold unsent
// for Cy if it queued them all behind the pause. Cy stays, has all of them whole and in
// order, and Ann's line, written while Bob's go out, passes only a few of them.
void RelayTest::aFastSenderWaitsInHisOwnConnection() {
    FakeHost h(std::chrono::milliseconds{20});
    h.link.tuning().limits.unsentBytes = 100 * 1024;
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    auto cy = h.join(QStringLiteral("Cy"), QStringLiteral("6"), 3);
    QVERIFY(ann && bob && cy);
    constexpr int kLines = 30;
    QByteArray burst;
    QStringList sent;
    for (int i = 0; i < kLines; ++i) {
        sent << msg({"Msg", "Bob", QString::number(i) + QString(10000, QLatin1Char('w')), "255"});
        burst += messagewriter::encodeFrame(sent.back());
    }
    bob->sendBytes(burst);
    QVERIFY(waitFor([&] { return linesFrom(*cy, QStringLiteral("Bob")) > 0 || !cy->connected(); }));
    QVERIFY2(cy->connected(), "Cy was dropped for what waited behind the pause");
    const int before = linesFrom(*cy, QStringLiteral("Bob"));
    const QString hello = msg({"Msg", "Ann", "hello", "255"});
    ann->send(hello);
    const QString sentinel = msg({"Msg", "Ann", "after", "255"});
    QVERIFY(waitFor([&] { return cy->received(hello) || !cy->connected(); }, 60000));
    ann->send(sentinel);
    QVERIFY(waitFor([&] { return cy->received(sentinel) || !cy->connected(); }, 60000));
    QVERIFY2(cy->connected() && h.session().isRegistered(3),
             "Cy was dropped for what waited behind the pause");
    const int passed = bobsLinesBefore(*cy, hello) - before;
    QVERIFY2(passed <= 4, qPrintable(QStringLiteral("%1 of Bob's lines went first").arg(passed)));
    QVERIFY(waitFor([&] { return linesFrom(*cy, QStringLiteral("Bob")) == kLines; }, 60000));
    QStringList bobs;
    for (const QString& f : cy->allFrames()) {
        const wire::ReceivedMessage m(f);
        if (m.keyword() == QLatin1String("Msg") && m.field(1) == QLatin1String("Bob")) bobs << f;
    }
    for (int i = 0; i < kLines; ++i) QCOMPARE(bobs[i], wire::frameText(sent[i]));
    QVERIFY(h.session().isRegistered(1) && h.session().isRegistered(2));
}

QTEST_MAIN(RelayTest)
#include "relay_test.moc"
