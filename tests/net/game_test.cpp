// Whole network games in one process over loopback: a host and joining players go through
// the lobby, start, take turns, move, play words, chat, change colour and leave.
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "clientsession.h"
#include "netfixture.h"
#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netlink.h"

namespace {

// One copy of the game, with the main window's leave procedure.
struct Player : FakePlayer {
    // The end hook captures this, so a Player must stay where it was built; FakeHooks also holds a
    // QObject, which can be neither copied nor moved. A player that has to vanish in mid-test is
    // therefore held by pointer.
    Player(const QString& name, qint16 role, qint16 counter,
           std::chrono::microseconds pause = std::chrono::microseconds{30})
        : FakePlayer(name, role, counter, pause, 20) {
        // The main window's leave procedure.
        hooks.onEndProgram = [this] { link->sendLeaving(); };
    }
    // Read in slot order. Slot 0 is the copy's own player, so the same four people come out in a
    // different order on each copy.
    QStringList lobbyNames() const {
        QStringList names;
        for (int i = 0; i < 4; ++i) names.append(lobby.slot(i).name);
        return names;
    }
    QList<int> lobbyColours() const {
        QList<int> colours;
        for (int i = 0; i < 4; ++i) colours.append(lobby.slot(i).colour);
        return colours;
    }
    // Compares the text alone; where the colour matters too, use hooks.hasLine().
    bool saw(const QString& line) const {
        for (const FakeHooks::Line& l : hooks.history)
            if (l.text == line) return true;
        return false;
    }
    int boxCount(const QString& text) const { return static_cast<int>(hooks.boxes.count(text)); }
    // Matches the whole entry as FakeHooks writes it, so arguments count: "ClearPlayerName(2)" and
    // "ClearPlayerName(3)" are different effects, and a false flag is written as 0.
    int effectCount(const QString& e) const { return static_cast<int>(hooks.effects.count(e)); }
};


// Start Game at the host, as the setup dialog does it; waits until every player has started.
bool startGame(Player& host, const QList<Player*>& players, qint16 square) {
    // The host's own hooks are called by hand beside each send, because the messages only tell the
    // other copies. The square must not be -1, the value FakeHooks starts with, or the wait below
    // would prove nothing about the move.
    host.hooks.startMultiPlayerGame();
    host.link->stopListening();
    host.hooks.playerMoved(0, square);
    host.link->sendStartSquare(host.lobby.slot(0).name, square);
    host.hooks.turnTo(0);
    host.link->sendGameStarted();
    // Both facts are waited for, as the square and the start travel in separate messages. Seat 1
    // is the host on every joining copy.
    return waitFor([&] {
        for (Player* p : players)
            if (!p->hooks.started || p->hooks.squares[1] != square) return false;
        return true;
    });
}

}  // namespace

// Each test builds its players or link as locals, so no connection or recorded effect carries over
// to the next test.
class GameTest : public QObject {
    Q_OBJECT
private slots:
    void fourPlayersPlayAndLeave();
    void droppedConnectionsCountAsLeaving();
    void hostSendPausesForTheGamesPause();
    void sendWithoutConnectionLeavesNoTrace();
    void listenFailureNamesPortReasonAndSetting();
    void portComesFromSettings();
};

