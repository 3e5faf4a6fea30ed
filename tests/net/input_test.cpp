// Bad and unexpected input reaching the host and a joining player over loopback: every
// keyword with missing, extra, empty, non-number, out-of-range, huge and non-text fields, forged
// senders and messages in the wrong state.
#include <QTcpServer>
#include <QTest>

#include "clientsession.h"
#include "netfixture.h"
#include "fakehooks.h"
#include "hostsession.h"
#include "loopback.h"
#include "netlink.h"

namespace {

// Refused: one red line and nothing else changes (the host passes nothing on); so it is for
// a frame far longer than any of its kind ("huge" rows but the chat text), which also counts
// as failing.
// Passed: handled with no effect on the host's own windows, only sends (the turn handed on).
enum Outcome { Applied, Ignored, Error, Box, Refused, Passed };

// Gives the payload without its frame marker; input() adds that through rawFrame(), so a row must
// not pass an already framed message here.
QByteArray p(const QStringList& pieces) { return cp1252::encode(msg(pieces)); }
// The length is given because the second byte is zero: built from the bare literal, the array
// would end after one byte instead of five.
const QByteArray kNotText("\x81\x00\x9D\xFF\x7F", 5);
// The payload of `pieces` with the field at `field` replaced by bytes that are not text.
QByteArray notTextAt(const QStringList& pieces, int field) {
    // The fields are joined as bytes because msg() works on text. The separator must be the one
    // msg() uses, or the host would see a single long field. What `pieces` holds at `field` is
    // dropped, which is why the rows pass "" there.
    QByteArrayList parts;
    for (int i = 0; i < pieces.size(); ++i)
        parts << (i == field ? kNotText : cp1252::encode(pieces[i]));
    return parts.join(QByteArray("\xA7\xFE"));
}
// 61440 characters: far too long for a name, word or number, yet still accepted as chat text, so
// the same length is refused under one keyword and applied under another.
const QString kHuge(60 * 1024, QLatin1Char('w'));
const QString kHugeDigits(60 * 1024, QLatin1Char('7'));

// A host with Ann on socket 1 and Bob on socket 2 (both registered; unless the lobby is kept
// open, the game running and Ann's turn) and a third connection on socket 3 that has not said
// who it is.
struct HostFixture {
    // The order of the members matters. `link` is built from `ctx`, and since members are
    // destroyed in reverse, the peers go first, then the link, then the hooks, lobby and context
    // it was set up with.
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};
    std::unique_ptr<RawPeer> ann, bob, cy;

    // `settleMs` is how long the stream must be quiet before an unfinished frame is handled as it
    // stands. The short default keeps the rows with missing fields quick; the test that splits a
    // frame needs a long one.
    explicit HostFixture(int settleMs = 5) {
        preparePlayer(ctx, lobby, hooks, link, 1, QStringLiteral("Hal"), 2, std::chrono::microseconds{8},
                      settleMs);
    }

    std::unique_ptr<RawPeer> connect() { return connectPeer(link); }
    // `socket` is the number this player is expected to get. It follows from the order of
    // connecting, so Ann must join before Bob.
    std::unique_ptr<RawPeer> join(const QString& name, const QString& colour, int socket) {
        return joinPeer(link, name, colour, socket);
    }
    // Each step runs only if the one before it worked, and a null peer stops the chain, so callers
    // must check the result before touching a peer. With `startGame` false the host is left in the
    // lobby, where a newcomer can still register.
    bool setUp(bool startGame = true) {
        if (!link.host()) return false;
        ann = join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
        bob = ann ? join(QStringLiteral("Bob"), QStringLiteral("4"), 2) : nullptr;
        cy = bob ? connect() : nullptr;
        if (!cy) return false;
        if (!startGame) return true;
        // The host holds the first turn, so ending it right after the start makes it Ann's turn.
        // Waiting for both players below keeps these frames from arriving later and being counted
        // as the result of a test's own frame.
        link.sendGameStarted();
        link.sendTurnOver();
        // Cy has not said who he is: he hears no broadcast.
        return waitFor([&] {
            return ann->received(QStringLiteral("YourTurn")) &&
                   bob->received(QStringLiteral("GameStarted"));
        });
    }
    // Any number but 1 and 2 gives Cy. The pointer is borrowed: the fixture keeps ownership, and
    // it is null until setUp() has got that far.
    RawPeer* peer(int i) { return i == 1 ? ann.get() : i == 2 ? bob.get() : cy.get(); }
};

// The values must be streamed in the order in which input_data() adds its columns. The prefix
// keeps the row tags apart where both sides have a row of the same name, such as "IAm ok". The
// outcome travels as an int to fit its column.
void addRow(bool atHost, const char* name, int from, const QByteArray& payload, Outcome outcome,
            bool relay, int preScore, const QByteArray& pre) {
    QTest::addRow("%s: %s", atHost ? "host" : "joining copy", name)
        << atHost << from << payload << int(outcome) << relay << preScore << pre;
}
// A frame from the player on socket `from` (1..3) reaching the host.
void hostRow(const char* name, int from, const QByteArray& payload, Outcome outcome,
             bool relay = false, int preScore = 0, const QByteArray& pre = {}) {
    // `relay` says whether the other registered player must receive something because of this
    // frame. `preScore` is the total the score row holds beforehand.
    addRow(true, name, from, payload, outcome, relay, preScore, pre);
}
// A frame from the host reaching a joining copy (`from` is 0), after `pre` when there is one.
void joiningRow(const char* name, int from, const QByteArray& payload, Outcome outcome,
                bool relay = false, int preScore = 0, const QByteArray& pre = {}) {
    // `relay` has no effect on these rows, since input() stops before that check when there is no
    // second player. It is passed as false where a row needs to reach `preScore` or `pre`.
    addRow(false, name, from, payload, outcome, relay, preScore, pre);
}

