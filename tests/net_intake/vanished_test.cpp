// A joining player whose link goes down without a word is noticed by the host's keepalive and
// handled as leaving. The player sits in a network namespace of its own, joined to this one by
// a veth pair; its end of the pair is taken down, so every packet to it vanishes. Needs root
// and `ip`; skips where the namespace cannot be set up.
#include <unistd.h>

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netfixture.h"
#include "netlink.h"

namespace {

bool run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A namespace with one end of a veth pair; the other end stays here. Removed on destruction.
struct Namespace {
    QString name, here, there, hereAddress, thereAddress;
    bool ready = false;

    Namespace() {
        const int pid = static_cast<int>(::getpid());
        name = QStringLiteral("gqka%1").arg(pid);
        here = QStringLiteral("gqa%1").arg(pid);
        there = QStringLiteral("gqb%1").arg(pid);
        const QString net =
            QStringLiteral("10.%1.%2.").arg(200 + (pid >> 14)).arg((pid >> 6) & 255);
        const int host = (pid & 63) * 4;
        hereAddress = net + QString::number(host + 1);
        thereAddress = net + QString::number(host + 2);
        ready =
            run({"netns", "add", name}) &&
            run({"link", "add", here, "type", "veth", "peer", "name", there}) &&
            run({"link", "set", there, "netns", name}) &&
            run({"addr", "add", hereAddress + "/30", "dev", here}) &&
            run({"link", "set", here, "up"}) &&
            run({"netns", "exec", name, "ip", "addr", "add", thereAddress + "/30", "dev", there}) &&
            run({"netns", "exec", name, "ip", "link", "set", there, "up"}) &&
            run({"netns", "exec", name, "ip", "link", "set", "lo", "up"});
    }
    ~Namespace() {
        run({"link", "del", here});
        run({"netns", "del", name});
    }
};

}  // namespace

class VanishedTest : public QObject {
    Q_OBJECT
private slots:
    void vanishedPlayerIsHandledAsLeaving();
};

void VanishedTest::vanishedPlayerIsHandledAsLeaving() {
    if (::geteuid() != 0) QSKIP("needs root to make a network namespace");
    Namespace ns;
    if (!ns.ready) QSKIP("no network namespace with a veth pair on this machine");

    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};
    preparePlayer(ctx, lobby, hooks, link, 1, QStringLiteral("Hal"), 2, std::chrono::microseconds{8}, 5);
    // The game waits far longer.
    link.tuning().keepAlive = KeepAliveTimes{std::chrono::seconds{1}, std::chrono::seconds{1}, 2,
                                             std::chrono::milliseconds{2000}};
    QVERIFY(link.host());

    // Kay joins from inside the namespace and then neither reads nor writes.
    const QByteArray iam = messagewriter::encodeFrame(msg({"IAm", "Kay", "3"}));
    QString printable;
    for (const char c : iam)
        printable +=
            QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    const QString script = QStringLiteral(
                               "exec 3<>/dev/tcp/%1/%2 || exit 1; printf '%3' >&3; "
                               "sleep 60")
                               .arg(ns.hereAddress)
                               .arg(link.listeningPort())
                               .arg(printable);
    QProcess kay;
    kay.start(QStringLiteral("ip"), {"netns", "exec", ns.name, "bash", "-c", script});
    const auto stopKay = qScopeGuard([&] {
        kay.kill();
        kay.waitForFinished(2000);
    });
    QVERIFY(waitFor([&] { return link.hostSession()->isRegistered(1); }, 10000));
    QVERIFY(waitFor([&] { return hooks.hasLine(SentTraceColour, msg({"IAm", "Hal", "2"})); }));
    // The host's answers have been acknowledged.
    QVERIFY(waitFor(
        [&] {
            for (const QTcpSocket* socket : link.hostSession()->findChildren<QTcpSocket*>())
                if (!hasAllAcknowledged(*socket)) return false;
            return true;
        },
        30000));

    // Kay's link goes down: nothing reaches Kay and nothing comes back, and no one says so.
    QVERIFY(run({"netns", "exec", ns.name, "ip", "link", "set", ns.there, "down"}));
    QVERIFY(waitFor(
        [&] { return hooks.hasLine(StatusColour, QStringLiteral("Kay has left the game!")); },
        20000));
    QVERIFY(!link.hostSession()->isConnected(1));
    QCOMPARE(link.hostSession()->getNextFreeSocket(), 1);
}

QTEST_GUILESS_MAIN(VanishedTest)
#include "vanished_test.moc"