// Seats are relative to the copy: 0 is its own player, and on a joining copy 1 is the host and the
// other joiners follow. Hence the differing indices below: Ann is seat 1 for Hal but 2 for Bob and
// Cy, while Bob is seat 2 for Hal and Ann but 3 for Cy. On the host's copy the seat equals the
// socket number.
void GameTest::fourPlayersPlayAndLeave() {
    Player hal(QStringLiteral("Hal"), 1, 2), ann(QStringLiteral("Ann"), 2, 3),
        bob(QStringLiteral("Bob"), 2, 4), cy(QStringLiteral("Cy"), 2, 6);
    QVERIFY(hal.link->host());
    // Asked only after host() has succeeded; a link that is not listening gives 0.
    const quint16 port = hal.link->listeningPort();
    QVERIFY(port != 0);

    // Lobby.
    QVERIFY(joinHost(hal, ann, port, 1));
    {
        // The joining player's history right after connecting, in order.
        const QList<FakeHooks::Line>& h = ann.hooks.history;
        // Guards the three indices below. More lines may have come by now, so the size is not
        // compared exactly.
        QVERIFY(h.size() >= 3);
        // A received trace shows the framed text, hence frameText() here; the sent trace below is
        // compared with the message as it was built.
        QCOMPARE(h[0].text, wire::frameText(QStringLiteral("Who?")));
        QCOMPARE(h[0].colour, ReceivedTraceColour);
        QCOMPARE(h[1].text, msg({"IAm", "Ann", "3"}));
        QCOMPARE(h[1].colour, SentTraceColour);
        QCOMPARE(h[2].text, QStringLiteral("Successfully connected to server"));
        QCOMPARE(h[2].colour, StatusColour);
        QVERIFY(h[0].bold && !h[0].italic);
        QVERIFY(ann.effectCount(QStringLiteral("SetJoinEnabled(0)")) == 1);
    }
    QVERIFY(hal.saw(QStringLiteral("Ann has just connected to your game on socket 1!")));
    // The players join one after another, so that sockets 1, 2 and 3 go to Ann, Bob and Cy in that
    // order, which all later seat numbers rely on.
    QVERIFY(joinHost(hal, bob, port, 2));
    QVERIFY(joinHost(hal, cy, port, 3));
    // The comparisons below look only once, so the last announcements must have arrived first: Cy
    // for Ann's slot 3 and Bob for Cy's.
    QVERIFY(waitFor([&] { return ann.lobby.slot(3).name == QLatin1String("Cy"); }));
    QVERIFY(waitFor([&] { return cy.lobby.slot(3).name == QLatin1String("Bob"); }));
    QCOMPARE(hal.lobbyNames(), (QStringList{"Hal", "Ann", "Bob", "Cy"}));
    QCOMPARE(hal.lobbyColours(), (QList<int>{2, 3, 4, 6}));
    QCOMPARE(ann.lobbyNames(), (QStringList{"Ann", "Hal", "Bob", "Cy"}));
    QCOMPARE(bob.lobbyNames(), (QStringList{"Bob", "Hal", "Ann", "Cy"}));
    QCOMPARE(cy.lobbyNames(), (QStringList{"Cy", "Hal", "Ann", "Bob"}));
    QCOMPARE(cy.lobbyColours(), (QList<int>{6, 2, 3, 4}));

    // A colour change in the lobby reaches everybody.
    bob.lobby.setLobbyCounter(0, 1);
    // Bob's own slot was set by hand above; this message is for the other copies, and Ann and Cy
    // can hear of it only through the host.
    bob.link->sendCounterChange(QStringLiteral("Bob"), 1);
    QVERIFY(waitFor([&] {
        return hal.lobby.slot(2).colour == 1 && ann.lobby.slot(2).colour == 1 &&
               cy.lobby.slot(3).colour == 1;
    }));

    // Start.
    QVERIFY(startGame(hal, {&ann, &bob, &cy}, 7));
    // The rows are copied from the lobby at the start, so seats in the game follow the lobby's
    // slots.
    QCOMPARE(ann.hooks.rows, (std::array<QString, 4>{"Ann", "Hal", "Bob", "Cy"}));
    QVERIFY(ann.saw(QStringLiteral("The game has started!")));
    QCOMPARE(ann.effectCount(QStringLiteral("HideSetupDialog")), 1);
    // Once the game runs, the host takes no more joiners.
    QVERIFY(!hal.link->hostSession()->isListening());

    // The host's turn: a move and a chat line.
    hal.link->sendMove(10);
    QVERIFY(waitFor([&] {
        return ann.hooks.squares[1] == 10 && bob.hooks.squares[1] == 10 &&
               cy.hooks.squares[1] == 10;
    }));
    hal.link->sendChat(QStringLiteral("hello all"));
    // One sent trace for each of the three joiners. It is checked without waiting, since the
    // traces are written before sendChat() returns.
    QCOMPARE(hal.hooks.countLines(SentTraceColour, msg({"Msg", "Hal", "hello all", "16711680"})),
             3);
    // The line takes the colour of the speaker's counter, Hal's 2, not that of the copy showing
    // it.
    QVERIFY(waitFor([&] {
        return cy.hooks.hasLine(counterTextColour(2), QStringLiteral("Hal: hello all")) &&
               ann.hooks.hasLine(counterTextColour(2), QStringLiteral("Hal: hello all"));
    }));
    // Cleared before the turn is passed on, here and at each later hand-over; otherwise a later
    // wait on myTurn could pass on the turn that has just ended.
    hal.hooks.myTurn = false;
    hal.link->sendTurnOver();
    QCOMPARE(hal.hooks.holder, 1);  // the rotation tells its copy whose turn it is
    QVERIFY(hal.hooks.boxes.isEmpty());  // the host's own hand-over shows no box

    // Ann's first turn: she places her counter, plays a word and chats.
    QVERIFY(waitFor([&] { return ann.hooks.myTurn; }));
    // FakeHooks records TurnTo for seat 0 alone, so this counts Ann's own turns; it must be 2
    // after her second.
    QCOMPARE(ann.effectCount(QStringLiteral("TurnTo(0)")), 1);
    QVERIFY(ann.saw(QStringLiteral("It's your go!")));
    ann.link->sendMove(20);
    QVERIFY(waitFor([&] {
        return hal.hooks.squares[1] == 20 && bob.hooks.squares[2] == 20 &&
               cy.hooks.squares[2] == 20;
    }));
    ann.link->sendMadeWord(QStringLiteral("CAT"), 9);
    QVERIFY(waitFor([&] {
        return hal.hooks.scores[1] == 9 && bob.hooks.scores[2] == 9 && cy.hooks.scores[2] == 9;
    }));
    // The whole list is compared, so a word that had been delivered twice by now would fail here
    // even if the score was seen at 9 in between.
    QCOMPARE(hal.hooks.words[1], QStringList{"CAT"});
    QCOMPARE(cy.hooks.words[2], QStringList{"CAT"});
    QVERIFY(cy.hooks.effects.contains(QStringLiteral("WordPlayed(2,CAT,9)")));
    ann.link->sendChat(QStringLiteral("hi from Ann"));
    QVERIFY(waitFor([&] {
        const QString line = QStringLiteral("Ann: hi from Ann");
        return hal.saw(line) && bob.saw(line) && cy.saw(line);
    }));
    ann.hooks.myTurn = false;
    ann.link->sendTurnOver();

    // Bob's turn (handed over at once, without a box); then Bob leaves mid-game.
    QVERIFY(waitFor([&] { return bob.hooks.myTurn; }));
    QVERIFY(hal.hooks.boxes.isEmpty());
    QCOMPARE(hal.hooks.holder, 2);
    // Ann's finished turn is told once on every copy: at the host and to the others.
    QCOMPARE(hal.hooks.finished[1], 1);
    // On both of these copies Ann sits in seat 2. The wait is needed because each copy hears of it
    // over its own connection.
    QVERIFY(waitFor([&] { return bob.hooks.finished[2] == 1 && cy.hooks.finished[2] == 1; }));
    bob.link->sendMove(33);
    QVERIFY(waitFor([&] { return ann.hooks.squares[2] == 33 && cy.hooks.squares[3] == 33; }));
    // Bob leaves while holding the turn and never sends that it is over, so the host itself must
    // pass it on to Cy.
    bob.link->sendLeaving();
    QVERIFY(waitFor([&] { return cy.hooks.myTurn; }));
    QVERIFY(hal.saw(QStringLiteral("Bob has left the game!")));
    QVERIFY(hal.hooks.boxes.isEmpty());
    // The same departure clears seat 2 for Ann and seat 3 for Cy.
    QVERIFY(waitFor([&] {
        return ann.effectCount(QStringLiteral("ClearPlayerName(2)")) == 1 &&
               cy.effectCount(QStringLiteral("ClearPlayerName(3)")) == 1;
    }));
    QCOMPARE(hal.lobby.slot(2).name, QString());
    QVERIFY(!hal.link->hostSession()->isConnected(2));

    // The game goes on round the players still there.
    cy.link->sendMove(44);
    // Nobody moves up when a player leaves: Cy is still seat 3 on both copies although seat 2 is
    // empty.
    QVERIFY(waitFor([&] { return ann.hooks.squares[3] == 44 && hal.hooks.squares[3] == 44; }));
    cy.hooks.myTurn = false;
    cy.link->sendTurnOver();
    // After the last socket the rotation comes back to the host, seat 0.
    QVERIFY(waitFor([&] { return hal.hooks.myTurn; }));
    QCOMPARE(hal.hooks.holder, 0);
    hal.hooks.myTurn = false;
    hal.link->sendTurnOver();
    QVERIFY(waitFor([&] { return ann.hooks.myTurn; }));
    QCOMPARE(ann.effectCount(QStringLiteral("TurnTo(0)")), 2);  // told each turn once
    ann.hooks.myTurn = false;
    ann.link->sendTurnOver();
    QVERIFY(waitFor([&] { return cy.hooks.myTurn; }));  // socket 2 is skipped
    QVERIFY(hal.hooks.boxes.isEmpty());

    // The host leaves: every joining player is told and ends.
    hal.link->sendLeaving();
    const QString left =
        QStringLiteral("The server has left the game. You cannot continue. The game will now exit");
    // Ending also runs the hook set in Player, so Ann and Cy send their own leaving to a host that
    // has gone; that must raise no error box.
    QVERIFY(waitFor([&] { return ann.hooks.ended && cy.hooks.ended; }));
    QCOMPARE(ann.boxCount(left), 1);
    QCOMPARE(cy.boxCount(left), 1);
    // Bob left earlier, so the host's end must not reach him.
    QVERIFY(!bob.hooks.ended);
    QVERIFY(ann.hooks.errors.isEmpty() && hal.hooks.errors.isEmpty() && cy.hooks.errors.isEmpty());
}