// `effects`, `errors` and `boxes` are the list sizes from just before the frame, so whatever lies
// beyond them was caused by it. A failing check leaves this function but not its caller, which
// must therefore ask QTest whether the test has failed.
void checkOutcome(FakeHooks& hooks, const QString& raw, Outcome outcome, int effects, int errors,
                  int boxes, const QString& role) {
    switch (outcome) {
        case Error:
            QCOMPARE(hooks.errors.size(), errors + 1);
            QCOMPARE(hooks.errors.last().raw, raw);
            // The step names the side, the keyword and the field, as in "Host.Move.square", so its
            // start shows which side raised the error.
            QVERIFY2(hooks.errors.last().step.startsWith(role),
                     qPrintable(hooks.errors.last().step));
            QVERIFY(!hooks.errors.last().description.isEmpty());
            // A frame that fails is not half applied: no word without its score.
            QVERIFY(hooks.effects.mid(effects).filter(QStringLiteral("WordPlayed(")).isEmpty());
            break;
        case Ignored:
            QCOMPARE(hooks.errors.size(), errors);
            // Comparing the new tail with an empty list, rather than comparing sizes, makes a
            // failure print the effect that should not have been there.
            QCOMPARE(hooks.effects.mid(effects), QStringList());
            break;
        case Applied:
            QCOMPARE(hooks.errors.size(), errors);
            QVERIFY(hooks.effects.size() > effects);
            break;
        case Box:
            QCOMPARE(hooks.errors.size(), errors);
            QCOMPARE(hooks.boxes.size(), boxes + 1);
            // The box has to show the frame itself, marker included, as decoded text.
            QCOMPARE(hooks.boxes.last(), raw);
            break;
        case Passed:
            QCOMPARE(hooks.errors.size(), errors);
            // Locally this is the same check as for Ignored. The two differ in input(), where the
            // rows marked Passed also expect a frame at the other player.
            QCOMPARE(hooks.effects.mid(effects), QStringList());
            break;
        case Refused:
            QCOMPARE(hooks.errors.size(), errors);
            // Exactly one effect is allowed, and it must be the history line, so a refused move or
            // word cannot also have changed a square or a score.
            QCOMPARE(hooks.effects.size(), effects + 1);
            QVERIFY2(hooks.effects.last().startsWith(QLatin1String("History(")),
                     qPrintable(hooks.effects.last()));
            QCOMPARE(hooks.history.last().colour, ErrorColour);
            break;
    }
}

}  // namespace

// QTest runs the private slots and pairs each `_data` slot with the test of the same name, so the
// two must be renamed together. Each test builds its own fixtures, so no connection or score
// carries over. As the class is declared in a .cpp file, Q_OBJECT needs the .moc include at the
// end.
class InputTest : public QObject {
    Q_OBJECT
private slots:
    void input_data();
    void input();
    void oversizedFrameGivesOneRedLine();
    void frameSplitAcrossReadsIsHandledWhole();
    void fourthRequestIsRefused();
    void playerCalledServerIsRefused();
    void playerJoiningAfterTheStartIsTurnedAway();
    void boxesOpenOneAtATime_data();
    void boxesOpenOneAtATime();
    void serverLeavingClearsRowZero();
    void repeatedNameFillsTheNextSlotAndColoursTheFirst();
};

