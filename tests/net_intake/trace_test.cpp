// A peer inside every limit cannot flood the history or go on forever: every traced line is
// cut to its first characters (with how many bytes were left out), and frames the host ignores
// for naming another player, or that are far longer than any frame of their kind, count as
// failing, so such a peer is dropped like any other whose frames keep failing.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"
#include "setup/chatline.h"
#include "wire/shortened.h"

namespace {

QByteArray repeated(const QByteArray& frame, int times) {
    QByteArray all;
    for (int i = 0; i < times; ++i) all += frame;
    return all;
}

const QString kLong(60000, QLatin1Char('7'));

bool isTrace(const FakeHooks::Line& l) {
    return l.colour == SentTraceColour || l.colour == ReceivedTraceColour;
}

}  // namespace

class TraceTest : public QObject {
    Q_OBJECT
private slots:
    void everyTracedLineIsCut();
    void ignoredAndOversizedFramesCount_data();
    void ignoredAndOversizedFramesCount();
    void joiningCopyCountsOversizedFramesFromTheHost();
};

void TraceTest::everyTracedLineIsCut() {
    HostTable t;
    QVERIFY(t.setUp());
    const QByteArray chat = frameOf({"Msg", "Ann", kLong, "255"});
    QVERIFY(deliver(t.hooks, *t.ann, chat));            // a long chat line, passed on
    QVERIFY(deliver(t.hooks, *t.bob, frameOf({"Move", "Ann", kLong})));  // ignored
    t.link.sendChat(kLong);                              // the host's own long line
    QVERIFY(waitFor([&] { return t.bob->received(msg({"Msg", "Ann", kLong, "255"})); }));
    QVERIFY(waitFor([&] {
        return t.ann->received(msg({"Msg", "Hal", kLong, QString::number(t.ctx.myChatColour)}));
    }));

    const QString raw = cp1252::decode(chat);
    const QString cut = raw.left(wire::TracedLength) +
                        QStringLiteral("... (%1 bytes left out)").arg(raw.size() - wire::TracedLength);
    QVERIFY(t.hooks.hasLine(ReceivedTraceColour, cut));
    // The chat line shows the player's first 1,000 characters and how many more there were
    // (the others still get the whole line).
    QVERIFY(t.hooks.hasLine(255, QStringLiteral("Ann: ") + kLong.left(chatline::MaxLength) +
                                     QStringLiteral("... (%1 more characters not shown)")
                                         .arg(kLong.size() - chatline::MaxLength)));
    int traces = 0;
    for (const FakeHooks::Line& l : t.hooks.history) {
        if (!isTrace(l)) continue;
        ++traces;
        QVERIFY2(l.text.size() <= wire::TracedLength + 40, qPrintable(l.text.left(300)));
    }
    QVERIFY(traces > 5);
}

void TraceTest::ignoredAndOversizedFramesCount_data() {
    QTest::addColumn<bool>("fromBob");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("move in another's name") << true << frameOf({"Move", "Ann", "7"}) << true;
    QTest::newRow("chat in another's name") << true << frameOf({"Msg", "Ann", "hi", "255"}) << true;
    QTest::newRow("huge move in another's name") << true << frameOf({"Move", "Ann", kLong}) << true;
    QTest::newRow("huge move in its own name") << false << frameOf({"Move", "Ann", kLong}) << true;
    QTest::newRow("huge word") << false << frameOf({"MadeWord", "Ann", kLong, "9"}) << true;
    QTest::newRow("long chat in its own name") << true << frameOf({"Msg", "Bob", kLong, "255"})
                                               << false;
}

void TraceTest::ignoredAndOversizedFramesCount() {
    QFETCH(bool, fromBob);
    QFETCH(QByteArray, frame);
    QFETCH(bool, dropped);
    HostTable t;
    QVERIFY(t.setUp());
    RawPeer& sender = fromBob ? *t.bob : *t.ann;
    const QString name = fromBob ? QStringLiteral("Bob") : QStringLiteral("Ann");
    const int socket = fromBob ? 2 : 1;
    const int limit = PeerLimits{}.failuresPerMinute;
    // One more than the limit, then a chat line of its own.
    sender.sendBytes(repeated(frame, limit + 1));
    sender.send(msg({"Msg", name, "sentinel", "255"}));
    const QString gone = name + QStringLiteral(" has left the game!");
    const QString sentinel = name + QStringLiteral(": sentinel");
    QVERIFY(waitFor([&] {
        return t.hooks.hasLine(StatusColour, gone) || t.hooks.hasLine(255, sentinel);
    }));
    QCOMPARE(t.hooks.hasLine(StatusColour, gone), dropped);
    QCOMPARE(t.session().isRegistered(socket), !dropped);
    if (dropped) {
        const QString line = QStringLiteral("More than %1 messages from %2 on socket %3 could not "
                                            "be handled within a minute. The connection is closed.")
                                 .arg(limit)
                                 .arg(name)
                                 .arg(socket);
        QVERIFY(t.hooks.hasLine(ErrorColour, line));
        QVERIFY(!t.hooks.hasLine(255, sentinel));
    }
    QVERIFY(t.hooks.errors.isEmpty());
}

void TraceTest::joiningCopyCountsOversizedFramesFromTheHost() {
    FakeJoiner t;
    QVERIFY(t.setUp());
    t.host->sendBytes(repeated(frameOf({"Move", "Hal", kLong}), PeerLimits{}.failuresPerMinute + 1));
    QVERIFY(waitFor([&] { return t.hooks.ended; }));
    int red = 0;
    for (const FakeHooks::Line& l : t.hooks.history)
        red += l.colour == ErrorColour && l.text.startsWith(QStringLiteral("Ignored a Move of "));
    QCOMPARE(red, PeerLimits{}.failuresPerMinute + 1);  // the last one drops the host
    QVERIFY(t.hooks.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TraceTest)
#include "trace_test.moc"
