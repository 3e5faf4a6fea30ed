// Hosting and joining over loopback: the fallback port, the typed port, the setting, and the
// message for every failure.
#include <unistd.h>

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "clientsession.h"
#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"
#include "netlink.h"
#include "netsettings.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"

namespace {

// A port nobody listens on right now.
quint16 freePort() {
    // Port 0 lets the system choose. The probe closes on return, which leaves the port free for
    // the caller to listen on or to find refused. The result is 0 if even the probe cannot listen.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// One copy's network side with fake windows, files in its own folder.
struct Copy {
    // The context gets its folder, role and name before the link is built on it, and hooks and
    // lobby are set before a test can host or join. In these tests role 1 hosts and role 2 joins.
    explicit Copy(qint16 role, const QString& name) {
        dir = std::make_unique<QTemporaryDir>();
        ctx.programDir = dir->path();
        ctx.networkRole = static_cast<NetworkRole>(role);
        ctx.myPlayerName = name;
        lobby.setName(0, name);
        hooks.lobby = &lobby;
        link = std::make_unique<NetLink>(ctx);
        link->setHooks(&hooks);
        link->setLobby(&lobby);
        // Both waits are cut to almost nothing, since over loopback there is no slow line to
        // spare.
        link->tuning().sendPause = std::chrono::microseconds{2};
        link->tuning().quietGap = std::chrono::milliseconds{5};
    }
    // Call this before host() or join(). The link already exists by then, so these tests also rely
    // on the port being read when hosting or joining starts, not when the link is built.
    void writeSettings(const QByteArray& text) {
        QFile f(ctx.settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // There may be no client session at all, for instance before join(), and that counts as not
    // welcomed.
    bool welcomed() const { return link->clientSession() && link->clientSession()->isWelcomed(); }

    std::unique_ptr<QTemporaryDir> dir;
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    // Declared last and so destroyed first, while the context, lobby and hooks it was given still
    // exist. The temporary folder, declared first, goes last.
    std::unique_ptr<NetLink> link;
};

}  // namespace

class NetworkPathsTest : public QObject {
    Q_OBJECT
private slots:
    void hostNotAllowedOnTheFirstPortListensOnTheFallbackAndSaysWhere() {
        Copy hal(1, "Hal");
        const netsettings::DefaultPorts ports{freePort(), freePort()};
        QList<quint16> asked;
        hal.link->setDefaultPorts(ports);
        // Stands in for the system's refusal: the first port is reported as not allowed without
        // opening a socket, and any other port goes to the real listenOn(). The test therefore
        // needs no privileged port and runs the same as root.
        hal.link->setListenStep([&](quint16 port) {
            asked << port;
            if (port == ports.first)
                return netsettings::ListenResult{netsettings::ListenFailure::NotAllowed,
                                                 "Permission denied"};
            return hal.link->listenOn(port);
        });
        QVERIFY(hal.link->host());
        // Each port is asked once, the preferred one first.
        QCOMPARE(asked, (QList<quint16>{ports.first, ports.fallback}));
        QCOMPARE(hal.link->listeningPort(), ports.fallback);
        // Falling back is a success, so the player gets the hosting note and no message box.
        QVERIFY(hal.hooks.boxes.isEmpty());
        const QString note = hal.link->hostingNote();
        QVERIFY2(note.startsWith("Hosting on port " + QString::number(ports.fallback)),
                 qPrintable(note));
        QVERIFY2(note.contains(netsettings::localAddress() + ":" + QString::number(ports.fallback)),
                 qPrintable(note));

        // A joining player given no port finds the first one refused and gets in on the second.
        Copy ann(2, "Ann");
        // Nobody listens on ports.first, because the replaced step never opened it, so Ann's first
        // attempt meets a real refusal.
        ann.link->setDefaultPorts(ports);
        ann.link->join("127.0.0.1");
        QVERIFY(waitFor([&] { return ann.welcomed(); }));
        QVERIFY(ann.hooks.boxes.isEmpty());
        // The host's status line arrives separately from Ann's welcome, so it needs a wait of its
        // own.
        QVERIFY(waitFor([&] {
            return hal.hooks.hasLine(StatusColour,
                                     "Ann has just connected to your game on socket 1!");
        }));
    }

    void anOrdinaryUserBelow1024FallsBackForReal() {
        // Only root may listen below 1024; ctest runs this case again as user "nobody".
        if (geteuid() == 0) QSKIP("root may listen anywhere: see net_paths_unprivileged");
        Copy hal(1, "Hal");
        const quint16 fallback = freePort();
        // Port 1 lies below 1024, so the real listenOn() is refused by the system here; no listen
        // step is replaced.
        hal.link->setDefaultPorts({1, fallback});
        QVERIFY(hal.link->host());
        QCOMPARE(hal.link->listeningPort(), fallback);
        QVERIFY(hal.link->hostingNote().startsWith("Hosting on port " + QString::number(fallback)));
        QVERIFY(hal.hooks.boxes.isEmpty());

        Copy bob(1, "Bob");  // a port set by hand is never swapped for another
        bob.link->setPortOverride(1);
        QVERIFY(!bob.link->host());
        // value(0) yields an empty string when there is no box, so the check fails with a message
        // instead of reading past the list. The space after the 1 keeps a port such as 10 from
        // matching.
        QVERIFY2(bob.hooks.boxes.value(0).contains("not allowed to listen on TCP port 1 "),
                 qPrintable(bob.hooks.boxes.value(0)));
    }

    void aSettingsPortWinsOnBothSides() {
        const quint16 port = freePort();
        const QByteArray settings = "[Network]\r\nPort=" + QByteArray::number(port) + "\r\n";
        Copy hal(1, "Hal");
        hal.writeSettings(settings);
        QList<quint16> asked;
        // This step only records the port and then listens for real, so the list shows what was
        // tried.
        hal.link->setListenStep([&](quint16 p) {
            asked << p;
            return hal.link->listenOn(p);
        });
        QVERIFY(hal.link->host());
        // A single entry proves that neither default port was asked before or after the one from
        // the settings.
        QCOMPARE(asked, QList<quint16>{port});

        Copy ann(2, "Ann");
        ann.writeSettings(settings);
        ann.link->setDefaultPorts({freePort(), freePort()});  // never tried
        ann.link->join("localhost");
        QVERIFY(waitFor([&] { return ann.welcomed(); }));
    }

    void aTypedPortWinsAndIPv6InBracketsJoins() {
        Copy hal(1, "Hal");
        // Port 0 makes the system pick a free port, so the real number has to be read back from
        // the link before anyone can join.
        hal.link->setPortOverride(0);
        QVERIFY(hal.link->host());
        const QString port = QString::number(hal.link->listeningPort());
        // One host has to take both an IPv4 and an IPv6 caller. The brackets keep the colons of
        // ::1 apart from the colon before the port.
        for (const QString& typed : {"127.0.0.1:" + port, "[::1]:" + port}) {
            Copy ann(2, "Ann");
            // The settings name a port where nobody listens, so a welcome shows that the typed
            // port was used instead.
            ann.writeSettings("[Network]\r\nPort=" + QByteArray::number(freePort()) + "\r\n");
            ann.link->join(typed);
            QVERIFY2(waitFor([&] { return ann.welcomed(); }), qPrintable(typed));
            QVERIFY(ann.hooks.boxes.isEmpty());
        }
    }

    void refusedOnEveryPortNamesAddressAndPorts() {
        Copy ann(2, "Ann");
        const netsettings::DefaultPorts ports{freePort(), freePort()};
        ann.link->setDefaultPorts(ports);
        ann.link->join("127.0.0.1");
        QVERIFY(waitFor([&] { return !ann.hooks.boxes.isEmpty(); }));
        const QString box = ann.hooks.boxes.first();
        QVERIFY2(
            box.contains("\"127.0.0.1\" refused the connection on ports " +
                         QString::number(ports.first) + " and " + QString::number(ports.fallback)),
            qPrintable(box));
        // Two ports refused still make one box: the first refusal only leads to the second
        // attempt.
        QCOMPARE(ann.hooks.boxes.size(), 1);
        QVERIFY(!ann.welcomed());
    }

    void anAddressThatIsNotFoundIsNamed() {
        // A label longer than 63 letters names no host; it is refused without asking DNS.
        const QString host = QString(64, QLatin1Char('x')) + QStringLiteral(".test");
        Copy ann(2, "Ann");
        ann.link->join(host + ":10101");
        QVERIFY(waitFor([&] { return !ann.hooks.boxes.isEmpty(); }));
        const QString box = ann.hooks.boxes.first();
        QVERIFY2(box.contains("\"" + host + "\" was not found (port 10101)"), qPrintable(box));
    }

    // Each row pairs what the player types with the part of the message that explains it. Zero and
    // 99999 are numbers outside the range, while "abc" is no number at all, and the two get
    // different words.
    void badPortsGiveOneClearBoxAndNoConnection_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("no port") << "host:"
                                 << "no port follows the colon";
        QTest::newRow("zero") << "host:0"
                              << "\"0\" is not from 1 to 65535";
        QTest::newRow("too big") << "host:99999"
                                 << "\"99999\" is not from 1 to 65535";
        QTest::newRow("letters") << "host:abc"
                                 << "\"abc\" is not a number";
    }
    void badPortsGiveOneClearBoxAndNoConnection() {
        QFETCH(QString, typed);
        QFETCH(QString, says);
        Copy ann(2, "Ann");
        ann.link->join(typed);
        // There is no wait here: the port is checked inside join(), so the box must be there when
        // it returns.
        QCOMPARE(ann.hooks.boxes.size(), 1);
        QVERIFY2(ann.hooks.boxes[0].contains(typed) && ann.hooks.boxes[0].contains(says),
                 qPrintable(ann.hooks.boxes[0]));
        // Either no session was made or it stays unconnected; both are accepted.
        QVERIFY(!ann.link->clientSession() || !ann.link->clientSession()->isConnected());
        ann.link->sendChat("still here");  // nothing is sent, nothing breaks
    }

    void joiningAgainWhileDiallingStartsOver() {
        Copy hal(1, "Hal");
        hal.link->setPortOverride(0);
        QVERIFY(hal.link->host());
        Copy ann(2, "Ann");
        // Nothing waits between the two joins, so the second one has to replace an attempt whose
        // refusal has not been handled yet.
        ann.link->join("127.0.0.1:" + QString::number(freePort()));
        ann.link->join("127.0.0.1:" + QString::number(hal.link->listeningPort()));
        QVERIFY(waitFor([&] { return ann.welcomed(); }));
        // Being welcomed is Ann's view; the host must also have her registered on socket 1 before
        // its chat line can be relied on to reach her.
        QVERIFY(waitFor([&] { return hal.link->hostSession()->isRegistered(1); }));
        // The first attempt's refusal came long before the host's chat line.
        QVERIFY(hostSentinel(*hal.link, QStringLiteral("Hal"), {&ann.hooks}));
        QVERIFY(ann.hooks.boxes.isEmpty());  // the first attempt was dropped, not reported
    }
};

// The windows are fakes, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(NetworkPathsTest)
#include "network_paths_test.moc"