// The columns have to exist before the first row is added. Each row is a single frame with its
// expected outcome; the joining rows mirror many of the host rows, and where the outcomes differ
// the two sides follow different rules.
void InputTest::input_data() {
    QTest::addColumn<bool>("atHost");
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<int>("preScore");
    QTest::addColumn<QByteArray>("pre");

    // At the host.
    // "IAm" from the unregistered socket 3, in the lobby (rows from socket 3 run before the
    // game starts).
    hostRow("IAm ok", 3, p({"IAm", "Cy", "5"}), Applied, true);
    hostRow("IAm missing colour", 3, p({"IAm", "Cy"}), Error);
    hostRow("IAm missing name", 3, p({"IAm"}), Error);
    // Fields past the last one a keyword needs are ignored and do not make the frame fail. The
    // "extra field" rows of the other keywords hold to the same rule.
    hostRow("IAm extra field", 3, p({"IAm", "Cy", "5", "x"}), Applied, true);
    hostRow("IAm non-number", 3, p({"IAm", "Cy", "red"}), Error);
    hostRow("IAm colour 0", 3, p({"IAm", "Cy", "0"}), Error);
    hostRow("IAm colour 7", 3, p({"IAm", "Cy", "7"}), Error);
    hostRow("IAm colour -1", 3, p({"IAm", "Cy", "-1"}), Error);
    hostRow("IAm colour 65541", 3, p({"IAm", "Cy", "65541"}), Error);  // 5 after a 16-bit wrap
    hostRow("IAm empty colour", 3, p({"IAm", "Cy", ""}), Error);
    // This and the next names are well formed, so they give a red line and not a receive error: a
    // name must not be empty or already stand for somebody or something else.
    hostRow("IAm empty name", 3, p({"IAm", "", "5"}), Refused);
    hostRow("IAm named like the host", 3, p({"IAm", "Hal", "5"}), Refused);
    hostRow("IAm named like Ann", 3, p({"IAm", "Ann", "5"}), Refused);
    hostRow("IAm named like the name box default", 3, p({"IAm", "Enter your name here...", "5"}),
            Refused);
    // "Game Host" is what the lobby holds as the name of a free seat, so a player of that name
    // could not be told from an empty seat by name.
    hostRow("IAm named like an empty seat", 3, p({"IAm", "Game Host", "5"}), Refused);
    // Names are compared with regard to case, so "ann" may sit beside "Ann".
    hostRow("IAm named like Ann in other case", 3, p({"IAm", "ann", "5"}), Applied, true);
    hostRow("IAm huge name", 3, p({"IAm", kHuge, "5"}), Refused);
    // The length is judged before the fields are read: these digits would fail as a colour, but
    // the frame is refused before that.
    hostRow("IAm huge colour", 3, p({"IAm", "Cy", kHugeDigits}), Refused);
    hostRow("IAm name not text", 3, notTextAt({"IAm", "", "5"}, 1), Applied, true);
    // Ann is registered already, so a second introduction cannot rename her or take Bob's name and
    // colour.
    hostRow("IAm again from Ann", 1, p({"IAm", "Bob", "4"}), Ignored);

    hostRow("Msg ok", 1, p({"Msg", "Ann", "hello", "255"}), Applied, true);
    hostRow("Msg missing colour", 1, p({"Msg", "Ann", "hello"}), Error);
    hostRow("Msg missing text", 1, p({"Msg", "Ann"}), Error);
    hostRow("Msg missing name", 1, p({"Msg"}), Error);
    hostRow("Msg extra field", 1, p({"Msg", "Ann", "hi", "255", "x"}), Applied, true);
    // The colour is read from the field after the text. With a separator inside the text that
    // field is "b", which is no number; the 255 behind it is not looked at.
    hostRow("Msg separator in text", 1, p({"Msg", "Ann", "a", "b", "255"}), Error);
    hostRow("Msg non-number", 1, p({"Msg", "Ann", "hi", "blue"}), Error);
    hostRow("Msg negative colour", 1, p({"Msg", "Ann", "hi", "-1"}), Error);
    // Colours end at 16777215, which is 256 * 256 * 256 - 1; this is the first value beyond.
    hostRow("Msg colour beyond RGB", 1, p({"Msg", "Ann", "hi", "16777216"}), Error);
    // This is 2 to the power of 32, which would wrap to 0, a valid colour, if it were cut to 32
    // bits before the range check.
    hostRow("Msg colour beyond 32 bits", 1, p({"Msg", "Ann", "hi", "4294967296"}), Error);
    hostRow("Msg empty colour", 1, p({"Msg", "Ann", "hi", ""}), Error);
    hostRow("Msg empty text", 1, p({"Msg", "Ann", "", "255"}), Applied, true);
    hostRow("Msg empty name", 1, p({"Msg", "", "hi", "255"}), Ignored);
    hostRow("Msg huge text", 1, p({"Msg", "Ann", kHuge, "255"}), Applied, true);
    // Unlike the other keywords, a long chat frame is let through, so the digits do reach the
    // number check and fail there.
    hostRow("Msg huge colour", 1, p({"Msg", "Ann", "hi", kHugeDigits}), Error);
    hostRow("Msg text not text", 1, notTextAt({"Msg", "Ann", "", "255"}, 2), Applied, true);
    hostRow("Msg name not text", 1, notTextAt({"Msg", "", "hi", "255"}, 1), Ignored);
    // The name in a frame must be that of the player registered on the socket it came from.
    // Otherwise the frame is dropped without a line and is not passed on.
    hostRow("Msg forged", 1, p({"Msg", "Bob", "hi", "255"}), Ignored);
    hostRow("Msg named like the host", 1, p({"Msg", "Hal", "hi", "255"}), Ignored);

    hostRow("CantMakeWord ok", 1, p({"CantMakeWord", "Ann"}), Passed, true);
    hostRow("CantMakeWord missing name", 1, p({"CantMakeWord"}), Error);
    hostRow("CantMakeWord extra field", 1, p({"CantMakeWord", "Ann", "x"}), Passed, true);
    hostRow("CantMakeWord empty name", 1, p({"CantMakeWord", ""}), Ignored);
    hostRow("CantMakeWord huge name", 1, p({"CantMakeWord", kHuge}), Refused);
    hostRow("CantMakeWord name not text", 1, notTextAt({"CantMakeWord", ""}, 1), Ignored);
    hostRow("CantMakeWord forged", 1, p({"CantMakeWord", "Bob"}), Ignored);
    // Out of turn this is dropped silently, whereas Move and MadeWord out of turn give a red line.
    hostRow("CantMakeWord not his turn", 2, p({"CantMakeWord", "Bob"}), Ignored);
    // Seat 3 is still free and bears this very name, so the name alone would match. The frame must
    // have no effect all the same.
    hostRow("CantMakeWord unregistered", 3, p({"CantMakeWord", "Game Host"}), Ignored);

    hostRow("Leaving ok", 1, p({"Leaving", "Ann"}), Applied, true);
    hostRow("Leaving missing name", 1, p({"Leaving"}), Error);
    hostRow("Leaving extra field", 1, p({"Leaving", "Ann", "x"}), Applied, true);
    hostRow("Leaving empty name", 1, p({"Leaving", ""}), Ignored);
    hostRow("Leaving huge name", 1, p({"Leaving", kHuge}), Refused);
    hostRow("Leaving name not text", 1, notTextAt({"Leaving", ""}, 1), Ignored);
    hostRow("Leaving forged", 1, p({"Leaving", "Bob"}), Ignored);
    // To a joining copy "SERVER" in this message means the host has gone and the game ends. Ann
    // must not be able to bring that about at Bob's, so nothing may reach him.
    hostRow("Leaving as SERVER", 1, p({"Leaving", "SERVER"}), Ignored);

    hostRow("Move ok", 1, p({"Move", "Ann", "12"}), Applied, true);
    hostRow("Move leading zero", 1, p({"Move", "Ann", "012"}), Applied, true);
    // 75 is the highest square accepted; 76 below is an error.
    hostRow("Move square 75", 1, p({"Move", "Ann", "75"}), Applied, true);
    hostRow("Move missing square", 1, p({"Move", "Ann"}), Error);
    hostRow("Move missing name", 1, p({"Move"}), Error);
    hostRow("Move extra field", 1, p({"Move", "Ann", "12", "x"}), Applied, true);
    hostRow("Move non-number", 1, p({"Move", "Ann", "twelve"}), Error);
    // QString::toInt() would skip the blank and read 12, so the number check has to be stricter
    // than that.
    hostRow("Move blank in number", 1, p({"Move", "Ann", " 12"}), Error);
    hostRow("Move negative", 1, p({"Move", "Ann", "-1"}), Error);
    hostRow("Move square 76", 1, p({"Move", "Ann", "76"}), Error);
    // 65548 - 65536 = 12, so cutting the number to 16 bits before the range check would turn it
    // into a valid square.
    hostRow("Move beyond 16 bits", 1, p({"Move", "Ann", "65548"}), Error);
    hostRow("Move empty square", 1, p({"Move", "Ann", ""}), Error);
    hostRow("Move huge square", 1, p({"Move", "Ann", kHugeDigits}), Refused);
    hostRow("Move square not text", 1, notTextAt({"Move", "Ann", ""}, 2), Error);
    hostRow("Move forged", 1, p({"Move", "Bob", "12"}), Ignored);
    // The sender is checked before the square is read, so a forged frame is ignored even though 99
    // would be an error.
    hostRow("Move forged bad square", 1, p({"Move", "Bob", "99"}), Ignored);
    hostRow("Move not his turn", 2, p({"Move", "Bob", "12"}), Refused);
    // The turn is checked before the square too: a red line, not a receive error.
    hostRow("Move not his turn bad square", 2, p({"Move", "Bob", "99"}), Refused);

    hostRow("CounterChange ok", 1, p({"CounterChange", "Ann", "6"}), Applied, true);
    hostRow("CounterChange missing colour", 1, p({"CounterChange", "Ann"}), Error);
    hostRow("CounterChange extra field", 1, p({"CounterChange", "Ann", "6", "x"}), Applied, true);
    hostRow("CounterChange non-number", 1, p({"CounterChange", "Ann", "six"}), Error);
    // Counter colours run from 1 to 6, so 0 and 7 are the nearest values on either side that must
    // fail.
    hostRow("CounterChange colour 0", 1, p({"CounterChange", "Ann", "0"}), Error);
    hostRow("CounterChange colour 7", 1, p({"CounterChange", "Ann", "7"}), Error);
    hostRow("CounterChange negative", 1, p({"CounterChange", "Ann", "-3"}), Error);
    hostRow("CounterChange empty colour", 1, p({"CounterChange", "Ann", ""}), Error);
    hostRow("CounterChange huge colour", 1, p({"CounterChange", "Ann", kHugeDigits}), Refused);
    hostRow("CounterChange forged", 1, p({"CounterChange", "Bob", "6"}), Ignored);

    // The score must be the square of the word's length or twice that. CAT has three letters: 3 *
    // 3 = 9 or 18 are taken, while 10, 0 and -9 are refused.
    hostRow("MadeWord ok", 1, p({"MadeWord", "Ann", "CAT", "9"}), Applied, true);
    hostRow("MadeWord negative score", 1, p({"MadeWord", "Ann", "CAT", "-9"}), Refused);
    hostRow("MadeWord score too high", 1, p({"MadeWord", "Ann", "CAT", "10"}), Refused);
    hostRow("MadeWord score zero", 1, p({"MadeWord", "Ann", "CAT", "0"}), Refused);
    hostRow("MadeWord doubled", 1, p({"MadeWord", "Ann", "CAT", "18"}), Applied, true);
    hostRow("MadeWord one letter", 1, p({"MadeWord", "Ann", "A", "1"}), Applied, true);
    // 9 * 9 = 81, doubled 162: the longest word whose doubled score is accepted.
    hostRow("MadeWord nine letters doubled", 1, p({"MadeWord", "Ann", "ABCDEFGHI", "162"}), Applied,
            true);
    hostRow("MadeWord ten letters", 1, p({"MadeWord", "Ann", "ABCDEFGHIJ", "100"}), Applied, true);
    // Ten letters may score 10 * 10 = 100, as in the row above, but not the doubled 200.
    hostRow("MadeWord ten letters doubled", 1, p({"MadeWord", "Ann", "ABCDEFGHIJ", "200"}),
            Refused);
    // 11 * 11 = 121 fits the square rule, so it is the length that gets this word refused.
    hostRow("MadeWord eleven letters", 1, p({"MadeWord", "Ann", "ABCDEFGHIJK", "121"}), Refused);
    hostRow("MadeWord not his turn", 2, p({"MadeWord", "Bob", "CAT", "9"}), Refused);
    hostRow("MadeWord missing score", 1, p({"MadeWord", "Ann", "CAT"}), Error);
    hostRow("MadeWord missing word", 1, p({"MadeWord", "Ann"}), Error);
    hostRow("MadeWord extra field", 1, p({"MadeWord", "Ann", "CAT", "9", "x"}), Applied, true);
    hostRow("MadeWord non-number", 1, p({"MadeWord", "Ann", "CAT", "nine"}), Error);
    // A score must fit in a signed 16-bit number, up to 32767. Beyond that it counts as
    // unreadable, an error, and is not weighed against the word.
    hostRow("MadeWord score beyond 16 bits", 1, p({"MadeWord", "Ann", "CAT", "40000"}), Error);
    hostRow("MadeWord empty score", 1, p({"MadeWord", "Ann", "CAT", ""}), Error);
    hostRow("MadeWord empty word", 1, p({"MadeWord", "Ann", "", "9"}), Refused);
    // 0 * 0 = 0 would fit the square rule, so an empty word has to be refused in its own right.
    hostRow("MadeWord empty word no score", 1, p({"MadeWord", "Ann", "", "0"}), Refused);
    hostRow("MadeWord huge word", 1, p({"MadeWord", "Ann", kHuge, "9"}), Refused);
    hostRow("MadeWord huge score", 1, p({"MadeWord", "Ann", "CAT", kHugeDigits}), Refused);
    // The five bytes decode to five characters, the zero byte among them, so the matching score is
    // 5 * 5 = 25.
    hostRow("MadeWord word not text", 1, notTextAt({"MadeWord", "Ann", "", "25"}, 2), Applied,
            true);
    // 32760 + 9 = 32769. The 16-bit limit holds for a single score and not for the total.
    hostRow("MadeWord total past 32767", 1, p({"MadeWord", "Ann", "CAT", "9"}), Applied, true,
            32760);
    // 2147483645 + 9 = 2147483654, past the 32-bit limit of 2147483647, so the total needs a wider
    // type.
    hostRow("MadeWord total past 32 bits", 1, p({"MadeWord", "Ann", "CAT", "9"}), Applied, true,
            2147483645);
    hostRow("MadeWord total at 32767", 1, p({"MadeWord", "Ann", "CAT", "9"}), Applied, true, 32758);
    hostRow("MadeWord forged", 1, p({"MadeWord", "Bob", "CAT", "9"}), Ignored);

    // This keyword and the next three are handled at a joining copy or belong to the host's side
    // of the talk, so the host treats them like an unknown one and shows the frame in a box.
    hostRow("YourTurn at the host", 1, p({"YourTurn"}), Box);
    hostRow("GameStarted at the host", 1, p({"GameStarted"}), Box);
    hostRow("Who? at the host", 1, p({"Who?"}), Box);
    hostRow("NewPlayer at the host", 1, p({"NewPlayer", "Zed", "1"}), Box);
    hostRow("unknown keyword", 1, p({"Hello", "Ann"}), Box);
    // Keywords are matched with regard to case, so "move" is unknown although its fields are
    // valid.
    hostRow("keyword in other case", 1, p({"move", "Ann", "12"}), Box);
    hostRow("keyword not text", 2, kNotText, Box);
    hostRow("no keyword", 2, QByteArray(), Box);

    // At a joining copy.
    joiningRow("GameStarted ok", 0, p({"GameStarted"}), Applied);
    joiningRow("GameStarted extra field", 0, p({"GameStarted", "x"}), Applied);
    // `pre` is a complete frame, hence rawFrame() here, while the payload is framed later by
    // input(). The second start must change nothing.
    joiningRow("GameStarted twice", 0, p({"GameStarted"}), Ignored, false, 0,
               rawFrame(p({"GameStarted"})));

    joiningRow("IAm ok", 0, p({"IAm", "Hal", "6"}), Applied);
    joiningRow("IAm missing colour", 0, p({"IAm", "Hal"}), Error);
    joiningRow("IAm missing name", 0, p({"IAm"}), Error);
    joiningRow("IAm extra field", 0, p({"IAm", "Hal", "6", "x"}), Applied);
    joiningRow("IAm non-number", 0, p({"IAm", "Hal", "six"}), Error);
    joiningRow("IAm colour 0", 0, p({"IAm", "Hal", "0"}), Error);
    joiningRow("IAm colour 7", 0, p({"IAm", "Hal", "7"}), Error);
    joiningRow("IAm negative", 0, p({"IAm", "Hal", "-2"}), Error);
    joiningRow("IAm empty colour", 0, p({"IAm", "Hal", ""}), Error);
    joiningRow("IAm huge name", 0, p({"IAm", kHuge, "2"}), Refused);
    joiningRow("IAm huge colour", 0, p({"IAm", "Hal", kHugeDigits}), Refused);
    // A name made of such bytes is taken when it introduces a player, but ignored in Move below,
    // where it has to match a name already known.
    joiningRow("IAm name not text", 0, notTextAt({"IAm", "", "2"}, 1), Applied);

    joiningRow("Who? again", 0, p({"Who?"}), Applied);
    joiningRow("YourTurn ok", 0, p({"YourTurn"}), Applied);
    joiningRow("YourTurn extra field", 0, p({"YourTurn", "x"}), Applied);

    joiningRow("Msg ok", 0, p({"Msg", "Bob", "hi", "255"}), Applied);
    joiningRow("Msg missing colour", 0, p({"Msg", "Bob", "hi"}), Error);
    joiningRow("Msg missing name", 0, p({"Msg"}), Error);
    joiningRow("Msg extra field", 0, p({"Msg", "Bob", "hi", "255", "x"}), Applied);
    joiningRow("Msg non-number", 0, p({"Msg", "Bob", "hi", "red"}), Error);
    joiningRow("Msg negative colour", 0, p({"Msg", "Bob", "hi", "-255"}), Error);
    joiningRow("Msg colour beyond RGB", 0, p({"Msg", "Bob", "hi", "99999999"}), Error);
    joiningRow("Msg empty colour", 0, p({"Msg", "Bob", "hi", ""}), Error);
    joiningRow("Msg empty text", 0, p({"Msg", "Bob", "", "255"}), Applied);
    joiningRow("Msg separator in text", 0, p({"Msg", "Bob", "a", "b", "255"}), Error);
    joiningRow("Msg huge text", 0, p({"Msg", "Bob", kHuge, "255"}), Applied);
    joiningRow("Msg text not text", 0, notTextAt({"Msg", "Bob", "", "255"}, 2), Applied);

    joiningRow("Leaving ok", 0, p({"Leaving", "Bob"}), Applied);
    joiningRow("Leaving missing name", 0, p({"Leaving"}), Error);
    joiningRow("Leaving extra field", 0, p({"Leaving", "Bob", "x"}), Applied);
    joiningRow("Leaving SERVER", 0, p({"Leaving", "SERVER"}), Applied);
    // A joining copy finds the player by name. If nobody bears it, the frame is dropped with no
    // line or error.
    joiningRow("Leaving unknown player", 0, p({"Leaving", "Zed"}), Ignored);
    joiningRow("Leaving empty name", 0, p({"Leaving", ""}), Ignored);

    joiningRow("Move ok", 0, p({"Move", "Hal", "40"}), Applied);
    joiningRow("Move missing square", 0, p({"Move", "Hal"}), Error);
    joiningRow("Move extra field", 0, p({"Move", "Hal", "40", "x"}), Applied);
    joiningRow("Move non-number", 0, p({"Move", "Hal", "forty"}), Error);
    joiningRow("Move negative", 0, p({"Move", "Hal", "-40"}), Error);
    joiningRow("Move square 76", 0, p({"Move", "Hal", "76"}), Error);
    joiningRow("Move empty square", 0, p({"Move", "Hal", ""}), Error);
    joiningRow("Move huge square", 0, p({"Move", "Hal", kHugeDigits}), Refused);
    joiningRow("Move square not text", 0, notTextAt({"Move", "Hal", ""}, 2), Error);
    joiningRow("Move unknown player", 0, p({"Move", "Zed", "40"}), Ignored);
    joiningRow("Move name not text", 0, notTextAt({"Move", "", "40"}, 1), Ignored);

    joiningRow("CounterChange ok", 0, p({"CounterChange", "Bob", "1"}), Applied);
    joiningRow("CounterChange missing colour", 0, p({"CounterChange", "Bob"}), Error);
    joiningRow("CounterChange extra field", 0, p({"CounterChange", "Bob", "1", "x"}), Applied);
    joiningRow("CounterChange non-number", 0, p({"CounterChange", "Bob", "one"}), Error);
    joiningRow("CounterChange colour 7", 0, p({"CounterChange", "Bob", "7"}), Error);
    joiningRow("CounterChange negative", 0, p({"CounterChange", "Bob", "-1"}), Error);
    joiningRow("CounterChange empty colour", 0, p({"CounterChange", "Bob", ""}), Error);
    joiningRow("CounterChange unknown player", 0, p({"CounterChange", "Zed", "1"}), Ignored);

    joiningRow("NewPlayer ok", 0, p({"NewPlayer", "Cy", "5"}), Applied);
    joiningRow("NewPlayer missing colour", 0, p({"NewPlayer", "Cy"}), Error);
    joiningRow("NewPlayer missing name", 0, p({"NewPlayer"}), Error);
    joiningRow("NewPlayer extra field", 0, p({"NewPlayer", "Cy", "5", "x"}), Applied);
    joiningRow("NewPlayer non-number", 0, p({"NewPlayer", "Cy", "five"}), Error);
    joiningRow("NewPlayer colour 7", 0, p({"NewPlayer", "Cy", "7"}), Error);
    joiningRow("NewPlayer empty colour", 0, p({"NewPlayer", "Cy", ""}), Error);
    joiningRow("NewPlayer huge name", 0, p({"NewPlayer", kHuge, "5"}), Refused);
    // Cy takes the last free seat through `pre`, so there is none left for Dee.
    joiningRow("NewPlayer with the lobby full", 0, p({"NewPlayer", "Dee", "5"}), Ignored, false, 0,
               rawFrame(p({"NewPlayer", "Cy", "5"})));

    joiningRow("MadeWord ok", 0, p({"MadeWord", "Hal", "DOG", "9"}), Applied);
    joiningRow("MadeWord missing score", 0, p({"MadeWord", "Hal", "DOG"}), Error);
    joiningRow("MadeWord missing word", 0, p({"MadeWord", "Hal"}), Error);
    joiningRow("MadeWord extra field", 0, p({"MadeWord", "Hal", "DOG", "9", "x"}), Applied);
    joiningRow("MadeWord non-number", 0, p({"MadeWord", "Hal", "DOG", "nine"}), Error);
    // The rule that ties the score to the word's length is applied at the host; a joining copy
    // accepts any score that fits in 16 bits, a negative one included.
    joiningRow("MadeWord negative score", 0, p({"MadeWord", "Hal", "DOG", "-9"}), Applied);
    joiningRow("MadeWord score beyond 16 bits", 0, p({"MadeWord", "Hal", "DOG", "32768"}), Error);
    joiningRow("MadeWord empty score", 0, p({"MadeWord", "Hal", "DOG", ""}), Error);
    joiningRow("MadeWord huge word", 0, p({"MadeWord", "Hal", kHuge, "9"}), Refused);
    joiningRow("MadeWord total past 32767", 0, p({"MadeWord", "Hal", "DOG", "9"}), Applied, false,
               32760);
    joiningRow("MadeWord total past 32 bits", 0, p({"MadeWord", "Hal", "DOG", "9"}), Applied, false,
               2147483645);
    joiningRow("MadeWord unknown player", 0, p({"MadeWord", "Zed", "DOG", "9"}), Ignored);

    // The host opens a box for a keyword it does not handle; a joining copy stays silent.
    joiningRow("CantMakeWord at a joining player", 0, p({"CantMakeWord", "Bob"}), Ignored);
    joiningRow("unknown keyword", 0, p({"Hello"}), Ignored);
    joiningRow("keyword not text", 0, kNotText, Ignored);
}

