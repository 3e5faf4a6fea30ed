// A computer player started without a port finds the host the way Click to join does: the
// first default port, then the fallback a host run by an ordinary user listens on.
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "botfixture.h"
#include "closedport.h"
#include "loopback.h"

class BotJoinPortsTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAPortTheFallbackPortIsTriedToo() {
        QTemporaryDir dir;
        QVERIFY(botfixture::copyWordList(dir));
        closedport::ClosedPort first;
        QTcpServer fallback;
        QVERIFY(fallback.listen(QHostAddress::LocalHost, 0));
        BotSeat bot(dir.path(), botfixture::robo(std::nullopt, 3));
        bot.session().net().setDefaultPorts({first.port(), fallback.serverPort()});
        botfixture::fastNetwork(bot, 5);
        QString error;
        QVERIFY2(bot.start(&error), qPrintable(error));
        QVERIFY(waitFor([&] { return fallback.hasPendingConnections(); }, 10000));
        RawPeer host(fallback.nextPendingConnection());
        QVERIFY(botfixture::askWho(host));
    }
};

QTEST_GUILESS_MAIN(BotJoinPortsTest)
#include "bot_join_ports_test.moc"