void GameTest::droppedConnectionsCountAsLeaving() {
    Player hal(QStringLiteral("Hal"), 1, 2), bob(QStringLiteral("Bob"), 2, 4);
    // Held by pointer so that the whole copy, link included, can be destroyed while the game runs.
    auto ann = std::make_unique<Player>(QStringLiteral("Ann"), 2, 3);
    QVERIFY(hostWith(hal, {ann.get(), &bob}));
    QVERIFY(startGame(hal, {ann.get(), &bob}, 3));
    hal.link->sendTurnOver();
    QVERIFY(waitFor([&] { return ann->hooks.myTurn; }));

    // Ann's copy vanishes during her turn without a word: the turn goes on to Bob.
    ann.reset();
    QVERIFY(waitFor([&] { return bob.hooks.myTurn; }));
    QVERIFY(hal.saw(QStringLiteral("Ann has left the game!")));
    // On Bob's copy Ann is seat 2, since seat 1 is the host.
    QVERIFY(waitFor([&] { return bob.effectCount(QStringLiteral("ClearPlayerName(2)")) == 1; }));
    // The socket Ann held is free again and is the next to be given out, although Bob still holds
    // socket 2.
    QCOMPARE(hal.link->hostSession()->getNextFreeSocket(), 1);

    // The host's copy vanishes: Bob is told and ends.
    hal.link.reset();
    // Only Hal's link was destroyed, and Bob must take the lost connection as he would a host's
    // leaving message.
    QVERIFY(waitFor([&] { return bob.hooks.ended; }));
    QCOMPARE(bob.boxCount(QStringLiteral(
                 "The server has left the game. You cannot continue. The game will now exit")),
             1);
    QCOMPARE(bob.effectCount(QStringLiteral("ClearPlayerName(1)")), 1);
}