void InputTest::input() {
    QFETCH(bool, atHost);
    QFETCH(int, from);
    QFETCH(QByteArray, payload);
    QFETCH(int, outcome);
    QFETCH(bool, relay);
    QFETCH(int, preScore);
    QFETCH(QByteArray, pre);

    // Both fixtures are built for every row, but just the one under test is set up and connected.
    HostFixture host;
    FakeJoiner joiner;
    FakeHooks& hooks = atHost ? host.hooks : joiner.hooks;
    // A row from socket 3 needs the lobby open, because once the game runs a newcomer is turned
    // away whatever he sends.
    QVERIFY(atHost ? host.setUp(from != 3) : joiner.setUp());
    RawPeer& sender = atHost ? *host.peer(from) : *joiner.host;
    hooks.scores[1] = preScore;
    // This has to come before the counts below are taken, or the effects of `pre` would be put
    // down to the row's own frame.
    if (!pre.isEmpty()) QVERIFY(deliver(hooks, sender, pre));
    // The registered player who did not send the frame: Bob for rows from Ann, Ann for rows from
    // Bob or Cy.
    RawPeer* other = atHost ? host.peer(from == 1 ? 2 : 1) : nullptr;
    const qsizetype otherFrames = other ? other->allFrames().size() : 0;
    const int effects = static_cast<int>(hooks.effects.size());
    const int errors = static_cast<int>(hooks.errors.size());
    const int boxes = static_cast<int>(hooks.boxes.size());
    const QByteArray frame = rawFrame(payload);

    QVERIFY(deliver(hooks, sender, frame));
    checkOutcome(hooks, cp1252::decode(frame), Outcome(outcome), effects, errors, boxes,
                 atHost ? QStringLiteral("Host.") : QStringLiteral("Client."));
    // A failed check in checkOutcome() returns from that function alone; without this line the
    // test would go on and add misleading failures.
    if (QTest::currentTestFailed()) return;
    // A played word adds to the total in full, however large it has grown.
    if (QByteArray(QTest::currentDataTag()).contains("MadeWord total past"))
        QCOMPARE(hooks.scores[1], ScoreTotal{preScore} + 9);
    if (!other) return;
    if (relay) {
        QVERIFY(waitFor([&] { return other->allFrames().size() > otherFrames; }));
    } else {
        // The host's chat line after it is the only frame that reaches the other player.
        QVERIFY(hostSentinel(host.link, {other}));
        QCOMPARE(other->allFrames().size(), otherFrames + 1);
    }
}

