// The host's sends queue on each connection and return at once, over loopback: a player
// coming back is caught up beside the game (others' chat and a second player coming back go on
// meanwhile), each player is announced once to each copy, an "IAm" that fails is no player, a
// busy joining copy takes every frame whole, and what is queued goes out before "Leaving".
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include "fakehooks.h"
#include "setup/chatline.h"
#include "loopback.h"
#include "netfixture.h"
#include "setup/playername.h"

namespace {

int countKeyword(const RawPeer& peer, const QString& keyword, const QString& name = {}) {
    int n = 0;
    for (const QString& f : peer.allFrames()) {
        const wire::ReceivedMessage m(f);
        n += m.keyword() == keyword && (name.isEmpty() || m.field(1) == name) ? 1 : 0;
    }
    return n;
}

int wordsOf(const RawPeer& peer) { return countKeyword(peer, QStringLiteral("MadeWord")); }

// Hal hosts a running game with Ann, Bob and Cy on sockets 1 to 3 (hand-driven); the players
// named in `away` leave, and the host then plays `words` words.
struct LongGame : FakeHost {
    std::unique_ptr<RawPeer> seats[4];
    int words = 0;

    bool setUp(const QStringList& away, int wordCount) {
        if (!link.host()) return false;
        const QStringList names{"Ann", "Bob", "Cy"};
        for (int s = 1; s <= 3; ++s) {
            seats[s] = join(names[s - 1], QString::number(s + 2), s);
            if (!seats[s]) return false;
        }
        link.sendStartSquare(QStringLiteral("Hal"), 7);
        link.sendGameStarted();
        for (const QString& name : away) {
            const int s = static_cast<int>(names.indexOf(name)) + 1;
            seats[s].reset();
            if (!waitFor([&] { return session().vacatedName(s) == name; })) return false;
        }
        for (words = 0; words < wordCount; ++words) link.sendMadeWord(QStringLiteral("CAT"), 9);
        return waitFor([&] { return wordsOf(*seats[3]) == wordCount; }, 30000);
    }
    // A connection that has had "Who?" on the lowest free socket.
    std::unique_ptr<RawPeer> comeBack() { return connect(); }
};

}  // namespace

class QueueTest : public QObject {
    Q_OBJECT
private slots:
    void othersChatWhileAPlayerIsCaughtUp();
    void twoPlayersComingBackAreCaughtUpSideBySide();
    void aFailingIAmLeavesNoPlayer_data();
    void aFailingIAmLeavesNoPlayer();
    void aBusyJoiningCopyTakesLongFramesWhole();
    void whatWasWrittenIncludesTheQueue();
    void leavingSendsWhatWasQueuedFirst();
    void aTurnedAwayPlayerHearsWhyWhileAPauseRuns();
};

// Ann's "IAm" is handled while the host is sending its own chat line: the line reaches the
// others while her catch-up goes on, and so does the next one.
void QueueTest::othersChatWhileAPlayerIsCaughtUp() {
    LongGame g;
    QVERIFY(g.setUp({QStringLiteral("Ann")}, 300));
    auto ann = g.comeBack();
    QVERIFY(ann);
    const QString first = msg({"Msg", "Hal", "first", "0"});
    bool registered = false;
    g.hooks.onHistory = [&](const FakeHooks::Line& line) {
        if (registered || line.colour != SentTraceColour || line.text != first) return;
        registered = true;
        g.session().handleFrame(1, wire::frameText(msg({"IAm", "Ann", "3"})));
    };
    g.ctx.myChatColour = 0;
    g.link.sendChat(QStringLiteral("first"));
    QVERIFY(registered);
    QVERIFY(waitFor([&] { return g.seats[2]->received(first) && g.seats[3]->received(first); }));
    QVERIFY2(wordsOf(*ann) < g.words, qPrintable(QString::number(wordsOf(*ann))));
    const QString second = msg({"Msg", "Hal", "second", "0"});
    g.link.sendChat(QStringLiteral("second"));
    QVERIFY(waitFor([&] { return g.seats[2]->received(second) && g.seats[3]->received(second); }));
    QVERIFY(wordsOf(*ann) < g.words);
    // Bob's chat line reaches Cy meanwhile too.
    const QString bobs = msg({"Msg", "Bob", "hello", "0"});
    g.seats[2]->send(bobs);
    QVERIFY(waitFor([&] { return g.seats[3]->received(bobs); }));
    QVERIFY(wordsOf(*ann) < g.words);
    // Ann has the whole game, her chat lines among it, and is in it.
    QVERIFY(waitFor([&] { return wordsOf(*ann) == g.words; }, 30000));
    if (!(ann->received(second) && ann->received(bobs)))
        qWarning().noquote() << ann->allFrames().filter(QStringLiteral("Msg")).join('\n');
    QVERIFY(ann->received(second) && ann->received(bobs));
    QVERIFY(g.session().isRegistered(1));
}