void GameTest::hostSendPausesForTheGamesPause() {
    Player hal(QStringLiteral("Hal"), 1, 2, NetTuning::DefaultSendPause);
    QVERIFY(hal.link->host());
    auto peer = RawPeer::connectTo(hal.link->listeningPort());
    // The handshake is played by hand: the host asks, the peer names itself, the host registers it
    // and answers with its own name. Waiting for that answer keeps these frames out of the timing
    // below.
    QVERIFY(waitFor([&] { return peer->received(QStringLiteral("Who?")); }));
    peer->send(msg({"IAm", "Ann", "3"}));
    QVERIFY(waitFor([&] { return hal.link->hostSession()->isRegistered(1); }));
    QVERIFY(waitFor([&] { return peer->received(msg({"IAm", "Hal", "2"})); }));

    // The sends return at once, with nothing handled inside them; the second frame leaves
    // one game's pause after the first.
    int ticks = 0;
    // A timer with interval 0 fires whenever the event loop runs, so zero ticks show that neither
    // send handled events.
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    hal.link->hostSession()->sendToSocket(QStringLiteral("YourTurn"), 1);
    hal.link->hostSession()->sendToSocket(msg({"Msg", "Hal", "after", "0"}), 1);
    ticker.stop();
    QCOMPARE(ticks, 0);
    QVERIFY(waitFor([&] { return peer->received(msg({"Msg", "Hal", "after", "0"})); }));
    // Only a lower bound, with 2 ms of slack, so a slow machine cannot fail it. The clock started
    // before the first send and therefore covers the whole pause.
    QVERIFY2(clock.nsecsElapsed() >=
                 std::chrono::nanoseconds(NetTuning::DefaultSendPause).count() - 2'000'000,
             qPrintable(QString::number(clock.nsecsElapsed())));
    // Needs no wait: one connection keeps its order, so the first frame is here once the second
    // is.
    QVERIFY(peer->received(QStringLiteral("YourTurn")));

    // A socket that is not connected: no trace.
    const qsizetype lines = hal.hooks.history.size();
    hal.link->hostSession()->sendToSocket(QStringLiteral("YourTurn"), 2);
    QCOMPARE(hal.hooks.history.size(), lines);
}

