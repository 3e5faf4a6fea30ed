// A computer player handed the turn before the game has started: it plays nothing then, and
// plays that turn once "GameStarted" arrives.
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "botfixture.h"
#include "loopback.h"

class BotEarlyTurnTest : public QObject {
    Q_OBJECT

private slots:
    void turnBeforeTheStartIsPlayedOnceTheGameStarts() {
        QTemporaryDir dir;
        QVERIFY(botfixture::copyWordList(dir));
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        BotSeat bot(dir.path(), botfixture::robo(server.serverPort(), 3));
        QStringList log;
        bot.setLogSink([&](const QString& line) { log << line; });
        botfixture::fastNetwork(bot, 5);
        bot.session().model().roll().timer().setInterval(1);
        QString error;
        QVERIFY2(bot.start(&error), qPrintable(error));
        QVERIFY(waitFor([&] { return server.hasPendingConnections(); }, 10000));
        RawPeer host(server.nextPendingConnection());
        QVERIFY(botfixture::askWho(host));
        QVERIFY(botfixture::answerAsHal(bot, host));

        const auto played = [&] {
            return host.receivedKeyword(QStringLiteral("Move")) ||
                   host.receivedKeyword(QStringLiteral("CantMakeWord")) ||
                   host.receivedKeyword(QStringLiteral("MadeWord"));
        };
        host.send(msg({"YourTurn"}));
        // The bot has looked at the turn: it has kept it (and says so), or played it.
        const auto kept = [&] { return log.join('\n').contains(QStringLiteral("before the game")); };
        QVERIFY(waitFor([&] { return kept() || played(); }));
        QVERIFY2(!played(), qPrintable(host.allFrames().join(QLatin1Char('\n'))));
        QVERIFY(kept());

        host.send(msg({"Move", "Hal", "5"}));
        host.send(msg({"GameStarted"}));
        QVERIFY(waitFor([&] { return host.receivedKeyword(QStringLiteral("CantMakeWord")); },
                        60000));
        int moves = 0;
        for (const QString& f : host.allFrames())
            moves += wire::ReceivedMessage(f).keyword() == QLatin1String("Move") ? 1 : 0;
        QVERIFY(moves >= 1 + Dice::Count);  // the counter put on the board, then five dice
        QCOMPARE(host.countReceived(msg({"CantMakeWord", "Robo"})), 1);
    }
};

QTEST_GUILESS_MAIN(BotEarlyTurnTest)
#include "bot_early_turn_test.moc"
