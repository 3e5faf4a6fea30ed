// A player whose connection closed comes back to the running game under the same name: the
// host gives the seat back and brings that copy up to date, so every copy shows the same
// counters, totals and word lists, and the turn goes round as before.
#include <QMap>
#include <QTest>
#include <QTimer>

#include "clientsession.h"
#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netfixture.h"
#include "netlink.h"
#include "words/scoring.h"

namespace {

// One copy of the game that plays its turns as the main window does.
struct Player : FakePlayer {
    Player(const QString& name, qint16 role, qint16 counter)
        : FakePlayer(name, role, counter, std::chrono::microseconds{30}, 5) {}
    // The local player's turn as the main window plays it: the counter moves to `square`,
    // `word` (if any) is played for its score, and the turn is passed on.
    void playTurn(qint16 square, const QString& word) {
        hooks.playerMoved(0, square);
        link->sendMove(square);
        if (!word.isEmpty()) {
            const qint16 score = wordScore(static_cast<int>(word.size()), false);
            hooks.wordPlayed(0, word, score);
            link->sendMadeWord(word, score);
        }
        hooks.myTurn = false;
        link->sendTurnOver();
    }
};

// What every copy should show of one player.
struct Seen {
    qint16 square = -1;
    ScoreTotal score = 0;
    QStringList words;
    bool operator==(const Seen&) const = default;
};

// What `p` shows of the player called `name` (found by its lobby slot).
Seen seenBy(const Player& p, const QString& name) {
    for (int s = 0; s < 4; ++s) {
        if (p.lobby.slot(s).name != name) continue;
        return {static_cast<qint16>(p.hooks.squares[s]), p.hooks.scores[s], p.hooks.words[s]};
    }
    return {-2, -1, {QStringLiteral("(no slot)")}};
}

// Whether every copy shows `expected` for every player.
bool allShow(const QList<const Player*>& copies, const QMap<QString, Seen>& expected) {
    for (const Player* p : copies)
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (!(seenBy(*p, it.key()) == it.value())) return false;
    return true;
}

QString describe(const QList<const Player*>& copies, const QMap<QString, Seen>& expected) {
    QString text;
    for (const Player* p : copies)
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const Seen s = seenBy(*p, it.key());
            text += QStringLiteral("%1 sees %2: %3 %4 [%5]\n")
                        .arg(p->ctx.myPlayerName, it.key())
                        .arg(s.square)
                        .arg(s.score)
                        .arg(s.words.join(QLatin1Char(',')));
        }
    return text;
}

// Hal hosts, Ann joins on socket 1 and Bob on socket 2, and Hal starts the game on square 7.
bool startGameOfThree(Player& hal, Player& ann, Player& bob) {
    if (!hostWith(hal, {&ann, &bob})) return false;
    hal.hooks.startMultiPlayerGame();
    hal.hooks.playerMoved(0, 7);
    hal.link->sendStartSquare(QStringLiteral("Hal"), 7);
    hal.link->sendGameStarted();
    return true;
}

// The game of three started, Hal plays CAT on square 12 and Ann ANTS on square 20; whether the
// turn has come to Bob.
bool startAndPlayToBob(Player& hal, Player& ann, Player& bob) {
    if (!startGameOfThree(hal, ann, bob)) return false;
    hal.playTurn(12, QStringLiteral("CAT"));
    if (!waitFor([&] { return ann.hooks.myTurn; })) return false;
    ann.playTurn(20, QStringLiteral("ANTS"));
    return waitFor([&] { return bob.hooks.myTurn; });
}

}  // namespace

class RejoinTest : public QObject {
    Q_OBJECT
private slots:
    void droppedPlayerComesBackToItsSeat();
    void newNameIsTurnedAwayAfterTheStart();
    void wordPlayedWhileAPlayerComesBackReachesItOnce();
    void connectionsMoveToTheSeatsOfThoseComingBack();
    void aLongGameIsTakenWholeOnComingBack_data();
    void aLongGameIsTakenWholeOnComingBack();
};