void InputTest::oversizedFrameGivesOneRedLine() {
    HostFixture f;
    QVERIFY(f.setUp());
    // 71680 characters, where the 61440 of kHuge still pass as chat text: the limit on any frame
    // lies between the two.
    const QByteArray big = frameOf({"Msg", "Ann", QString(70 * 1024, QLatin1Char('a')), "255"});
    f.ann->sendBytes(big);
    // The Move behind it shows that the host finds the next frame again and that Ann stays
    // connected after the oversized one.
    QVERIFY(deliver(f.hooks, *f.ann, frameOf({"Move", "Ann", "5"})));
    QCOMPARE(f.hooks.squares[1], 5);
    int red = 0;
    // The whole history is counted, so this also fails if the set-up left a red line or if the
    // long frame gives one for each piece read.
    for (const FakeHooks::Line& l : f.hooks.history) red += l.colour == ErrorColour ? 1 : 0;
    QCOMPARE(red, 1);
    QVERIFY(!f.hooks.hasLine(ReceivedTraceColour, cp1252::decode(big)));
    QVERIFY(f.hooks.errors.isEmpty());
}

void InputTest::frameSplitAcrossReadsIsHandledWhole() {
    // Two seconds of settle time, so that Ann's first piece is not taken for a finished frame
    // while Bob's lines are on their way.
    HostFixture f(2000);
    QVERIFY(f.setUp());
    const QByteArray frame = frameOf({"Msg", "Ann", "hello there", "255"});
    // Without its marker the message is 3 + 2 + 3 + 2 + 11 + 2 + 3 = 26 bytes, so the first 21
    // cannot hold the colour. Handled too early, it would give an error.
    f.ann->sendBytes(frame.left(21));
    // Bob's chat line, sent after Ann's first piece, is handled (the marker of the frame behind
    // it ends it at once); Ann's frame still waits for the rest.
    const QByteArray sentinel = frameOf({"Msg", "Bob", nextSentinel(), "0"});
    // Counted before sending, so that the wait below needs a new trace line and not one that was
    // there already.
    const int traced = f.hooks.countLines(ReceivedTraceColour, cp1252::decode(sentinel));
    f.bob->sendBytes(sentinel + frameOf({"Msg", "Bob", "later", "0"}));
    QVERIFY(waitFor([&] {
        return f.hooks.countLines(ReceivedTraceColour, cp1252::decode(sentinel)) > traced;
    }));
    QVERIFY(!f.hooks.hasLine(colourValue(255, 0, 0), QStringLiteral("Ann: hello there")));
    f.ann->sendBytes(frame.mid(21));
    QVERIFY(waitFor([&] { return f.hooks.hasLine(255, QStringLiteral("Ann: hello there")); }));
    QVERIFY(f.hooks.errors.isEmpty());
    // An unfinished frame is handled once the stream has been quiet for the settle time.
    HostFixture quick(30);
    QVERIFY(quick.setUp());
    // The square is missing and no frame follows to end this one, so the 30 ms of quiet are what
    // gets it handled, as an error on the missing field.
    QVERIFY(deliver(quick.hooks, *quick.ann, frameOf({"Move", "Ann"})));
    QCOMPARE(quick.hooks.errors.size(), 1);
    QCOMPARE(quick.hooks.errors[0].step, QStringLiteral("Host.Move.square"));
}

