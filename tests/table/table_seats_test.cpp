// Whose turn it is on every copy of a network game of three headless seats: the host follows
// its rotation, a joining copy marks its own turn from "YourTurn" and another player from its
// first move until somebody else moves; the standings of a joining copy come from the words it
// has seen and the turns the host has told it of.
#include <QSignalSpy>
#include <QTest>

#include "seatdriver.h"

namespace {

std::shared_ptr<RandomSource> allOnes() {
    return std::make_shared<ScriptedRandom>(std::vector<double>{0.04});
}

// The holders a copy reported, repeats dropped.
struct Holders {
    explicit Holders(GameSession& s) {
        QObject::connect(&s, &GameSession::turnHolderChanged, &s, [this](int slot) {
            if (seen.isEmpty() || seen.back() != slot) seen << slot;
        });
    }
    QList<int> seen;
};

}  // namespace

class TableSeatsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCopyKnowsWhoseTurnItIs() {
        Seat hal(allOnes()), ann(allOnes()), bob(allOnes());
        QVERIFY(hal.loaded && ann.loaded && bob.loaded);
        hal->context().myCounterColour = 2;
        hal->setup().takeRole(NetworkRole::Host, QStringLiteral("Hal"));
        hal->net().setPortOverride(0);
        QVERIFY(hal->setup().host());
        const quint16 port = hal->net().listeningPort();
        QVERIFY(ann->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Ann"), 3));
        QVERIFY(spinUntil([&] { return hal->lobby().slot(1).name == QLatin1String("Ann"); }));
        QVERIFY(bob->setup().joinGame(QStringLiteral("127.0.0.1"), port, QStringLiteral("Bob"), 4));
        QVERIFY(spinUntil([&] {
            return hal->lobby().slot(2).name == QLatin1String("Bob") &&
                   ann->lobby().slot(2).name == QLatin1String("Bob") &&
                   bob->lobby().slot(2).name == QLatin1String("Ann");
        }));
        Holders onHal(*hal), onAnn(*ann), onBob(*bob);
        QVERIFY(hal->startGame());

        for (int round = 0; round < 2; ++round) {
            QVERIFY2(playTurn(*hal), "host turn");
            QVERIFY2(playTurn(*ann, true, 5 + round), "Ann's turn");
            QVERIFY2(playTurn(*bob, false, 20 + round), "Bob's turn");
        }
        QVERIFY(spinUntil([&] { return hal->turns().holder() == 0; }));

        // Host: its rotation, exactly.
        QCOMPARE(onHal.seen.mid(0, 7), (QList<int>{0, 1, 2, 0, 1, 2, 0}));
        // Ann (slot 1 the host, 2 Bob): the host from its first move, her own turn, nobody
        // until Bob moves, Bob, and round again.
        const int nobody = TurnTracker::Nobody;
        QCOMPARE(onAnn.seen.mid(0, 8), (QList<int>{1, 0, nobody, 2, 1, 0, nobody, 2}));
        // Bob (slot 1 the host, 2 Ann).
        QCOMPARE(onBob.seen.mid(0, 7), (QList<int>{1, 2, 0, nobody, 1, 2, 0}));

        // Standings as each copy knows them: the words it saw, and every seat's finished turns,
        // which the host tells every copy of as the turns end (its rows show the same count).
        for (GameSession* s : {hal.session.get(), ann.session.get(), bob.session.get()}) {
            QVERIFY(spinUntil([&] {
                for (int k = 0; k < 3; ++k)
                    if (s->model().row(k).turns != 2) return false;
                return true;
            }));
            const QList<SeatScore> scores = s->turns().scores();
            QCOMPARE(scores.size(), 3);
            for (const SeatScore& seat : scores) {
                QCOMPARE(seat.turns, 2);
                QCOMPARE(seat.turns, s->model().row(seat.seat).turns);
                QCOMPARE(seat.total, s->model().row(seat.seat).total);
                const bool skipper = seat.name == QLatin1String("Bob");
                QCOMPARE(seat.words, skipper ? 0 : 2);
                QCOMPARE(seat.bestWord.isEmpty(), skipper);
            }
        }
        // In a game with people the goal does not apply: nobody is stopped.
        QVERIFY(!hal->turns().over());
        QCOMPARE(hal->localTurn().phase(), TurnPhase::ReadyToRoll);
    }

    // A total past 2^31 stays whole through the standings: it ranks first and reaches the
    // "Play to" points at the end of its round.
    void aTotalPastTwoToThe31RanksFirstAndReachesTheGoal() {
        Seat ann(allOnes());
        QVERIFY(ann.loaded);
        ann->startSinglePlayerGame(2, QStringLiteral("Ann"));
        ann->turns().setPlayTo(PlayTo{PlayTo::Goal::Points, 100});
        const ScoreTotal wide = (ScoreTotal{1} << 31) + 5;
        ann->model().setRowTotal(0, wide);
        QSignalSpy over(&ann->turns(), &TurnTracker::gameOver);
        // One turn: roll, every die, then skip.
        QVERIFY(spinUntil([&] {
            GameSession& s = *ann;
            switch (s.localTurn().phase()) {
                case TurnPhase::ReadyToRoll:
                    s.localTurn().rollDice();
                    break;
                case TurnPhase::Moving:
                case TurnPhase::Choosing:
                    if (s.localTurn().canMove())
                        s.localTurn().moveTo(s.localTurn().moveTargets().front());
                    break;
                case TurnPhase::WordPhase:
                    if (!s.model().flightRunning()) s.localTurn().skip();
                    break;
                default: break;
            }
            return !over.isEmpty();
        }));
        const QList<StandingsRow> rows = ann->turns().standings();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].score.total, wide);
        QCOMPARE(rows[0].rank, 1);
        QVERIFY(ann->turns().over());
    }
};

QTEST_GUILESS_MAIN(TableSeatsTest)
#include "table_seats_test.moc"