// Ann and Bob come back one after the other: both are caught up at once, and each copy hears
// of each player once.
void QueueTest::twoPlayersComingBackAreCaughtUpSideBySide() {
    LongGame g;
    QVERIFY(g.setUp({QStringLiteral("Ann"), QStringLiteral("Bob")}, 150));
    auto ann = g.comeBack();
    QVERIFY(ann);
    ann->send(msg({"IAm", "Ann", "3"}));
    QVERIFY(waitFor([&] { return wordsOf(*ann) > 0; }));
    std::unique_ptr<RawPeer> bob = g.comeBack();
    QVERIFY(bob);
    bob->send(msg({"IAm", "Bob", "4"}));
    // While Bob is being caught up, Ann's catch-up goes on.
    int annFirst = -1, annLast = -1;
    QVERIFY(waitFor(
        [&] {
            const int b = wordsOf(*bob);
            if (b > 0 && b < g.words) {
                if (annFirst < 0) annFirst = wordsOf(*ann);
                annLast = wordsOf(*ann);
            }
            return b == g.words && wordsOf(*ann) == g.words;
        },
        30000));
    QVERIFY2(annLast > annFirst, qPrintable(QStringLiteral("%1 %2").arg(annFirst).arg(annLast)));
    QVERIFY(hostSentinel(g.link, {ann.get(), bob.get(), g.seats[3].get()}));
    QCOMPARE(countKeyword(*ann, QStringLiteral("NewPlayer"), QStringLiteral("Bob")), 1);
    QCOMPARE(countKeyword(*bob, QStringLiteral("NewPlayer"), QStringLiteral("Ann")), 1);
    // Cy heard of them when it joined, and once each on their return.
    QCOMPARE(countKeyword(*g.seats[3], QStringLiteral("NewPlayer"), QStringLiteral("Ann")), 2);
    QCOMPARE(countKeyword(*g.seats[3], QStringLiteral("NewPlayer"), QStringLiteral("Bob")), 2);
    QCOMPARE(countKeyword(*ann, QStringLiteral("Leaving"), QStringLiteral("Bob")), 0);
    QCOMPARE(countKeyword(*bob, QStringLiteral("Leaving"), QStringLiteral("Ann")), 0);
}

void QueueTest::aFailingIAmLeavesNoPlayer_data() {
    QTest::addColumn<QString>("iAm");
    QTest::addColumn<bool>("refused");  // a red line and the socket closed, else a receive error
    QTest::newRow("empty name") << msg({"IAm", "", "3"}) << true;
    QTest::newRow("colour 7") << msg({"IAm", "Dee", "7"}) << false;
    QTest::newRow("colour missing") << msg({"IAm", "Dee"}) << false;
    QTest::newRow("colour not a number") << msg({"IAm", "Dee", "x"}) << false;
}

// Only a whole "IAm" registers a player: one that fails leaves its seat free on the host and
// nobody hears of it; the game starts without it.
void QueueTest::aFailingIAmLeavesNoPlayer() {
    QFETCH(QString, iAm);
    QFETCH(bool, refused);
    FakeHost h;
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    auto dee = h.connect();
    QVERIFY(dee);
    dee->send(iAm);
    if (refused)
        QVERIFY(waitFor([&] { return !h.session().isConnected(2); }));
    else
        QVERIFY(waitFor([&] { return !h.hooks.errors.isEmpty(); }));
    QVERIFY(!h.session().isRegistered(2));
    QCOMPARE(h.lobby.slot(2).name, h.lobby.slot(3).name);  // as free as the empty seat
    QCOMPARE(h.session().getNextFreeSocket(), refused ? 2 : 3);
    h.link.sendGameStarted();
    h.link.sendTurnOver();
    QVERIFY(hostSentinel(h.link, {ann.get()}));
    QCOMPARE(countKeyword(*ann, QStringLiteral("NewPlayer")), 0);
    QVERIFY(!dee->received(QStringLiteral("GameStarted")));
    QVERIFY(!dee->received(QStringLiteral("YourTurn")));
    QVERIFY(ann->received(QStringLiteral("YourTurn")));
}