void InputTest::fourthRequestIsRefused() {
    HostFixture f;
    // The lobby stays open so that Cy can register and fill the third and last seat.
    QVERIFY(f.setUp(false));
    f.cy->send(msg({"IAm", "Cy", "6"}));
    QVERIFY(waitFor([&] { return f.link.hostSession()->isRegistered(3); }));
    // 4 is one past the last seat and means that no socket is free.
    QCOMPARE(f.link.hostSession()->getNextFreeSocket(), 4);
    const qsizetype lines = f.hooks.history.size();
    auto fourth = RawPeer::connectTo(f.link.listeningPort());
    // The two waits need this order: a peer that has not connected yet is not connected either, so
    // the second alone could pass before anything happened.
    QVERIFY(waitFor([&] { return fourth->connected(); }));
    QVERIFY(waitFor([&] { return !fourth->connected(); }));
    // The host closes the connection without sending a frame and without a history line of its
    // own.
    QVERIFY(fourth->allFrames().isEmpty());
    QCOMPARE(f.hooks.history.size(), lines);
    QVERIFY(f.link.hostSession()->isRegistered(3));
}

void InputTest::playerCalledServerIsRefused() {
    HostFixture f;
    QVERIFY(f.setUp(false));
    // As "SERVER" in a Leaving message stands for the host, a player of that name would end the
    // game for the others when he left.
    QVERIFY(deliver(f.hooks, *f.cy, frameOf({"IAm", "SERVER", "1"})));
    QVERIFY(waitFor([&] { return !f.cy->connected(); }));
    QVERIFY(!f.ann->receivedKeyword(QStringLiteral("NewPlayer")) ||
            !f.ann->received(msg({"NewPlayer", "SERVER", "1"})));
    // The refusal leaves no trace: the seat keeps the name of a free one and socket 3 is the next
    // to be given out again.
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Game Host"));
    QCOMPARE(f.link.hostSession()->getNextFreeSocket(), 3);
}

