// Game sessions with no window: headless seats that host, join, play and leave through the
// session's commands and signals only.
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "hostsession.h"
#include "turntracker.h"
#include "seatdriver.h"

namespace {

const QString kServerLeft =
    QStringLiteral("The server has left the game. You cannot continue. The game will now exit");

// Every die shows 1; a random start square is square 3.
std::shared_ptr<RandomSource> allOnes() {
    return std::make_shared<ScriptedRandom>(std::vector<double>{0.04});
}

// Hal hosts on a free loopback port; returns the port (0 on failure).
quint16 hostAs(GameSession& s, const QString& name, qint16 colour) {
    s.context().myCounterColour = colour;
    s.setup().takeRole(NetworkRole::Host, name);
    s.net().setPortOverride(0);
    return s.setup().host() ? s.net().listeningPort() : 0;
}

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void aHeadlessSeatJoinsFollowsTheLobbyAndPlaysItsTurns() {
        Seat hal(allOnes()), ann(allOnes());
        QVERIFY(hal.loaded && ann.loaded);
        const quint16 port = hostAs(*hal, QStringLiteral("Hal"), 2);
        QVERIFY(port != 0);
        QSignalSpy started(ann.session.get(), &GameSession::gameStarted);
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] {
            return hal->lobby().slot(1).name == QLatin1String("Ann") &&
                   ann->lobby().slot(1).name == QLatin1String("Hal");
        }));
        QCOMPARE(int(hal->lobby().slot(1).colour), 3);
        QCOMPARE(int(ann->lobby().slot(1).colour), 2);
        QVERIFY(ann.seen.lobbyChanges > 0);
        // A second join once welcomed would drop the registered connection: refused.
        QVERIFY(!ann->setup().join(QStringLiteral("127.0.0.1")));

        QVERIFY(hal->startGame());
        QVERIFY(!hal->startGame());
        QVERIFY(hal.seen.hidden);
        QVERIFY(spinUntil([&] { return started.count() == 1; }));
        QVERIFY(ann.seen.hidden);
        QCOMPARE(ann->model().row(1).name, QStringLiteral("Hal"));
        QCOMPARE(hal->model().row(1).name, QStringLiteral("Ann"));
        QVERIFY(spinUntil(
            [&] { return ann->model().counter(1).position == hal->model().counter(0).position; }));

        for (int round = 0; round < 3; ++round) {
            QVERIFY2(playTurn(*hal), "host turn");
            QVERIFY2(playTurn(*ann, true, 5 + round), "joining turn");
        }
        QVERIFY(spinUntil([&] {
            return hal->model().row(1).total == ann->model().row(0).total &&
                   ann->model().row(1).total == hal->model().row(0).total &&
                   hal->model().counter(1).position == ann->model().counter(0).position;
        }));
        QCOMPARE(ann->model().row(0).turns, 3);
        QCOMPARE(hal->model().row(0).turns, 3);
        QCOMPARE(hal->model().row(1).words.items().size(), 3);
        QCOMPARE(ann->model().row(1).words.items().size(), 3);
        QVERIFY(hal->model().row(0).total >= 3);
        QVERIFY(hal.seen.boxes.isEmpty() && ann.seen.boxes.isEmpty());

        // The host leaves: the seat is told and its program ends, once.
        QSignalSpy annEnded(ann.session.get(), &GameSession::programEnded);
        hal->leave();
        hal->leave();
        QVERIFY(spinUntil([&] { return annEnded.count() == 1; }));
        QCOMPARE(ann.seen.boxes.size(), 1);
        QVERIFY(ann.seen.boxes.front().contains(kServerLeft));
        QCOMPARE(ann.seen.ended, 1);
        QCOMPARE(hal.seen.ended, 1);
    }

    void phasesFollowTheTurnCycle() {
        Seat hal(allOnes()), ann(allOnes());
        const quint16 port = hostAs(*hal, QStringLiteral("Hal"), 2);
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->net().hostSession()->isRegistered(1); }));
        QSignalSpy throws(ann.session.get(), &GameSession::diceRolled);
        QList<TurnPhase> phases;
        connect(ann.session.get(), &GameSession::phaseChanged, this,
                [&](TurnPhase p) { phases << p; });
        hal->startGame();
        QVERIFY(playTurn(*hal, false));
        QVERIFY(spinUntil(
            [&] { return ann->localTurn().phase() == TurnPhase::Placing && !phases.isEmpty(); }));
        // Off the board the dice say so and do not roll.
        QVERIFY(!ann->localTurn().rollDice());
        QCOMPARE(ann.seen.boxes.size(), 1);
        QVERIFY(ann.seen.boxes[0].startsWith(QLatin1String("Put your counter on the board! ")));
        QVERIFY(Board::instance().isSpecial(0));
        QVERIFY(!ann->localTurn().placeRowCounter(0));  // a special square takes no counter
        QVERIFY(playTurn(*ann, false));
        QVERIFY(
            spinUntil([&] { return phases.size() >= 5 && phases.last() == TurnPhase::Waiting; }));
        QCOMPARE(phases.first(), TurnPhase::Placing);
        QVERIFY(phases.contains(TurnPhase::ReadyToRoll));
        QVERIFY(phases.contains(TurnPhase::Moving));
        QVERIFY(phases.indexOf(TurnPhase::WordPhase) > phases.indexOf(TurnPhase::Moving));
        QCOMPARE(ann->model().row(0).turns, 1);
        QVERIFY(throws.count() >= 1);
        QCOMPARE(throws.first().first().value<QList<int>>(), (QList<int>{1, 1, 1, 1, 1}));
        // Word commands outside the word phase are refused.
        QVERIFY(!ann->localTurn().skip());
        QVERIFY(!ann->localTurn().playWord());
        QVERIFY(!ann->localTurn().checkWord());
    }

    void aSinglePlayerSeatPlaysWithoutAnyNetwork() {
        Seat solo(allOnes());
        solo->startSinglePlayerGame(4, QStringLiteral("Sol"));
        QCOMPARE(solo->context().myPlayerName, QStringLiteral("Sol"));
        QVERIFY(spinUntil([&] { return solo->localTurn().phase() == TurnPhase::ReadyToRoll; }));
        QVERIFY(solo->localTurn().rollDice());
        for (int die = 0; die < 5; ++die) {
            QVERIFY(spinUntil([&] { return solo->localTurn().canMove(); }));
            QCOMPARE(solo->localTurn().moveTargets().size(), 2);
            const int p = solo->model().counter(0).position;
            int target = solo->localTurn().moveTargets().front();
            if (Board::instance().isSpecial(target))
                target = solo->localTurn().moveTargets().back();
            QVERIFY(!solo->localTurn().moveTo((p + 3) % Board::SquareCount));  // not a target
            QVERIFY(solo->localTurn().moveTo(target));
            QVERIFY(solo->model().counter(0).position != p);
        }
        QVERIFY(spinUntil([&] {
            return solo->localTurn().phase() == TurnPhase::WordPhase &&
                   !solo->model().flightRunning();
        }));
        QVERIFY(solo->localTurn().arrange(0, 10));
        QVERIFY(!solo->localTurn().arrange(0, 10));  // slot 0 is empty now
        QVERIFY(solo->localTurn().checkWord());
        QVERIFY(solo->localTurn().playWord());
        QCOMPARE(solo->model().row(0).total, qint16(1));
        QCOMPARE(solo->model().row(0).turns, 1);
        solo->chat(QStringLiteral("hello"));
    }

    // A copy that comes back is told where every counter stands before its game starts
    // again: none of those placings is a turn. The mark follows the first move after them,
    // and "YourTurn".
    void theReturningCopyMarksTheTurnOnlyFromTheFirstMoveAfterItsCatchUp() {
        Seat ann(allOnes());
        QVERIFY(ann.loaded);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), server.serverPort(),
                                      QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return server.hasPendingConnections(); }));
        RawPeer host(server.nextPendingConnection());
        host.send(QStringLiteral("Who?"));
        QVERIFY(spinUntil([&] { return host.received(msg({"IAm", "Ann", "3"})); }));
        // What the host sends a player coming back (Hal and Bob in the game, Bob's counter
        // last), then a sentinel.
        QByteArray catchUp;
        for (const QStringList& m :
             {QStringList{"IAm", "Hal", "2"}, {"NewPlayer", "Bob", "4"}, {"CounterChange", "Ann", "3"},
              {"Move", "Hal", "12"}, {"Move", "Ann", "20"}, {"Move", "Bob", "30"},
              {"GameStarted"}, {"MadeWord", "Bob", "BE", "4"}, {"Msg", "Hal", "sentinel 1", "0"}})
            catchUp += messagewriter::encodeFrame(msg(m));
        host.sendBytes(catchUp);
        QVERIFY(spinUntil([&] {
            return ann->hasGameStarted() && ann->model().counter(2).position == 30 &&
                   ann->model().row(2).words.items().size() == 1;
        }));
        bool sentinel = false;
        QObject::connect(ann.session.get(), &GameSession::historyLine, [&](const QString& text) {
            sentinel = sentinel || text == QLatin1String("Hal: sentinel 2");
        });
        host.send(msg({"Msg", "Hal", "sentinel 2", "0"}));
        QVERIFY(spinUntil([&] { return sentinel; }));
        QCOMPARE(ann->turns().holder(), int(TurnTracker::Nobody));

        host.send(msg({"Move", "Hal", "13"}));  // the host's turn goes on
        QVERIFY(spinUntil([&] { return ann->turns().holder() == 1; }));
        host.send(QStringLiteral("YourTurn"));
        QVERIFY(spinUntil([&] { return ann->turns().holder() == 0; }));
    }

    // Only a seat taken by a new player starts again from nothing in the standings: not a
    // row that shows another name, nor a player coming back to its own seat.
    void onlyANewPlayerInASeatStartsItFromNothing() {
        Seat hal(allOnes()), ann(allOnes()), bob(allOnes());
        const quint16 port = hostAs(*hal, QStringLiteral("Hal"), 2);
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->net().hostSession()->isRegistered(1); }));
        QVERIFY(bob->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Bob"), 4));
        QVERIFY(spinUntil([&] { return hal->net().hostSession()->isRegistered(2); }));
        QVERIFY(hal->startGame());
        QVERIFY(playTurn(*hal, false));
        QVERIFY(playTurn(*ann, true));
        QVERIFY(playTurn(*bob, true, 20));
        const auto scoreOf = [&](int seat) {
            SeatScore found;
            found.seat = -1;
            for (const SeatScore& s : hal->turns().scores())
                if (s.seat == seat) found = s;
            return found;
        };
        QVERIFY(spinUntil([&] { return scoreOf(1).words == 1 && scoreOf(2).words == 1; }));

        hal->model().setRow(1, QStringLiteral("Annie"), 3);
        QCOMPARE(scoreOf(1).words, 1);
        QCOMPARE(scoreOf(1).turns, 1);

        bob->leave();
        QVERIFY(spinUntil(
            [&] { return hal->net().hostSession()->vacatedName(2) == QLatin1String("Bob"); }));
        Seat bobAgain(allOnes());
        QVERIFY(bobAgain->setup().joinGame(QStringLiteral("127.0.0.1"), port,
                                           QStringLiteral("Bob"), 4));
        QVERIFY(spinUntil([&] { return hal->model().row(2).name == QLatin1String("Bob"); }));
        QCOMPARE(scoreOf(2).words, 1);

        hal->turns().seatTaken(2, QStringLiteral("Cy"));
        const SeatScore cy = scoreOf(2);
        QCOMPARE(cy.words, 0);
        QCOMPARE(cy.turns, 0);
        QVERIFY(cy.bestWord.isEmpty());
    }

    // A host left alone has its next turn as soon as the command that ended its turn returns.
    void aLoneHostHasItsNextTurnWhenItsTurnEnds() {
        Seat hal(allOnes()), ann(allOnes());
        const quint16 port = hostAs(*hal, QStringLiteral("Hal"), 2);
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->net().hostSession()->isRegistered(1); }));
        QVERIFY(hal->startGame());
        ann->leave();
        QVERIFY(spinUntil([&] { return !hal->net().hostSession()->isRegistered(1); }));
        QVERIFY(spinUntil([&] {
            if (hal->localTurn().phase() == TurnPhase::ReadyToRoll) hal->localTurn().rollDice();
            if (hal->localTurn().canMove())
                hal->localTurn().moveTo(hal->localTurn().moveTargets().front());
            return hal->localTurn().phase() == TurnPhase::WordPhase &&
                   !hal->model().flightRunning();
        }));
        const int turns = hal->model().row(0).turns;
        QVERIFY(hal->localTurn().skip());
        QCOMPARE(hal->model().row(0).turns, turns + 1);
        QVERIFY(hal->model().dice().enabled);
        QCOMPARE(hal->turns().holder(), 0);
        QCOMPARE(hal->net().hostSession()->isRegistered(1), false);
    }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