// The host writes three 60 KB chat lines at once to a joining copy that takes longer to show
// each line than the quiet gap that ends a frame: every line arrives whole.
void QueueTest::aBusyJoiningCopyTakesLongFramesWhole() {
    FakeJoiner j;
    QVERIFY(j.setUp());
    j.hooks.onHistory = [](const FakeHooks::Line& line) {
        if (line.text.startsWith(QLatin1String("Hal: "))) QThread::msleep(30);
    };
    QByteArray bytes;
    for (int i = 0; i < 3; ++i)
        bytes += messagewriter::encodeFrame(
            msg({"Msg", "Hal", QString(60 * 1024, QLatin1Char(static_cast<char>('a' + i))), "255"}));
    bytes += messagewriter::encodeFrame(msg({"Msg", "Hal", "sentinel", "0"}));
    j.host->sendBytes(bytes);
    QVERIFY(waitFor([&] { return j.hooks.hasLine(0, QStringLiteral("Hal: sentinel")); }, 30000));
    QVERIFY(j.hooks.errors.isEmpty());
    // Each line whole, as the history shows a line that long.
    int whole = 0;
    for (const FakeHooks::Line& l : j.hooks.history) {
        if (l.text.size() < 6) continue;
        const QString line = QString(60 * 1024, l.text.at(5));
        whole += l.colour == 255 && l.text == QStringLiteral("Hal: ") + chatline::shownText(line);
    }
    QCOMPARE(whole, 3);
}

// A connection is written out only once its queue is empty, not when the frame before a pause
// has left.
void QueueTest::whatWasWrittenIncludesTheQueue() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket other;
    other.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(other.waitForConnected(5000) && server.waitForNewConnection(5000));
    PeerConnection peer(server.nextPendingConnection());
    QVERIFY(peer.send(msg({"Msg", "Hal", "first", "0"}), std::chrono::seconds{60}));
    QVERIFY(peer.send(msg({"Msg", "Hal", "second", "0"})));
    bool told = false;
    peer.whenWritten([&] { told = true; });
    QVERIFY(!told);  // "second" waits for the pause after "first"
    peer.flushSends();
    QVERIFY(waitFor([&] { return told; }));
    QByteArray arrived;
    QVERIFY(waitFor([&] {
        arrived += other.readAll();
        return arrived.contains("second");
    }));
}

// The host leaves while its queue to Ann still holds chat lines behind a long pause: Ann gets
// them and then "Leaving", long before the pause would be over, and the leave procedure hears
// that everything has been written.
void QueueTest::leavingSendsWhatWasQueuedFirst() {
    FakeHost h;
    QVERIFY(h.link.host());
    auto ann = h.join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
    QVERIFY(ann);
    h.link.tuning().sendPause = std::chrono::seconds{60};
    h.ctx.myChatColour = 0;
    const QStringList lines{"one", "two", "three"};
    for (const QString& line : lines) h.link.sendChat(line);
    QVERIFY(waitFor([&] { return ann->received(msg({"Msg", "Hal", "one", "0"})); }));
    QVERIFY(h.session().isSending(1));
    bool written = false;
    h.link.sendLeaving([&] { written = true; });
    const QString leaving = msg({"Leaving", "SERVER"});
    QVERIFY(waitFor([&] { return ann->received(leaving); }));
    QVERIFY(waitFor([&] { return written; }));
    QStringList order;
    for (const QString& f : ann->allFrames()) {
        const wire::ReceivedMessage m(f);
        if (m.keyword() == QLatin1String("Msg")) order << m.field(2).value_or(QString());
        if (m.keyword() == QLatin1String("Leaving")) order << m.field(1).value_or(QString());
    }
    QCOMPARE(order, (QStringList{"one", "two", "three", "SERVER"}));
}

// A name too long is turned away with a reason, even while the pause after the host's "Who?"
// still runs: the reason goes out before the connection closes.
void QueueTest::aTurnedAwayPlayerHearsWhyWhileAPauseRuns() {
    FakeHost h;
    h.link.tuning().sendPause = std::chrono::seconds{60};
    QVERIFY(h.link.host());
    auto dee = h.connect();
    QVERIFY(dee);
    dee->send(msg({"IAm", QString(playername::MaxLength + 1, QLatin1Char('D')), "3"}));
    QVERIFY(waitFor([&] { return !dee->connected(); }, 30000));
    bool told = false;
    for (const QString& f : dee->allFrames()) {
        const wire::ReceivedMessage m(f);
        told = told || (m.keyword() == QLatin1String("Msg") &&
                        m.field(2).value_or(QString()).contains(QLatin1String("at most")));
    }
    QVERIFY2(told, qPrintable(dee->allFrames().join('\n')));
}

QTEST_GUILESS_MAIN(QueueTest)
#include "queue_test.moc"
