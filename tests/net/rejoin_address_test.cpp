// A seat of the running game is given back only to a connection from the address its player
// left from; a join under that name from another address is turned away with a red line that
// names both, and the seat stays for the player who left.
#include <QTest>

#include "fakehooks.h"
#include "loopback.h"
#include "netfixture.h"

namespace {

const QHostAddress kFirst(QStringLiteral("127.0.0.1"));
const QHostAddress kSecond(QStringLiteral("127.0.0.2"));

// A connection from `from` that has had "Who?" and then said "IAm" as Ann with counter 3.
std::unique_ptr<RawPeer> annFrom(NetLink& link, const QHostAddress& from) {
    auto peer = RawPeer::connectFrom(from, link.listeningPort());
    if (!waitFor([&] { return peer->received(QStringLiteral("Who?")); })) return nullptr;
    peer->send(msg({"IAm", "Ann", "3"}));
    return peer;
}

}  // namespace

class RejoinAddressTest : public QObject {
    Q_OBJECT
private slots:
    void seatGoesBackOnlyToTheAddressItWasLeftFrom_data();
    void seatGoesBackOnlyToTheAddressItWasLeftFrom();
};

void RejoinAddressTest::seatGoesBackOnlyToTheAddressItWasLeftFrom_data() {
    QTest::addColumn<QHostAddress>("leftFrom");
    QTest::addColumn<QHostAddress>("backFrom");
    QTest::newRow("left from .1, back from .1") << kFirst << kFirst;
    QTest::newRow("left from .2, back from .2") << kSecond << kSecond;
    QTest::newRow("left from .1, back from .2") << kFirst << kSecond;
    QTest::newRow("left from .2, back from .1") << kSecond << kFirst;
}

void RejoinAddressTest::seatGoesBackOnlyToTheAddressItWasLeftFrom() {
    QFETCH(QHostAddress, leftFrom);
    QFETCH(QHostAddress, backFrom);
    FakeHost t;
    QVERIFY(t.link.host());
    auto ann = annFrom(t.link, leftFrom);
    QVERIFY(ann);
    QVERIFY(waitFor([&] { return t.session().isRegistered(1); }));
    auto bob = t.join(QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(bob);
    t.link.sendGameStarted();
    QVERIFY(waitFor([&] { return bob->received(QStringLiteral("GameStarted")); }));

    // Ann's connection ends; her seat waits for her.
    ann->socket().disconnectFromHost();
    QVERIFY(waitFor([&] { return t.session().vacatedName(1) == QLatin1String("Ann"); }));

    auto back = annFrom(t.link, backFrom);
    QVERIFY(back);
    if (backFrom == leftFrom) {
        QVERIFY(waitFor([&] {
            return t.session().isRegistered(1) && back->received(QStringLiteral("GameStarted"));
        }));
        QCOMPARE(t.lobby.slot(1).name, QStringLiteral("Ann"));
        QVERIFY(t.session().vacatedName(1).isEmpty());
        return;
    }
    const QString line =
        QStringLiteral("\"Ann\" left the game from %1 and may come back only from there, not "
                       "from %2; the connection on socket 1 is closed.")
            .arg(leftFrom.toString(), backFrom.toString());
    QVERIFY(waitFor([&] { return t.hooks.hasLine(ErrorColour, line); }));
    QVERIFY(waitFor([&] { return !back->connected(); }));
    QVERIFY(!back->received(msg({"IAm", "Hal", "2"})));
    QVERIFY(!back->received(QStringLiteral("GameStarted")));
    QCOMPARE(bob->countReceived(msg({"NewPlayer", "Ann", "3"})), 1);  // her first join only
    QCOMPARE(t.session().vacatedName(1), QStringLiteral("Ann"));

    // From the address she left from, Ann still gets her seat back.
    auto ann2 = annFrom(t.link, leftFrom);
    QVERIFY(ann2);
    QVERIFY(waitFor([&] {
        return t.session().isRegistered(1) && ann2->received(QStringLiteral("GameStarted"));
    }));
    QCOMPARE(t.lobby.slot(1).name, QStringLiteral("Ann"));
}

QTEST_GUILESS_MAIN(RejoinAddressTest)
#include "rejoin_address_test.moc"