void RejoinTest::droppedPlayerComesBackToItsSeat() {
    Player hal(QStringLiteral("Hal"), 1, 2), bob(QStringLiteral("Bob"), 2, 4),
        cy(QStringLiteral("Cy"), 2, 6);
    auto ann = std::make_unique<Player>(QStringLiteral("Ann"), 2, 3);
    QVERIFY(hostWith(hal, {ann.get(), &bob, &cy}));
    const quint16 port = hal.link->listeningPort();

    // Start Game at the host; the host keeps listening.
    hal.hooks.startMultiPlayerGame();
    hal.hooks.playerMoved(0, 7);
    hal.link->sendStartSquare(QStringLiteral("Hal"), 7);
    hal.hooks.turnTo(0);
    hal.link->sendGameStarted();
    QVERIFY(hal.link->hostSession()->isListening());

    QMap<QString, Seen> expected{{"Hal", {7, 0, {}}}, {"Ann", {}}, {"Bob", {}}, {"Cy", {}}};
    const auto check = [&](const QList<const Player*>& copies) {
        const bool same = waitFor([&] { return allShow(copies, expected); });
        if (!same) qWarning().noquote() << describe(copies, expected);
        return same;
    };

    // One round: every player moves and plays a word.
    hal.playTurn(12, QStringLiteral("CAT"));
    expected["Hal"] = {12, 9, {"CAT"}};
    QVERIFY(waitFor([&] { return ann->hooks.myTurn; }));
    ann->playTurn(20, QStringLiteral("ANTS"));
    expected["Ann"] = {20, 16, {"ANTS"}};
    QVERIFY(waitFor([&] { return bob.hooks.myTurn; }));
    bob.playTurn(30, QStringLiteral("BE"));
    expected["Bob"] = {30, 4, {"BE"}};
    QVERIFY(waitFor([&] { return cy.hooks.myTurn; }));
    cy.playTurn(40, {});
    expected["Cy"] = {40, 0, {}};
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));
    QVERIFY(check({&hal, ann.get(), &bob, &cy}));

    // Ann's copy vanishes; the game goes on without her.
    ann.reset();
    QVERIFY(waitFor([&] { return bob.hooks.rows[2].isEmpty() && hal.hooks.rows[1].isEmpty(); }));
    hal.playTurn(15, QStringLiteral("DOGS"));
    expected["Hal"] = {15, 25, {"CAT", "DOGS"}};
    QVERIFY(waitFor([&] { return bob.hooks.myTurn; }));  // Ann's seat is skipped
    bob.playTurn(33, QStringLiteral("BEE"));
    expected["Bob"] = {33, 13, {"BE", "BEE"}};
    QVERIFY(waitFor([&] { return cy.hooks.myTurn; }));
    QCOMPARE(hal.link->hostSession()->vacatedName(1), QStringLiteral("Ann"));

    // Ann starts the game again, this time with another colour, and joins: she gets her seat
    // back, with her colour, and her copy learns the game so far.
    Player again(QStringLiteral("Ann"), 2, 5);
    QVERIFY(joinHost(hal, again, port, 1));
    QVERIFY(hal.hooks.hasLine(StatusColour,
                              QStringLiteral("Ann has come back to your game on socket 1!")));
    QCOMPARE(hal.lobby.slot(1).colour, qint16(3));
    QVERIFY(waitFor([&] { return again.hooks.started; }));
    QVERIFY(check({&hal, &again, &bob, &cy}));
    QCOMPARE(again.lobby.slot(0).colour, qint16(3));
    QCOMPARE(again.hooks.rows[0], QStringLiteral("Ann"));
    QCOMPARE(again.hooks.rows[1], QStringLiteral("Hal"));
    QCOMPARE(again.lobby.slot(2).name, QStringLiteral("Bob"));
    QCOMPARE(again.lobby.slot(3).name, QStringLiteral("Cy"));
    QVERIFY(waitFor([&] {
        return hal.hooks.rows[1] == QLatin1String("Ann") &&
               bob.hooks.rows[2] == QLatin1String("Ann") &&
               cy.hooks.rows[2] == QLatin1String("Ann");
    }));
    QVERIFY(!again.hooks.myTurn);
    QVERIFY(again.hooks.errors.isEmpty() && hal.hooks.errors.isEmpty());

    // Her turn comes round in her old place: after the host, before Bob.
    cy.playTurn(41, QStringLiteral("CYST"));
    expected["Cy"] = {41, 16, {"CYST"}};
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));
    hal.playTurn(16, {});
    expected["Hal"].square = 16;
    QVERIFY(waitFor([&] { return again.hooks.myTurn; }));
    QCOMPARE(hal.hooks.holder, 1);
    // Her counter is on the board already (the host told where): no placing it again.
    QCOMPARE(again.hooks.squares[0], 20);
    again.playTurn(22, QStringLiteral("NEST"));
    expected["Ann"] = {22, 32, {"ANTS", "NEST"}};
    QVERIFY(waitFor([&] { return bob.hooks.myTurn; }));
    QVERIFY(check({&hal, &again, &bob, &cy}));
    for (const FakeHooks::Line& l : hal.hooks.history)
        QVERIFY2(l.colour != ErrorColour, qPrintable(l.text));
}

