// A connection is read on while a receive error box is open, over loopback: the box does not
// hold the handler that opened it, and whatever the peer writes while it is open is handled,
// on the host and on a joining copy, whether the box opened inside the socket's read handler
// (the bad frame shared a write with the next one) or from the quiet-gap timer (the bad frame
// came alone), and however much arrived meanwhile.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"
#include "setup/chatline.h"

namespace {

// About `bytes` of chat from `name`, in lines of about 1 KB each numbered from 0; the texts of
// the lines go to `lines`.
QByteArray chatLines(const QString& name, qsizetype bytes, QStringList& lines) {
    QByteArray all;
    for (int i = 0; all.size() < bytes; ++i) {
        const QString text = QStringLiteral("line %1 ").arg(i) + QString(1000, QLatin1Char('c'));
        lines.append(name + QStringLiteral(": ") + chatline::shownText(text));  // as shown
        all += frameOf({"Msg", name, text, "255"});
    }
    return all;
}

bool hasAll(const FakeHooks& hooks, const QStringList& lines) {
    for (const QString& l : lines)
        if (!hooks.hasLine(255, l)) return false;
    return true;
}

}  // namespace

class ReadOnTest : public QObject {
    Q_OBJECT
private slots:
    void everythingWrittenDuringABoxIsHandled_data();
    void everythingWrittenDuringABoxIsHandled();
};

void ReadOnTest::everythingWrittenDuringABoxIsHandled_data() {
    QTest::addColumn<bool>("atHost");
    QTest::addColumn<bool>("fromReadHandler");
    QTest::addColumn<int>("bytes");
    for (const bool atHost : {true, false})
        for (const bool fromReadHandler : {true, false})
            for (const int bytes : {2 * 1024, 100 * 1024})
                QTest::newRow(qPrintable(QStringLiteral("%1, box from the %2, %3 KB")
                                             .arg(atHost ? "host" : "joining copy",
                                                  fromReadHandler ? "read handler" : "quiet gap")
                                             .arg(bytes / 1024)))
                    << atHost << fromReadHandler << bytes;
}

void ReadOnTest::everythingWrittenDuringABoxIsHandled() {
    QFETCH(bool, atHost);
    QFETCH(bool, fromReadHandler);
    QFETCH(int, bytes);
    HostTable host;
    FakeJoiner joiner;
    FakeHooks& hooks = atHost ? host.hooks : joiner.hooks;
    QVERIFY(atHost ? host.setUp() : joiner.setUp());
    RawPeer& peer = atHost ? *host.ann : *joiner.host;
    const QString name = atHost ? QStringLiteral("Ann") : QStringLiteral("Hal");

    QStringList lines;
    QByteArray first = frameOf({"Move", name, "bad"});
    if (fromReadHandler) {
        const QString next = QStringLiteral("the line behind the bad one");
        lines.append(name + QStringLiteral(": ") + next);
        first += frameOf({"Msg", name, next, "255"});
    }
    const QStringList before = lines;
    const QByteArray during = chatLines(name, bytes, lines);
    // The box stays open until the player closes it; the handler that opened it has returned.
    hooks.holdBoxes = true;
    peer.sendBytes(first);
    QVERIFY(waitFor([&] { return !hooks.errors.isEmpty(); }, 30000));
    // What was in the first write is handled while the box is open; then the peer writes more,
    // and that is handled too before the box is closed.
    QVERIFY(waitFor([&] { return hasAll(hooks, before); }, 30000));
    peer.sendBytes(during);
    QVERIFY2(waitFor([&] { return hasAll(hooks, lines); }, 60000),
             "what arrived while the box was open was not handled");
    QCOMPARE(hooks.openBoxes, 1);
    QVERIFY(hooks.closeBox());

    // After the box: a later line is handled too, and the connection stays open.
    const QString after = QStringLiteral("after the box");
    lines.append(name + QStringLiteral(": ") + after);
    peer.send(msg({"Msg", name, after, "255"}));
    QVERIFY(waitFor([&] { return hasAll(hooks, lines); }, 30000));
    QCOMPARE(hooks.errors.size(), 1);
    if (atHost) {
        QVERIFY(host.session().isRegistered(1));
        QVERIFY(waitFor([&] { return host.bob->received(msg({"Msg", name, after, "255"})); },
                        30000));
    } else {
        QVERIFY(!hooks.ended);
    }
}

QTEST_GUILESS_MAIN(ReadOnTest)
#include "readon_test.moc"
