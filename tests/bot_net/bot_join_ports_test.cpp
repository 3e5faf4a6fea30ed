// A computer player started without a port finds the host the way Click to join does: the
// first default port, then the fallback a host run by an ordinary user listens on.
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "botseat.h"
#include "closedport.h"
#include "loopback.h"
#include "netlink.h"

class BotJoinPortsTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAPortTheFallbackPortIsTriedToo() {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(DICTIONARY_PATH),
                            dir.filePath(QStringLiteral("dictionary.dic"))));
        closedport::ClosedPort first;
        QTcpServer fallback;
        QVERIFY(fallback.listen(QHostAddress::LocalHost, 0));
        BotOptions o;
        o.address = QStringLiteral("127.0.0.1");
        o.name = QStringLiteral("Robo");
        o.colour = 4;
        o.seed = 3;
        o.paceMs = 0;
        BotSeat bot(dir.path(), o);
        bot.session().net().setDefaultPorts({first.port(), fallback.serverPort()});
        bot.session().net().setPausePasses(20);
        bot.session().net().setSettleInterval(5);
        QString error;
        QVERIFY2(bot.start(&error), qPrintable(error));
        QVERIFY(waitFor([&] { return fallback.hasPendingConnections(); }, 10000));
        RawPeer host(fallback.nextPendingConnection());
        host.send(msg({"Who?"}));
        QVERIFY(waitFor([&] { return host.received(msg({"IAm", "Robo", "4"})); }, 10000));
    }
};

QTEST_GUILESS_MAIN(BotJoinPortsTest)
#include "bot_join_ports_test.moc"