void RejoinTest::newNameIsTurnedAwayAfterTheStart() {
    Player hal(QStringLiteral("Hal"), 1, 2), bob(QStringLiteral("Bob"), 2, 4);
    auto ann = std::make_unique<Player>(QStringLiteral("Ann"), 2, 3);
    QVERIFY(hostWith(hal, {ann.get(), &bob}));
    const quint16 port = hal.link->listeningPort();
    hal.hooks.startMultiPlayerGame();
    hal.link->sendStartSquare(QStringLiteral("Hal"), 7);
    hal.link->sendGameStarted();
    ann.reset();
    QVERIFY(waitFor([&] { return hal.link->hostSession()->vacatedName(1) == "Ann"; }));

    // Someone else cannot take Ann's seat, nor Bob's name.
    for (const char* name : {"Zed", "Bob"}) {
        Player other(QString::fromLatin1(name), 2, 5);
        other.link->setPortOverride(port);
        other.link->join(QStringLiteral("127.0.0.1"));
        // Turned away, the joiner is told so and may try again: its program goes on.
        QVERIFY(waitFor([&] {
            return !other.link->clientSession()->isConnected() && !other.hooks.boxes.isEmpty();
        }));
        QVERIFY2(other.hooks.boxes.front().contains(QLatin1String("without taking you")),
                 qPrintable(other.hooks.boxes.front()));
        QVERIFY(!other.hooks.ended);
        QVERIFY(!hal.link->hostSession()->isRegistered(1));
        QCOMPARE(hal.lobby.slot(2).name, QStringLiteral("Bob"));
        QVERIFY(hal.link->hostSession()->isRegistered(2));
    }
    QCOMPARE(hal.link->hostSession()->vacatedName(1), QStringLiteral("Ann"));
}

// The host plays while Ann's copy is being brought up to date (in the pause after the host's
// "IAm" to her): Ann's copy gets that move and word once, and her turn after the start.
void RejoinTest::wordPlayedWhileAPlayerComesBackReachesItOnce() {
    Player hal(QStringLiteral("Hal"), 1, 2), bob(QStringLiteral("Bob"), 2, 4);
    auto ann = std::make_unique<Player>(QStringLiteral("Ann"), 2, 3);
    QVERIFY(startAndPlayToBob(hal, *ann, bob));
    const quint16 port = hal.link->listeningPort();
    ann.reset();
    bob.playTurn(30, {});
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));

    Player again(QStringLiteral("Ann"), 2, 3);
    bool played = false;
    hal.hooks.onHistory = [&](const FakeHooks::Line& line) {
        if (played || line.colour != SentTraceColour || line.text != msg({"IAm", "Hal", "2"}))
            return;
        played = true;
        QTimer::singleShot(0, [&] { hal.playTurn(13, QStringLiteral("DOG")); });
    };
    QVERIFY(joinHost(hal, again, port, 1));
    QVERIFY(waitFor([&] { return played && again.hooks.started && again.hooks.myTurn; }));
    const QMap<QString, Seen> expected{
        {"Hal", {13, 18, {"CAT", "DOG"}}}, {"Ann", {20, 16, {"ANTS"}}}, {"Bob", {30, 0, {}}}};
    const QList<const Player*> copies{&hal, &again, &bob};
    const bool same = waitFor([&] { return allShow(copies, expected); });
    if (!same) qWarning().noquote() << describe(copies, expected);
    QVERIFY(same);
    QVERIFY(hostSentinel(*hal.link, QStringLiteral("Hal"), {&again.hooks, &bob.hooks}));
    QVERIFY(allShow(copies, expected));
    QCOMPARE(again.hooks.countLines(ReceivedTraceColour,
                                    wire::frameText(msg({"MadeWord", "Hal", "DOG", "9"}))),
             1);
    // Its turn came once, after the start.
    QCOMPARE(
        again.hooks.countLines(ReceivedTraceColour, wire::frameText(QStringLiteral("YourTurn"))),
        1);
    const QStringList& e = again.hooks.effects;
    QVERIFY(e.indexOf(QStringLiteral("StartMultiPlayerGame")) <
            e.indexOf(QStringLiteral("TurnTo(0)")));
}

