// A computer player against a host that sends hostile frames: it stays in the game, says on
// its log what it refused, and still plays a legal turn afterwards.
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "botfixture.h"
#include "loopback.h"
#include "wire/shortened.h"

class BotHostileTest : public QObject {
    Q_OBJECT

private slots:
    void survivesHostileFramesAndPlaysItsTurn() {
        QTemporaryDir dir;
        QVERIFY(botfixture::copyWordList(dir));
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        BotOptions o = botfixture::robo(server.serverPort(), 9);
        o.level = BotLevel::Hard;
        BotSeat bot(dir.path(), o);
        QStringList log;
        bot.setLogSink([&](const QString& line) { log << line; });
        botfixture::fastNetwork(bot, 20);
        bot.session().model().roll().timer().setInterval(1);
        std::array<int, Dice::Count> thrown{};
        QStringList wrong;
        bot.setThrowObserver([&](const Dice& d) { thrown = d.values; });
        bot.setMoveObserver([&](const BotMoveReport& r) {
            const int v = thrown[static_cast<std::size_t>(r.currentDie)];
            const bool legal = r.choosing || r.to == stepAlongTrack(r.from, v) ||
                               r.to == stepAlongTrack(r.from, -v);
            if (!r.accepted || !legal || r.dice != thrown)
                wrong << QStringLiteral("%1 -> %2").arg(r.from).arg(r.to);
        });
        bool finished = false;
        connect(&bot, &BotSeat::finished, this, [&] { finished = true; });
        QString error;
        QVERIFY2(bot.start(&error), qPrintable(error));

        QVERIFY(waitFor([&] { return server.hasPendingConnections(); }, 10000));
        RawPeer host(server.nextPendingConnection());
        QVERIFY(botfixture::askWho(host));
        QVERIFY(botfixture::answerAsHal(bot, host));

        // Frames a joining copy must survive: missing fields, numbers that are not numbers or
        // out of range, a colour without a picture, more players than seats, an unknown
        // keyword, a frame without its marker, huge frames, a stranger leaving. The square that
        // is not a number and the unknown keyword come with 60,000 characters more.
        const QList<QByteArray> hostile = {
            rawFrame("Move"),
            messagewriter::encodeFrame(msg({"Move", "Hal", "abc" + QString(60000, QLatin1Char('c'))})),
            messagewriter::encodeFrame(msg({"Move", "Hal", "999"})),
            messagewriter::encodeFrame(msg({"CounterChange", "Hal", "9"})),
            messagewriter::encodeFrame(msg({"NewPlayer", "Ann", "1"})),
            messagewriter::encodeFrame(msg({"NewPlayer", "Bob", "3"})),
            messagewriter::encodeFrame(msg({"NewPlayer", "Cy", "5"})),
            messagewriter::encodeFrame(msg({"MadeWord", "Hal", "cat", "lots"})),
            messagewriter::encodeFrame(msg({"Bogus", "1", "2" + QString(60000, QLatin1Char('2'))})),
            QByteArray("no marker at all"),
            messagewriter::encodeFrame(msg({"Msg", "Hal", QString(100000, QLatin1Char('z')), "255"})),
            messagewriter::encodeFrame(msg({"Leaving", "Nobody"})),
            messagewriter::encodeFrame(msg({"YourTurn"})),  // before the game has started
        };
        // Each frame on its own, as the host's pause would keep them apart: a chat line sent
        // after each is shown once the bot has handled the frame, and nothing is left over.
        QStringList chat;
        connect(&bot.session(), &GameSession::historyLine, this,
                [&](const QString& text) { chat << text; });
        int sentinels = 0;
        const auto handled = [&](const QByteArray& frame) {
            const QString text = QStringLiteral("sentinel %1").arg(++sentinels);
            host.sendBytes(frame);
            host.send(msg({"Msg", "Hal", text, "0"}));
            return waitFor([&] { return chat.contains(QStringLiteral("Hal: ") + text); });
        };
        for (const QByteArray& frame : hostile) QVERIFY(handled(frame));
        QVERIFY(waitFor([&] { return log.size() >= 5; }, 5000));
        QVERIFY(!finished);
        const QString said = log.join(QLatin1Char('\n'));
        qInfo().noquote() << said;
        QVERIFY2(said.contains(QStringLiteral("refused a message from the host")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("unknown keyword: ")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Bogus")), qPrintable(said));
        // Long frames are cut in its lines, as in the history: the start, then what was left out.
        QVERIFY2(said.contains(QStringLiteral("bytes left out")), qPrintable(said));
        for (const QString& line : log)
            QVERIFY2(line.size() <= 2 * wire::TracedLength, qPrintable(line.left(300)));

        // Then a real game: the bot puts its counter on a letter square, plays five dice and
        // ends its turn.
        host.send(msg({"GameStarted"}));
        QVERIFY(handled(messagewriter::encodeFrame(msg({"Move", "Hal", "5"}))));
        host.send(msg({"YourTurn"}));
        QVERIFY(waitFor([&] { return host.receivedKeyword(QStringLiteral("CantMakeWord")); }, 60000));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
        int moves = 0;
        int first = -1;
        for (const QString& f : host.allFrames()) {
            const wire::ReceivedMessage m(f);
            if (m.keyword() != QStringLiteral("Move")) continue;
            if (first < 0) first = m.field(2)->toInt();
            ++moves;
        }
        QVERIFY(first >= 0 && !Board::instance().isSpecial(first));
        QVERIFY(moves >= 1 + Dice::Count);
        QVERIFY(!finished);

        // The host leaves: the bot is done.
        host.send(msg({"Leaving", "SERVER"}));
        QVERIFY(waitFor([&] { return finished; }, 10000));
        QVERIFY(host.received(msg({"Leaving", "Robo"})) || !host.connected());
    }
};

QTEST_GUILESS_MAIN(BotHostileTest)
#include "bot_hostile_test.moc"
