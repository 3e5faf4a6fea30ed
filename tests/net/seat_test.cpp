// Who may sit where at the host: one name per player, a seat freed by a departure is free at
// once for the next player, moves and words only from the player whose turn it is and only
// with the score the rules give, and nothing scores before the start.
#include <QTest>
#include <QTimer>

#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netfixture.h"
#include "netlink.h"
#include "setup/roster.h"

namespace {

// The fake host, with the start of a game and its red lines.
struct Host : FakeHost {
    using FakeHost::FakeHost;
    // Start Game as the setup dialog does it at the host, then the host's turn ends.
    void startAndPassTurn(qint16 square = 10) {
        hooks.startMultiPlayerGame();
        hooks.playerMoved(0, square);
        link.sendStartSquare(lobby.slot(0).name, square);
        link.sendGameStarted();
        link.sendTurnOver();
    }
    int redLines() const {
        int n = 0;
        for (const FakeHooks::Line& l : hooks.history) n += l.colour == ErrorColour ? 1 : 0;
        return n;
    }
    QString lastRedLine() const {
        for (qsizetype i = hooks.history.size() - 1; i >= 0; --i)
            if (hooks.history[i].colour == ErrorColour) return hooks.history[i].text;
        return {};
    }
};

}  // namespace

class SeatTest : public QObject {
    Q_OBJECT
private slots:
    void joinAsAnotherLeavesKeepsTheName_data();
    void joinAsAnotherLeavesKeepsTheName();
    void nothingScoresBeforeTheStart();
    void aNameIsFreeAgainOnceItsPlayerHasLeft();
};

void SeatTest::joinAsAnotherLeavesKeepsTheName_data() {
    QTest::addColumn<int>("gapMs");
    for (int gap : {0, 5, 20, 80})
        QTest::newRow(qPrintable(QStringLiteral("%1 ms").arg(gap))) << gap;
}

// Ann leaves; Cyd connects `gapMs` later and says who she is at once, while the host's send
// pauses after Ann's departure still let events run. Cyd keeps her name, her messages pass
// the sender check and her end of turn moves the turn on.
void SeatTest::joinAsAnotherLeavesKeepsTheName() {
    QFETCH(int, gapMs);
    Host h(NetTuning::DefaultSendPause);
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("5"), 2);
    QVERIFY(bob);

    std::unique_ptr<RawPeer> cyd;
    const QByteArray iAmCyd = QByteArray::fromHex("a7b6807c7cfeb0b5f1d0a7fe49416da7fe437964a7fe34");
    QTimer::singleShot(gapMs, &h.link, [&] {
        cyd = RawPeer::connectTo(h.link.listeningPort());
        QObject::connect(&cyd->socket(), &QTcpSocket::connected, &cyd->socket(),
                         [&] { cyd->sendBytes(iAmCyd); });
    });
    ann->sendBytes(QByteArray::fromHex("a7b6807c7cfeb0b5f1d0a7fe4c656176696e67a7fe416e6e"));

    int seat = 0;
    QVERIFY(waitFor([&] {
        for (int s = 1; s <= 3; ++s)
            if (h.session().isRegistered(s) && h.lobby.slot(s).name == QLatin1String("Cyd"))
                seat = s;
        return seat != 0 && cyd->received(msg({"IAm", "Hal", "2"}));
    }));
    QVERIFY(peerSentinel(h.hooks, *bob, QStringLiteral("Bob")));  // the departure is done
    QCOMPARE(h.lobby.slot(seat).name, QStringLiteral("Cyd"));
    QCOMPARE(h.lobby.slot(seat).colour, qint16(4));
    QVERIFY(h.session().isRegistered(seat));
    for (int s = 1; s <= 3; ++s)
        if (s != seat && s != 2) QVERIFY(!h.session().isRegistered(s));

    // Cyd's chat passes the sender check.
    QVERIFY(deliver(h.hooks, *cyd, frameOf({"Msg", "Cyd", "hello", "255"})));
    QVERIFY(h.hooks.hasLine(255, QStringLiteral("Cyd: hello")));

    // After the start the turn goes round Bob and Cyd and comes back to the host.
    h.startAndPassTurn();
    const int hostTurns = static_cast<int>(h.hooks.effects.count(QStringLiteral("TurnTo(0)")));
    for (RawPeer* p : {seat < 2 ? cyd.get() : bob.get(), seat < 2 ? bob.get() : cyd.get()}) {
        QVERIFY(waitFor([&] { return p->received(QStringLiteral("YourTurn")); }));
        const QString name = p == cyd.get() ? QStringLiteral("Cyd") : QStringLiteral("Bob");
        p->send(msg({"CantMakeWord", name}));
    }
    QVERIFY(
        waitFor([&] { return h.hooks.effects.count(QStringLiteral("TurnTo(0)")) > hostTurns; }));
    QCOMPARE(h.hooks.holder, 0);
}