// Ann (socket 1) and Bob (socket 2) drop. A connection that has not said who it is takes
// socket 1 and Ann comes back on socket 2: the two connections swap, so Ann sits on 1 again;
// then the first connection says it is Bob and keeps socket 2. Each one's messages count as
// its own seat's.
void RejoinTest::connectionsMoveToTheSeatsOfThoseComingBack() {
    Player hal(QStringLiteral("Hal"), 1, 2);
    QVERIFY(hal.link->host());
    HostSession& host = *hal.link->hostSession();
    auto ann = joinPeer(*hal.link, QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto bob = joinPeer(*hal.link, QStringLiteral("Bob"), QStringLiteral("4"), 2);
    QVERIFY(bob);
    hal.hooks.startMultiPlayerGame();
    hal.link->sendStartSquare(QStringLiteral("Hal"), 7);
    hal.link->sendGameStarted();
    hal.link->sendTurnOver();
    QVERIFY(waitFor([&] { return ann->received(QStringLiteral("YourTurn")); }));
    ann->send(msg({"Move", "Ann", "20"}));
    ann->send(msg({"MadeWord", "Ann", "ANTS", "16"}));
    ann->send(msg({"CantMakeWord", "Ann"}));
    QVERIFY(waitFor([&] { return bob->received(QStringLiteral("YourTurn")); }));
    ann.reset();
    bob.reset();
    QVERIFY(waitFor([&] { return host.vacatedName(1) == "Ann" && host.vacatedName(2) == "Bob"; }));
    QCOMPARE(hal.hooks.holder, 0);  // both gone: the turn is the host's

    auto first = connectPeer(*hal.link);
    QVERIFY(first);
    QVERIFY(host.isConnected(1) && !host.isRegistered(1));
    auto annAgain = connectPeer(*hal.link);
    QVERIFY(annAgain);
    annAgain->send(msg({"IAm", "Ann", "6"}));
    // Her catch-up ends with the departure of Bob, who is still away.
    QVERIFY(waitFor([&] { return host.isRegistered(1) && annAgain->received(msg({"Leaving", "Bob"})); }));
    QCOMPARE(hal.lobby.slot(1).name, QStringLiteral("Ann"));
    QVERIFY(annAgain->received(msg({"CounterChange", "Ann", "3"})));
    QVERIFY(annAgain->received(msg({"Move", "Ann", "20"})));
    QVERIFY(annAgain->received(msg({"MadeWord", "Ann", "ANTS", "16"})));
    // Bob, still away, is announced to her and then reported gone.
    QVERIFY(annAgain->received(msg({"NewPlayer", "Bob", "4"})));
    QVERIFY(annAgain->received(msg({"Leaving", "Bob"})));
    QVERIFY(!host.isRegistered(2) && host.isConnected(2));

    first->send(msg({"IAm", "Bob", "1"}));
    QVERIFY(waitFor([&] { return host.isRegistered(2) && first->received("GameStarted"); }));
    QCOMPARE(hal.lobby.slot(2).name, QStringLiteral("Bob"));
    QCOMPARE(hal.lobby.slot(2).colour, qint16(4));
    QVERIFY(waitFor([&] {
        return annAgain->received(msg({"NewPlayer", "Bob", "4"})) &&
               annAgain->countReceived(msg({"NewPlayer", "Bob", "4"})) == 2;
    }));

    // The turn goes round in seat order again.
    hal.hooks.myTurn = false;
    hal.link->sendTurnOver();
    QVERIFY(waitFor([&] { return annAgain->received(QStringLiteral("YourTurn")); }));
    annAgain->send(msg({"Msg", "Ann", "back", "65535"}));
    annAgain->send(msg({"CantMakeWord", "Ann"}));
    QVERIFY(waitFor([&] { return first->received(QStringLiteral("YourTurn")); }));
    QVERIFY(hal.hooks.hasLine(65535, QStringLiteral("Ann: back")));
    first->send(msg({"Move", "Bob", "31"}));
    first->send(msg({"CantMakeWord", "Bob"}));
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));
    QCOMPARE(hal.hooks.squares[2], 31);
    QVERIFY(annAgain->received(msg({"Move", "Bob", "31"})));
    for (const FakeHooks::Line& l : hal.hooks.history)
        QVERIFY2(l.colour != ErrorColour, qPrintable(l.text));
}

