// Two users of one computer play the installed game at once: each game starts its own
// definitions service on its user's own loopback address, owned by that user, and one user's
// end leaves the other's service answering. Run as root by run_users.sh: the installed
// programs' folder comes in $GLYPHQUEST_INSTALLED_PROGRAMS, the users in $GLYPHQUEST_PLAYERS
// ("name=home,name=home").
#include <grp.h>
#include <pwd.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "definitionlookup.h"
#include "fetchnow.h"
#include "setup/hostport.h"

namespace {

constexpr int kStepMs = 30000;  // how long any one step may take

struct Player {
    QString name;
    QString home;
    uid_t uid = 0;
    gid_t gid = 0;
    QString host;  // where this user's service should answer: "127.B.C.D:8466"
    std::unique_ptr<QProcess> game;
};

bool answers(const QString& host) {
    const hostport::Parsed parsed = hostport::parse(host);
    if (!parsed.address || !parsed.address->port) return false;
    QTcpSocket probe;
    probe.connectToHost(parsed.address->host, *parsed.address->port);
    return probe.waitForConnected(1000);
}

// The user id owning the socket that listens at `host` ("a.b.c.d:port"), from the kernel's
// table of TCP sockets; -1 when nothing listens there.
long long listenerOwner(const QString& host) {
    const hostport::Parsed parsed = hostport::parse(host);
    const QHostAddress address(parsed.address->host);
    // /proc/net/tcp writes the address as the 32-bit number in the machine's order (little
    // endian here) and the port in hex.
    const quint32 a = address.toIPv4Address();
    const QString local = QStringLiteral("%1:%2")
                              .arg(qToBigEndian(a), 8, 16, QLatin1Char('0'))
                              .arg(*parsed.address->port, 4, 16, QLatin1Char('0'))
                              .toUpper();
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) return -1;
    table.readLine();  // the heading
    while (!table.atEnd()) {
        const QList<QByteArray> f = table.readLine().simplified().split(' ');
        if (f.size() > 7 && f[1] == local.toLatin1() && f[3] == "0A") return f[7].toLongLong();
    }
    return -1;
}

}  // namespace

class InstalledUsersTest : public QObject {
    Q_OBJECT

private slots:
    void eachUserHasAServiceOfTheirOwn() {
        std::vector<Player> players;
        for (const QString& entry :
             qEnvironmentVariable("GLYPHQUEST_PLAYERS").split(QLatin1Char(','))) {
            Player p;
            p.name = entry.section(QLatin1Char('='), 0, 0);
            p.home = entry.section(QLatin1Char('='), 1);
            const passwd* user = ::getpwnam(p.name.toLocal8Bit().constData());
            QVERIFY2(user != nullptr, qPrintable(p.name));
            p.uid = user->pw_uid;
            p.gid = user->pw_gid;
            p.host = DefinitionLookup::defaultDefinitionHostFor(p.uid);
            QVERIFY2(!answers(p.host), qPrintable(p.host + QStringLiteral(" is taken already")));
            players.push_back(std::move(p));
        }
        QCOMPARE(players.size(), size_t{2});
        QVERIFY(players[0].host != players[1].host);

        // Both games at once, each as its own user with nothing of the caller's environment.
        const QString program =
            qEnvironmentVariable("GLYPHQUEST_INSTALLED_PROGRAMS") + QStringLiteral("/glyphquest");
        for (Player& p : players) {
            p.game = std::make_unique<QProcess>();
            p.game->setWorkingDirectory(p.home);
            p.game->setProcessChannelMode(QProcess::ForwardedChannels);
            p.game->start(
                QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=%1").arg(p.uid), QStringLiteral("--regid=%1").arg(p.gid),
                 QStringLiteral("--clear-groups"), QStringLiteral("env"), QStringLiteral("-i"),
                 QStringLiteral("HOME=") + p.home,
                 QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin"),
                 QStringLiteral("LANG=C.UTF-8"), QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                 program});
            QVERIFY(p.game->waitForStarted(kStepMs));
        }
        for (const Player& p : players) {
            QString reply;
            const bool served = QTest::qWaitFor(
                [&] {
                    reply = fetchNow(p.host, "/browse/CATS", 2000, 32767);
                    return reply.contains(QStringLiteral("feline"));
                },
                kStepMs);
            QVERIFY2(served, qPrintable(p.name + QStringLiteral(" at ") + p.host +
                                        QStringLiteral(": ") + reply.left(200)));
            QCOMPARE(listenerOwner(p.host), static_cast<long long>(p.uid));
        }

        // The first user leaves: their service ends with their game, the other's answers on.
        players[0].game->terminate();
        QVERIFY(players[0].game->waitForFinished(kStepMs));
        QVERIFY2(QTest::qWaitFor([&] { return !answers(players[0].host); }, kStepMs),
                 "the first user's service outlived their game");
        QVERIFY(fetchNow(players[1].host, "/browse/CATS", 4000, 32767).contains("feline"));
        QCOMPARE(listenerOwner(players[1].host), static_cast<long long>(players[1].uid));

        players[1].game->terminate();
        QVERIFY(players[1].game->waitForFinished(kStepMs));
        QVERIFY2(QTest::qWaitFor([&] { return !answers(players[1].host); }, kStepMs),
                 "the second user's service outlived their game");
    }
};

QTEST_GUILESS_MAIN(InstalledUsersTest)
#include "installed_users_test.moc"
