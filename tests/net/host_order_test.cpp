// What the host sends while its pauses let other events run: every player gets nested
// broadcasts in one order, and every player hears of every other player exactly once.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "netfixture.h"
#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netlink.h"

namespace {

// The fake host, with the traces it has sent.
struct Host : FakeHost {
    using FakeHost::FakeHost;
    QStringList sentTraces(const QString& keyword) const {
        QStringList lines;
        for (const FakeHooks::Line& l : hooks.history)
            if (l.colour == SentTraceColour &&
                wire::ReceivedMessage(wire::frameText(l.text)).keyword() == keyword)
                lines.append(l.text);
        return lines;
    }
};

// The frames with `keyword` a peer has received, in order.
QStringList framesWith(const RawPeer& peer, const QString& keyword) {
    QStringList frames;
    for (const QString& f : peer.allFrames())
        if (wire::ReceivedMessage(f).keyword() == keyword) frames.append(f);
    return frames;
}

}  // namespace

class HostOrderTest : public QObject {
    Q_OBJECT
private slots:
    void nestedBroadcastsReachEveryoneInOneOrder();
    void broadcastPausesOncePerPlayer();
    void everyPlayerIsAnnouncedOnce_data();
    void everyPlayerIsAnnouncedOnce();
    void aFreedSocketsNewPlayerIsAnnouncedAgain();
};

void HostOrderTest::nestedBroadcastsReachEveryoneInOneOrder() {
    Host h(std::chrono::microseconds{76});
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(bob);
    const QString three = msg({"CounterChange", "Hal", "3"});
    const QString four = msg({"CounterChange", "Hal", "4"});

    // The second colour change is made while the first one's pause lets events run.
    QTimer::singleShot(0, &h.link, [&] { h.link.sendCounterChange(QStringLiteral("Hal"), 4); });
    h.link.sendCounterChange(QStringLiteral("Hal"), 3);
    QVERIFY(waitFor([&] { return ann->received(four) && bob->received(four); }));
    QVERIFY(hostSentinel(h.link, {ann.get(), bob.get()}));  // nothing more is on its way

    const QStringList inOrder{wire::frameText(three), wire::frameText(four)};
    QCOMPARE(framesWith(*ann, QStringLiteral("CounterChange")), inOrder);
    QCOMPARE(framesWith(*bob, QStringLiteral("CounterChange")), inOrder);
    QCOMPARE(h.sentTraces(QStringLiteral("CounterChange")),
             (QStringList{three, three, four, four}));
}

void HostOrderTest::broadcastPausesOncePerPlayer() {
    constexpr std::chrono::milliseconds kPause{12};
    Host h(kPause);
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(bob);
    QVERIFY(hostSentinel(h.link, {ann.get(), bob.get()}));
    // Nothing else is on its way and no pause runs.
    QVERIFY(waitFor([&] { return !h.session().isSending(1) && !h.session().isSending(2); }));

    // Two broadcasts return at once, nothing handled inside them; each player hears the
    // first at once and the second one pause later.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    const qsizetype lines = h.hooks.history.size();
    const QString first = msg({"Msg", "Hal", "first", "0"});
    const QString second = msg({"Msg", "Hal", "second", "0"});
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    h.session().broadcast(first, -1);
    h.session().broadcast(second, -1);
    ticker.stop();
    QCOMPARE(ticks, 0);
    QCOMPARE(h.hooks.history.size(), lines + 4);  // one trace per message and player
    // With the event loop held, each player can read the first and nothing more.
    for (RawPeer* p : {ann.get(), bob.get()}) {
        while (!p->received(first) && p->socket().waitForReadyRead(5000)) {
        }
        QVERIFY(p->received(first));
        QVERIFY(!p->received(second));
    }
    QVERIFY(waitFor([&] { return ann->received(second) && bob->received(second); }));
    // The second frame left no sooner than one pause after the first.
    QVERIFY2(clock.nsecsElapsed() >= std::chrono::nanoseconds(kPause).count() - 2'000'000,
             qPrintable(QString::number(clock.nsecsElapsed())));
}

void HostOrderTest::everyPlayerIsAnnouncedOnce_data() {
    QTest::addColumn<bool>("nested");
    // Xena is connected but has not said who she is when Yuri registers; her "IAm" comes
    // either after Yuri's registration or in the middle of it.
    QTest::newRow("IAm after the other's registration") << false;
    QTest::newRow("IAm during the other's registration") << true;
}

void HostOrderTest::everyPlayerIsAnnouncedOnce() {
    QFETCH(bool, nested);
    Host h(std::chrono::microseconds{305});
    QVERIFY(h.link.host());
    auto xena = h.connect();
    QVERIFY(xena);
    auto yuri = h.connect();
    QVERIFY(yuri);
    const QString xenaIAm = msg({"IAm", "Xena", "3"});
    if (nested) {
        h.hooks.onHistory = [&](const FakeHooks::Line& line) {
            if (line.text == QLatin1String("Yuri has just connected to your game on socket 2!"))
                xena->send(xenaIAm);
        };
    }
    yuri->send(msg({"IAm", "Yuri", "4"}));
    QVERIFY(waitFor([&] { return yuri->received(msg({"IAm", "Hal", "2"})); }));
    if (!nested) xena->send(xenaIAm);
    QVERIFY(waitFor([&] {
        return yuri->received(msg({"NewPlayer", "Xena", "3"})) &&
               xena->received(msg({"NewPlayer", "Yuri", "4"}));
    }));
    QVERIFY(hostSentinel(h.link, {yuri.get(), xena.get()}));  // nothing more is on its way

    QCOMPARE(framesWith(*yuri, QStringLiteral("NewPlayer")),
             QStringList{wire::frameText(msg({"NewPlayer", "Xena", "3"}))});
    // Xena hears of Yuri only after the host's own "IAm", which fills her lobby's slot 1.
    QStringList xenaFrames = xena->allFrames();
    xenaFrames.removeIf(isSentinel);
    QCOMPARE(xenaFrames, (QStringList{wire::frameText(QStringLiteral("Who?")),
                                             wire::frameText(msg({"IAm", "Hal", "2"})),
                                             wire::frameText(msg({"NewPlayer", "Yuri", "4"}))}));
}

void HostOrderTest::aFreedSocketsNewPlayerIsAnnouncedAgain() {
    Host h(std::chrono::microseconds{30});
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(bob);
    QVERIFY(waitFor([&] { return ann->received(msg({"NewPlayer", "Bob", "4"})); }));
    ann->send(msg({"Leaving", "Ann"}));
    QVERIFY(waitFor([&] { return !h.session().isConnected(1); }));

    auto dee = h.join(QStringLiteral("Dee"), QStringLiteral("6"), 1);
    QVERIFY(dee);
    QVERIFY(waitFor([&] {
        return bob->received(msg({"NewPlayer", "Dee", "6"})) &&
               dee->received(msg({"NewPlayer", "Bob", "4"}));
    }));
    QVERIFY(hostSentinel(h.link, {bob.get(), dee.get()}));  // nothing more is on its way
    QCOMPARE(bob->countReceived(msg({"NewPlayer", "Dee", "6"})), 1);
    QCOMPARE(dee->countReceived(msg({"NewPlayer", "Bob", "4"})), 1);
}

QTEST_GUILESS_MAIN(HostOrderTest)
#include "host_order_test.moc"