void GameTest::sendWithoutConnectionLeavesNoTrace() {
    Player host(QStringLiteral("Hal"), 1, 2), joiner(QStringLiteral("Ann"), 2, 3),
        single(QStringLiteral("Sol"), 0, 5);
    QVERIFY(host.link->host());
    // Three ways of having nobody to send to: a host no one has joined, a joiner that has not
    // connected and a single player. No send may write a history line for any of them.
    for (Player* p : {&host, &joiner, &single}) {
        p->link->sendChat(QStringLiteral("anyone?"));
        p->link->sendMove(5);
        p->link->sendCounterChange(p->ctx.myPlayerName, 4);
        p->link->sendMadeWord(QStringLiteral("DOG"), 9);
        p->link->sendTurnOver();
        p->link->sendLeaving();
        QVERIFY(p->hooks.history.isEmpty());
    }
    joiner.link->join(QStringLiteral("127.0.0.1"));  // nobody listens on the port of a free one
    joiner.link->sendChat(QStringLiteral("anyone?"));
    QVERIFY(joiner.hooks.history.isEmpty());
}

void GameTest::listenFailureNamesPortReasonAndSetting() {
    QTcpServer taken;
    // Port 0 lets the system pick a free port. The server stays in scope, so that port remains
    // taken for the whole test.
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    Player hal(QStringLiteral("Hal"), 1, 2);
    hal.link->setPortOverride(taken.serverPort());
    QString error;
    QVERIFY(!hal.link->host(&error));
    // The caller's error and the text shown to the player must be the same, in exactly one box.
    QCOMPARE(hal.hooks.boxes, QStringList{error});
    const QString port = QString::number(taken.serverPort());
    QVERIFY2(error.contains(port), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("in use"), Qt::CaseInsensitive), qPrintable(error));
    // What to do in the game itself: the host frame's Port box.
    QVERIFY2(error.contains(QLatin1String("Port box")), qPrintable(error));
    QCOMPARE(hal.link->listeningPort(), 0);
}

void GameTest::portComesFromSettings() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameContext ctx;
    ctx.programDir = dir.path();
    NetLink link(ctx);
    // The link is built before any settings file exists and is kept for all the cases below, so
    // port() has to read the file anew at each call.
    QCOMPARE(link.port(), 101);  // no Settings.ini
    // Numbers from 1 to 65535 are taken, with blanks around them ignored; 0, 70000, text and an
    // empty value all fall back to 101.
    const struct {
        const char* value;
        quint16 port;
    } cases[] = {{"4242", 4242}, {" 5000 ", 5000}, {"0", 101},      {"70000", 101},
                 {"abc", 101},   {"", 101},        {"65535", 65535}};
    for (const auto& c : cases) {
        QFile file(ctx.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Players]\r\nNumOf=0\r\n[Network]\r\nPort=") + c.value + "\r\n");
        // Closing writes out what QFile has buffered; without it port() could read an empty file.
        file.close();
        QCOMPARE(link.port(), c.port);
    }
    // An override of 0 counts as a real value: it wins although the file still says 65535 from the
    // last case.
    link.setPortOverride(0);
    QCOMPARE(link.port(), 0);
}

QTEST_GUILESS_MAIN(GameTest)
#include "game_test.moc"