void InputTest::playerJoiningAfterTheStartIsTurnedAway() {
    HostFixture f;
    QVERIFY(f.setUp());
    // In the lobby this same frame is accepted, so it is the running game that gets Cy turned
    // away.
    QVERIFY(deliver(f.hooks, *f.cy, frameOf({"IAm", "Cy", "5"})));
    QVERIFY(waitFor([&] { return !f.cy->connected(); }));
    QVERIFY(!f.link.hostSession()->isRegistered(3));
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Game Host"));
    QCOMPARE(f.link.hostSession()->getNextFreeSocket(), 3);
    QVERIFY(!f.hooks.hasLine(StatusColour,
                             QStringLiteral("Cy has just connected to your game on socket 3!")));
    QVERIFY(hostSentinel(f.link, {f.ann.get()}));  // whatever the host sent Ann has arrived
    QVERIFY(!f.ann->received(msg({"NewPlayer", "Cy", "5"})));
    // The answer a player gets on joining is the host's own name and colour, Hal and 2 from the
    // fixture; Cy must not get it.
    QVERIFY(!f.cy->received(msg({"IAm", "Hal", "2"})));
    QVERIFY(f.hooks.errors.isEmpty());
}

// A box opened by Ann's first frame holds every later one from another connection to a red
// line; once it is closed the next frame opens a box again. When the first box is a receive
// error, `firstStep` is its step; `again` is what opens the next one (a box of its own when
// `againIsBox`, a receive error otherwise).
void InputTest::boxesOpenOneAtATime_data() {
    // `first` and `again` are sent by Ann, `second` by Bob. `redLineHolds` is text the red line
    // for `second` must contain, and an empty `firstStep` means the first box is not a receive
    // error.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("redLineHolds");
    QTest::addColumn<QString>("firstStep");
    QTest::addColumn<QByteArray>("again");
    QTest::addColumn<bool>("againIsBox");
    const QByteArray hello = frameOf({"Hello", "Ann"});
    const QByteArray badSquare = frameOf({"Move", "Ann", "x"});
    const QByteArray unknown = frameOf({"Hello", "Bob"});
    // Colour 80 lies outside 1 to 6, and it need not be Bob's turn for a colour change, so this
    // reaches the range check.
    const QByteArray badColour = frameOf({"CounterChange", "Bob", "80"});
    const QByteArray helloAgain = frameOf({"Hello", "again"});
    const QString colourStep = QStringLiteral("Host.CounterChange.counter colour");
    const QString squareStep = QStringLiteral("Host.Move.square");
    QTest::newRow("unknown keyword while its box is open")
        << hello << unknown << QStringLiteral("Hello") << QString() << helloAgain << true;
    QTest::newRow("receive error while the box is open")
        << hello << badColour << colourStep << QString() << helloAgain << true;
    QTest::newRow("unknown keyword while an error box is open")
        << badSquare << unknown << QStringLiteral("Hello") << squareStep << helloAgain << true;
    QTest::newRow("receive error while an error box is open")
        << badSquare << badColour << colourStep << squareStep << frameOf({"Move", "Ann", "-4"})
        << false;
}