// A word reported while the lobby is open is refused and scores nothing; the next player on
// the same socket starts from nothing.
void SeatTest::nothingScoresBeforeTheStart() {
    Host h;
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = h.join(QStringLiteral("Bob"), QStringLiteral("5"), 2);
    QVERIFY(bob);
    QVERIFY(hostSentinel(h.link, {bob.get()}));  // Bob has had what his registration sends
    const qsizetype bobFrames = bob->allFrames().size();
    QVERIFY(deliver(h.hooks, *ann, frameOf({"MadeWord", "Ann", "CAT", "9"})));
    QCOMPARE(h.hooks.scores[1], 0);
    QVERIFY(h.hooks.words[1].isEmpty());
    QVERIFY2(h.lastRedLine().contains(QLatin1String("Ann")), qPrintable(h.lastRedLine()));
    QVERIFY(deliver(h.hooks, *ann, frameOf({"Move", "Ann", "12"})));
    QCOMPARE(h.hooks.squares[1], -1);
    QVERIFY(hostSentinel(h.link, {bob.get()}));
    QCOMPARE(bob->allFrames().size(), bobFrames + 1);  // nothing passed on but the chat line

    // Ann leaves; Cyd takes socket 1 and the game starts: Cyd's total is 0 and her first word
    // counts from there.
    QVERIFY(deliver(h.hooks, *ann, frameOf({"Leaving", "Ann"})));
    auto cyd = h.join(QStringLiteral("Cyd"), QStringLiteral("4"), 1);
    QVERIFY(cyd);
    h.startAndPassTurn();
    QVERIFY(waitFor([&] { return cyd->received(QStringLiteral("YourTurn")); }));
    QCOMPARE(h.hooks.scores[1], 0);
    QVERIFY(deliver(h.hooks, *cyd, frameOf({"MadeWord", "Cyd", "DOGS", "16"})));
    QCOMPARE(h.hooks.scores[1], 16);
    QVERIFY(waitFor([&] { return bob->received(msg({"MadeWord", "Cyd", "DOGS", "16"})); }));
}

// A name is held while its player is in the lobby, and free again once that player has left.
void SeatTest::aNameIsFreeAgainOnceItsPlayerHasLeft() {
    Host h;
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto second = connectPeer(h.link);
    QVERIFY(second);
    second->send(msg({"IAm", "Ann", "4"}));
    QVERIFY(waitFor([&] { return !second->connected(); }));
    QCOMPARE(h.lastRedLine(), QStringLiteral("A player called \"Ann\" is already in the game; "
                                             "the connection on socket 2 is closed."));
    QCOMPARE(h.lobby.slot(1).name, QStringLiteral("Ann"));
    QCOMPARE(h.lobby.slot(2).name, QStringLiteral("Game Host"));
    QVERIFY(!second->receivedKeyword(QStringLiteral("IAm")));
    QVERIFY(!ann->receivedKeyword(QStringLiteral("NewPlayer")));

    ann->send(msg({"Leaving", "Ann"}));
    QVERIFY(waitFor([&] { return !h.session().isRegistered(1); }));
    auto again = h.join(QStringLiteral("Ann"), QStringLiteral("4"), 1);
    QVERIFY(again);
    QCOMPARE(h.lobby.slot(1).colour, qint16(4));
}

QTEST_MAIN(SeatTest)
#include "seat_test.moc"