void RejoinTest::aLongGameIsTakenWholeOnComingBack_data() {
    QTest::addColumn<int>("words");
    QTest::newRow("50 words") << 50;
    QTest::newRow("200 words") << 200;
    QTest::newRow("1,000 words") << 1000;
}

// Ann drops out of a long game and comes back: her copy, which takes no more than its limit
// of messages a second from the host, learns every word in order, while the host plays on.
void RejoinTest::aLongGameIsTakenWholeOnComingBack() {
    QFETCH(int, words);
    Player hal(QStringLiteral("Hal"), 1, 2), bob(QStringLiteral("Bob"), 2, 4);
    PeerLimits unlimited;  // Bob hears the long game as fast as the test plays it
    unlimited.framesPerSecond = 1000000;
    bob.link->tuning().limits = unlimited;
    auto ann = std::make_unique<Player>(QStringLiteral("Ann"), 2, 3);
    QVERIFY(startAndPlayToBob(hal, *ann, bob));
    const quint16 port = hal.link->listeningPort();
    bob.playTurn(30, QStringLiteral("BE"));
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));
    ann.reset();
    QVERIFY(waitFor([&] { return hal.link->hostSession()->vacatedName(1) == "Ann"; }));

    // The long game: the host plays word after word.
    QStringList halWords{QStringLiteral("CAT")};
    for (int w = 1; w < words; ++w) {
        const QString word = w % 2 ? QStringLiteral("DOG") : QStringLiteral("NEST");
        const qint16 score = wordScore(static_cast<int>(word.size()), false);
        hal.hooks.wordPlayed(0, word, score);
        hal.link->sendMadeWord(word, score);
        halWords << word;
    }
    QVERIFY(waitFor([&] { return bob.hooks.words[1].size() == words; }, 30000));

    // Ann comes back; halfway through what her copy is told, the host plays a turn.
    Player again(QStringLiteral("Ann"), 2, 3);
    bool played = false;
    again.hooks.onHistory = [&](const FakeHooks::Line&) {
        if (played || again.hooks.words[1].size() < words / 2) return;
        played = true;
        QTimer::singleShot(0, [&] { hal.playTurn(33, QStringLiteral("EGGS")); });
    };
    QVERIFY(joinHost(hal, again, port, 1));
    halWords << QStringLiteral("EGGS");
    int halScore = 0;
    for (const QString& w : halWords) halScore += wordScore(static_cast<int>(w.size()), false);
    const QMap<QString, Seen> expected{{"Hal", {33, halScore, halWords}},
                                       {"Ann", {20, 16, {"ANTS"}}},
                                       {"Bob", {30, 4, {"BE"}}}};
    const QList<const Player*> copies{&hal, &again, &bob};
    const bool same = waitFor([&] { return played && allShow(copies, expected); }, 60000);
    if (!same) {
        qWarning().noquote() << describe(copies, expected).left(2000);
        for (const FakeHooks::Line& l : again.hooks.history)
            if (l.colour == ErrorColour) qWarning().noquote() << l.text;
    }
    QVERIFY(same);
    // Her turn comes once her copy knows the game, and her copy is still in it.
    QVERIFY(waitFor([&] { return again.hooks.myTurn; }, 10000));
    QVERIFY(again.link->clientSession()->isConnected() && !again.hooks.ended);
    QVERIFY(hal.link->hostSession()->isRegistered(1));
    for (const Player* p : copies) {
        QVERIFY(p->hooks.errors.isEmpty());
        for (const FakeHooks::Line& l : p->hooks.history)
            QVERIFY2(l.colour != ErrorColour, qPrintable(l.text));
    }
}

QTEST_MAIN(RejoinTest)
#include "rejoin_test.moc"