void InputTest::boxesOpenOneAtATime() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, redLineHolds);
    QFETCH(QString, firstStep);
    QFETCH(QByteArray, again);
    QFETCH(bool, againIsBox);
    HostFixture f;
    QVERIFY(f.setUp());
    // The second frame comes from Bob while Ann's box is open.
    f.hooks.holdBoxes = true;
    QVERIFY(deliver(f.hooks, *f.ann, first));
    // The box is still open although the frame counts as handled: an open box must not stop the
    // host from reading on.
    QCOMPARE(f.hooks.openBoxes, 1);
    f.bob->sendBytes(second);
    QVERIFY(waitFor([&] {
        for (const FakeHooks::Line& l : f.hooks.history)
            if (l.colour == ErrorColour && l.text.contains(redLineHolds)) return true;
        return false;
    }));
    // Boxes and receive errors are added up, so the one allowed is Ann's, whichever kind it was;
    // Bob's frame may add to neither.
    QCOMPARE(f.hooks.boxes.size() + f.hooks.errors.size(), 1);
    if (!firstStep.isEmpty()) {
        QCOMPARE(f.hooks.errors.size(), 1);
        QCOMPARE(f.hooks.errors[0].step, firstStep);
    }
    // Once the box is closed the next one opens again.
    QVERIFY(f.hooks.closeBox());
    // Counted anew after closing, so that the checks below concern the third frame alone.
    const qsizetype boxes = f.hooks.boxes.size();
    const qsizetype errors = f.hooks.errors.size();
    QVERIFY(deliver(f.hooks, *f.ann, again));
    // Just one of the two lists may grow, and by one: the boxes when `againIsBox` is set, the
    // errors otherwise.
    QCOMPARE(f.hooks.boxes.size(), boxes + (againIsBox ? 1 : 0));
    QCOMPARE(f.hooks.errors.size(), errors + (againIsBox ? 0 : 1));
}

void InputTest::serverLeavingClearsRowZero() {
    FakeJoiner f;
    QVERIFY(f.setUp());
    QVERIFY(deliver(f.hooks, *f.host, frameOf({"Leaving", "SERVER"})));
    const qsizetype cleared = f.hooks.effects.indexOf(QStringLiteral("ClearPlayerName(0)"));
    // indexOf() gives -1 when the entry is missing, and that would pass as "before the box" in the
    // comparison below, so it is ruled out first.
    QVERIFY(cleared >= 0);
    const QString left =
        QStringLiteral("The server has left the game. You cannot continue. The game will now exit");
    QCOMPARE(f.hooks.boxes, QStringList{left});
    // The row must be cleared before the box is shown, since the game ends with it. The effect
    // list keeps the first 80 characters of a box text, hence the cut.
    QVERIFY(cleared < f.hooks.effects.indexOf(QStringLiteral("Box(%1)").arg(left.left(80))));
    QVERIFY(f.hooks.ended);
}

void InputTest::repeatedNameFillsTheNextSlotAndColoursTheFirst() {
    FakeJoiner f;
    QVERIFY(f.setUp());
    // Bob already sits in slot 2. The name goes into the next free slot, 3, but the colour is set
    // by looking the name up, and the first match is slot 2.
    QVERIFY(deliver(f.hooks, *f.host, frameOf({"NewPlayer", "Bob", "6"})));
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Bob"));
    QCOMPARE(f.lobby.slot(2).colour, 6);
    // Slot 3 keeps the colour 5 it had, as the 6 went to slot 2.
    QCOMPARE(f.lobby.slot(3).colour, 5);
    QVERIFY(f.hooks.errors.isEmpty());
}

// No display is needed: the hooks take the place of the windows, and the sockets need just the
// core event loop.
QTEST_GUILESS_MAIN(InputTest)
#include "input_test.moc"
