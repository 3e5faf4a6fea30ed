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

QByteArray P(const QStringList& pieces) { return Cp1252::encode(msg(pieces)); }
const QByteArray kNotText("\x81\x00\x9D\xFF\x7F", 5);
const QString kHuge(60 * 1024, QLatin1Char('w'));
const QString kHugeDigits(60 * 1024, QLatin1Char('7'));

// A host with Ann on socket 1 and Bob on socket 2 (both registered; unless the lobby is kept
// open, the game running and Ann's turn) and a third connection on socket 3 that has not said
// who it is.
struct HostFixture {
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};
    std::unique_ptr<RawPeer> ann, bob, cy;

    explicit HostFixture(int settleMs = 5) {
        preparePlayer(ctx, lobby, hooks, link, 1, QStringLiteral("Hal"), 2, std::chrono::microseconds{8},
                      settleMs);
    }

    std::unique_ptr<RawPeer> connect() { return connectPeer(link); }
    std::unique_ptr<RawPeer> join(const QString& name, const QString& colour, int socket) {
        return joinPeer(link, name, colour, socket);
    }
    bool setUp(bool startGame = true) {
        if (!link.host()) return false;
        ann = join(QStringLiteral("Ann"), QStringLiteral("3"), 1);
        bob = ann ? join(QStringLiteral("Bob"), QStringLiteral("4"), 2) : nullptr;
        cy = bob ? connect() : nullptr;
        if (!cy) return false;
        if (!startGame) return true;
        link.SendGameStarted();
        link.SendTurnOver();
        // Cy has not said who he is: he hears no broadcast.
        return waitFor([&] {
            return ann->received(QStringLiteral("YourTurn")) &&
                   bob->received(QStringLiteral("GameStarted"));
        });
    }
    RawPeer* peer(int i) { return i == 1 ? ann.get() : i == 2 ? bob.get() : cy.get(); }
};

// A joining player, Ann, at a hand-driven host; her lobby holds Hal (the host) and Bob.


void addRow(const char* name, int from, const QByteArray& payload, Outcome outcome,
            bool relay = false, int preScore = 0, const QByteArray& pre = {}) {
    QTest::newRow(name) << from << payload << int(outcome) << relay << preScore << pre;
}

void checkOutcome(FakeHooks& hooks, const QString& raw, Outcome outcome, int effects, int errors,
                  int boxes, const QString& role) {
    switch (outcome) {
        case Error:
            QCOMPARE(hooks.errors.size(), errors + 1);
            QCOMPARE(hooks.errors.last().raw, raw);
            QVERIFY2(hooks.errors.last().step.startsWith(role),
                     qPrintable(hooks.errors.last().step));
            QVERIFY(!hooks.errors.last().description.isEmpty());
            // A frame that fails is not half applied: no word without its score.
            QVERIFY(hooks.effects.mid(effects).filter(QStringLiteral("WordPlayed(")).isEmpty());
            break;
        case Ignored:
            QCOMPARE(hooks.errors.size(), errors);
            QCOMPARE(hooks.effects.mid(effects), QStringList());
            break;
        case Applied:
            QCOMPARE(hooks.errors.size(), errors);
            QVERIFY(hooks.effects.size() > effects);
            break;
        case Box:
            QCOMPARE(hooks.errors.size(), errors);
            QCOMPARE(hooks.boxes.size(), boxes + 1);
            QCOMPARE(hooks.boxes.last(), raw);
            break;
        case Passed:
            QCOMPARE(hooks.errors.size(), errors);
            QCOMPARE(hooks.effects.mid(effects), QStringList());
            break;
        case Refused:
            QCOMPARE(hooks.errors.size(), errors);
            QCOMPARE(hooks.effects.size(), effects + 1);
            QVERIFY2(hooks.effects.last().startsWith(QLatin1String("History(")),
                     qPrintable(hooks.effects.last()));
            QCOMPARE(hooks.history.last().colour, ErrorColour);
            break;
    }
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void hostInput_data();
    void hostInput();
    void clientInput_data();
    void clientInput();
    void oversizedFrameGivesOneRedLine();
    void furtherErrorsWhileTheBoxIsOpenGoToTheHistory();
    void frameSplitAcrossReadsIsHandledWhole();
    void fourthRequestIsRefused();
    void playerCalledServerIsRefused();
    void playerJoiningAfterTheStartIsTurnedAway();
    void unknownKeywordBoxOpensOneAtATime_data();
    void unknownKeywordBoxOpensOneAtATime();
    void serverLeavingClearsRowZero();
    void repeatedNameFillsTheNextSlotAndColoursTheFirst();
};

void InputTest::hostInput_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<int>("preScore");
    QTest::addColumn<QByteArray>("pre");

    // "IAm" from the unregistered socket 3, in the lobby (rows from socket 3 run before the
    // game starts).
    addRow("IAm ok", 3, P({"IAm", "Cy", "5"}), Applied, true);
    addRow("IAm missing colour", 3, P({"IAm", "Cy"}), Error);
    addRow("IAm missing name", 3, P({"IAm"}), Error);
    addRow("IAm extra field", 3, P({"IAm", "Cy", "5", "x"}), Applied, true);
    addRow("IAm non-number", 3, P({"IAm", "Cy", "red"}), Error);
    addRow("IAm colour 0", 3, P({"IAm", "Cy", "0"}), Error);
    addRow("IAm colour 7", 3, P({"IAm", "Cy", "7"}), Error);
    addRow("IAm colour -1", 3, P({"IAm", "Cy", "-1"}), Error);
    addRow("IAm colour 65541", 3, P({"IAm", "Cy", "65541"}), Error);  // 5 after a 16-bit wrap
    addRow("IAm empty colour", 3, P({"IAm", "Cy", ""}), Error);
    addRow("IAm empty name", 3, P({"IAm", "", "5"}), Refused);
    addRow("IAm named like the host", 3, P({"IAm", "Hal", "5"}), Refused);
    addRow("IAm named like Ann", 3, P({"IAm", "Ann", "5"}), Refused);
    addRow("IAm named like the name box default", 3, P({"IAm", "Enter your name here...", "5"}),
           Refused);
    addRow("IAm named like an empty seat", 3, P({"IAm", "Game Host", "5"}), Refused);
    addRow("IAm named like Ann in other case", 3, P({"IAm", "ann", "5"}), Applied, true);
    addRow("IAm huge name", 3, P({"IAm", kHuge, "5"}), Refused);
    addRow("IAm huge colour", 3, P({"IAm", "Cy", kHugeDigits}), Refused);
    addRow("IAm name not text", 3,
           "IAm\xA7\xFE" + kNotText +
               "\xA7\xFE"
               "5",
           Applied, true);
    addRow("IAm again from Ann", 1, P({"IAm", "Bob", "4"}), Ignored);

    addRow("Msg ok", 1, P({"Msg", "Ann", "hello", "255"}), Applied, true);
    addRow("Msg missing colour", 1, P({"Msg", "Ann", "hello"}), Error);
    addRow("Msg missing text", 1, P({"Msg", "Ann"}), Error);
    addRow("Msg missing name", 1, P({"Msg"}), Error);
    addRow("Msg extra field", 1, P({"Msg", "Ann", "hi", "255", "x"}), Applied, true);
    addRow("Msg separator in text", 1, P({"Msg", "Ann", "a", "b", "255"}), Error);
    addRow("Msg non-number", 1, P({"Msg", "Ann", "hi", "blue"}), Error);
    addRow("Msg negative colour", 1, P({"Msg", "Ann", "hi", "-1"}), Error);
    addRow("Msg colour beyond RGB", 1, P({"Msg", "Ann", "hi", "16777216"}), Error);
    addRow("Msg colour beyond 32 bits", 1, P({"Msg", "Ann", "hi", "4294967296"}), Error);
    addRow("Msg empty colour", 1, P({"Msg", "Ann", "hi", ""}), Error);
    addRow("Msg empty text", 1, P({"Msg", "Ann", "", "255"}), Applied, true);
    addRow("Msg empty name", 1, P({"Msg", "", "hi", "255"}), Ignored);
    addRow("Msg huge text", 1, P({"Msg", "Ann", kHuge, "255"}), Applied, true);
    addRow("Msg huge colour", 1, P({"Msg", "Ann", "hi", kHugeDigits}), Error);
    addRow("Msg text not text", 1,
           "Msg\xA7\xFE"
           "Ann\xA7\xFE" +
               kNotText +
               "\xA7\xFE"
               "255",
           Applied, true);
    addRow("Msg name not text", 1,
           "Msg\xA7\xFE" + kNotText +
               "\xA7\xFE"
               "hi\xA7\xFE"
               "255",
           Ignored);
    addRow("Msg forged", 1, P({"Msg", "Bob", "hi", "255"}), Ignored);
    addRow("Msg named like the host", 1, P({"Msg", "Hal", "hi", "255"}), Ignored);

    addRow("CantMakeWord ok", 1, P({"CantMakeWord", "Ann"}), Passed, true);
    addRow("CantMakeWord missing name", 1, P({"CantMakeWord"}), Error);
    addRow("CantMakeWord extra field", 1, P({"CantMakeWord", "Ann", "x"}), Passed, true);
    addRow("CantMakeWord empty name", 1, P({"CantMakeWord", ""}), Ignored);
    addRow("CantMakeWord huge name", 1, P({"CantMakeWord", kHuge}), Refused);
    addRow("CantMakeWord name not text", 1, "CantMakeWord\xA7\xFE" + kNotText, Ignored);
    addRow("CantMakeWord forged", 1, P({"CantMakeWord", "Bob"}), Ignored);
    addRow("CantMakeWord not his turn", 2, P({"CantMakeWord", "Bob"}), Ignored);
    addRow("CantMakeWord unregistered", 3, P({"CantMakeWord", "Game Host"}), Ignored);

    addRow("Leaving ok", 1, P({"Leaving", "Ann"}), Applied, true);
    addRow("Leaving missing name", 1, P({"Leaving"}), Error);
    addRow("Leaving extra field", 1, P({"Leaving", "Ann", "x"}), Applied, true);
    addRow("Leaving empty name", 1, P({"Leaving", ""}), Ignored);
    addRow("Leaving huge name", 1, P({"Leaving", kHuge}), Refused);
    addRow("Leaving name not text", 1, "Leaving\xA7\xFE" + kNotText, Ignored);
    addRow("Leaving forged", 1, P({"Leaving", "Bob"}), Ignored);
    addRow("Leaving as SERVER", 1, P({"Leaving", "SERVER"}), Ignored);

    addRow("Move ok", 1, P({"Move", "Ann", "12"}), Applied, true);
    addRow("Move leading zero", 1, P({"Move", "Ann", "012"}), Applied, true);
    addRow("Move square 75", 1, P({"Move", "Ann", "75"}), Applied, true);
    addRow("Move missing square", 1, P({"Move", "Ann"}), Error);
    addRow("Move missing name", 1, P({"Move"}), Error);
    addRow("Move extra field", 1, P({"Move", "Ann", "12", "x"}), Applied, true);
    addRow("Move non-number", 1, P({"Move", "Ann", "twelve"}), Error);
    addRow("Move blank in number", 1, P({"Move", "Ann", " 12"}), Error);
    addRow("Move negative", 1, P({"Move", "Ann", "-1"}), Error);
    addRow("Move square 76", 1, P({"Move", "Ann", "76"}), Error);
    addRow("Move beyond 16 bits", 1, P({"Move", "Ann", "65548"}), Error);
    addRow("Move empty square", 1, P({"Move", "Ann", ""}), Error);
    addRow("Move huge square", 1, P({"Move", "Ann", kHugeDigits}), Refused);
    addRow("Move square not text", 1,
           "Move\xA7\xFE"
           "Ann\xA7\xFE" +
               kNotText,
           Error);
    addRow("Move forged", 1, P({"Move", "Bob", "12"}), Ignored);
    addRow("Move forged bad square", 1, P({"Move", "Bob", "99"}), Ignored);
    addRow("Move not his turn", 2, P({"Move", "Bob", "12"}), Refused);
    addRow("Move not his turn bad square", 2, P({"Move", "Bob", "99"}), Refused);

    addRow("CounterChange ok", 1, P({"CounterChange", "Ann", "6"}), Applied, true);
    addRow("CounterChange missing colour", 1, P({"CounterChange", "Ann"}), Error);
    addRow("CounterChange extra field", 1, P({"CounterChange", "Ann", "6", "x"}), Applied, true);
    addRow("CounterChange non-number", 1, P({"CounterChange", "Ann", "six"}), Error);
    addRow("CounterChange colour 0", 1, P({"CounterChange", "Ann", "0"}), Error);
    addRow("CounterChange colour 7", 1, P({"CounterChange", "Ann", "7"}), Error);
    addRow("CounterChange negative", 1, P({"CounterChange", "Ann", "-3"}), Error);
    addRow("CounterChange empty colour", 1, P({"CounterChange", "Ann", ""}), Error);
    addRow("CounterChange huge colour", 1, P({"CounterChange", "Ann", kHugeDigits}), Refused);
    addRow("CounterChange forged", 1, P({"CounterChange", "Bob", "6"}), Ignored);

    addRow("MadeWord ok", 1, P({"MadeWord", "Ann", "CAT", "9"}), Applied, true);
    addRow("MadeWord negative score", 1, P({"MadeWord", "Ann", "CAT", "-9"}), Refused);
    addRow("MadeWord score too high", 1, P({"MadeWord", "Ann", "CAT", "10"}), Refused);
    addRow("MadeWord score zero", 1, P({"MadeWord", "Ann", "CAT", "0"}), Refused);
    addRow("MadeWord doubled", 1, P({"MadeWord", "Ann", "CAT", "18"}), Applied, true);
    addRow("MadeWord one letter", 1, P({"MadeWord", "Ann", "A", "1"}), Applied, true);
    addRow("MadeWord nine letters doubled", 1, P({"MadeWord", "Ann", "ABCDEFGHI", "162"}),
           Applied, true);
    addRow("MadeWord ten letters", 1, P({"MadeWord", "Ann", "ABCDEFGHIJ", "100"}), Applied,
           true);
    addRow("MadeWord ten letters doubled", 1, P({"MadeWord", "Ann", "ABCDEFGHIJ", "200"}),
           Refused);
    addRow("MadeWord eleven letters", 1, P({"MadeWord", "Ann", "ABCDEFGHIJK", "121"}), Refused);
    addRow("MadeWord not his turn", 2, P({"MadeWord", "Bob", "CAT", "9"}), Refused);
    addRow("MadeWord missing score", 1, P({"MadeWord", "Ann", "CAT"}), Error);
    addRow("MadeWord missing word", 1, P({"MadeWord", "Ann"}), Error);
    addRow("MadeWord extra field", 1, P({"MadeWord", "Ann", "CAT", "9", "x"}), Applied, true);
    addRow("MadeWord non-number", 1, P({"MadeWord", "Ann", "CAT", "nine"}), Error);
    addRow("MadeWord score beyond 16 bits", 1, P({"MadeWord", "Ann", "CAT", "40000"}), Error);
    addRow("MadeWord empty score", 1, P({"MadeWord", "Ann", "CAT", ""}), Error);
    addRow("MadeWord empty word", 1, P({"MadeWord", "Ann", "", "9"}), Refused);
    addRow("MadeWord empty word no score", 1, P({"MadeWord", "Ann", "", "0"}), Refused);
    addRow("MadeWord huge word", 1, P({"MadeWord", "Ann", kHuge, "9"}), Refused);
    addRow("MadeWord huge score", 1, P({"MadeWord", "Ann", "CAT", kHugeDigits}), Refused);
    addRow("MadeWord word not text", 1,
           "MadeWord\xA7\xFE"
           "Ann\xA7\xFE" +
               kNotText +
               "\xA7\xFE"
               "25",
           Applied, true);
    addRow("MadeWord total past 32767", 1, P({"MadeWord", "Ann", "CAT", "9"}), Applied, true,
           32760);
    addRow("MadeWord total past 32 bits", 1, P({"MadeWord", "Ann", "CAT", "9"}), Applied, true,
           2147483645);
    addRow("MadeWord total at 32767", 1, P({"MadeWord", "Ann", "CAT", "9"}), Applied, true, 32758);
    addRow("MadeWord forged", 1, P({"MadeWord", "Bob", "CAT", "9"}), Ignored);

    addRow("YourTurn at the host", 1, P({"YourTurn"}), Box);
    addRow("GameStarted at the host", 1, P({"GameStarted"}), Box);
    addRow("Who? at the host", 1, P({"Who?"}), Box);
    addRow("NewPlayer at the host", 1, P({"NewPlayer", "Zed", "1"}), Box);
    addRow("unknown keyword", 1, P({"Hello", "Ann"}), Box);
    addRow("keyword in other case", 1, P({"move", "Ann", "12"}), Box);
    addRow("keyword not text", 2, kNotText, Box);
    addRow("no keyword", 2, QByteArray(), Box);
}

void InputTest::hostInput() {
    QFETCH(int, from);
    QFETCH(QByteArray, payload);
    QFETCH(int, outcome);
    QFETCH(bool, relay);
    QFETCH(int, preScore);

    HostFixture f;
    QVERIFY(f.setUp(from != 3));
    f.hooks.scores[1] = preScore;
    RawPeer* other = f.peer(from == 1 ? 2 : 1);
    const qsizetype otherFrames = other->allFrames().size();
    const int effects = static_cast<int>(f.hooks.effects.size());
    const int errors = static_cast<int>(f.hooks.errors.size());
    const int boxes = static_cast<int>(f.hooks.boxes.size());
    const QByteArray frame = rawFrame(payload);

    QVERIFY(deliver(f.hooks, *f.peer(from), frame));
    checkOutcome(f.hooks, Cp1252::decode(frame), Outcome(outcome), effects, errors, boxes,
                 QStringLiteral("Host."));
    if (QTest::currentTestFailed()) return;
    // A played word adds to the total in full, however large it has grown.
    if (QByteArray(QTest::currentDataTag()).startsWith("MadeWord total past"))
        QCOMPARE(f.hooks.scores[1], ScoreTotal{preScore} + 9);
    if (relay) {
        QVERIFY(waitFor([&] { return other->allFrames().size() > otherFrames; }));
    } else {
        // The host's chat line after it is the only frame that reaches the other player.
        QVERIFY(hostSentinel(f.link, {other}));
        QCOMPARE(other->allFrames().size(), otherFrames + 1);
    }
}

void InputTest::clientInput_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("relay");
    QTest::addColumn<int>("preScore");
    QTest::addColumn<QByteArray>("pre");

    addRow("GameStarted ok", 0, P({"GameStarted"}), Applied);
    addRow("GameStarted extra field", 0, P({"GameStarted", "x"}), Applied);
    addRow("GameStarted twice", 0, P({"GameStarted"}), Ignored, false, 0,
           rawFrame(P({"GameStarted"})));

    addRow("IAm ok", 0, P({"IAm", "Hal", "6"}), Applied);
    addRow("IAm missing colour", 0, P({"IAm", "Hal"}), Error);
    addRow("IAm missing name", 0, P({"IAm"}), Error);
    addRow("IAm extra field", 0, P({"IAm", "Hal", "6", "x"}), Applied);
    addRow("IAm non-number", 0, P({"IAm", "Hal", "six"}), Error);
    addRow("IAm colour 0", 0, P({"IAm", "Hal", "0"}), Error);
    addRow("IAm colour 7", 0, P({"IAm", "Hal", "7"}), Error);
    addRow("IAm negative", 0, P({"IAm", "Hal", "-2"}), Error);
    addRow("IAm empty colour", 0, P({"IAm", "Hal", ""}), Error);
    addRow("IAm huge name", 0, P({"IAm", kHuge, "2"}), Refused);
    addRow("IAm huge colour", 0, P({"IAm", "Hal", kHugeDigits}), Refused);
    addRow("IAm name not text", 0,
           "IAm\xA7\xFE" + kNotText +
               "\xA7\xFE"
               "2",
           Applied);

    addRow("Who? again", 0, P({"Who?"}), Applied);
    addRow("YourTurn ok", 0, P({"YourTurn"}), Applied);
    addRow("YourTurn extra field", 0, P({"YourTurn", "x"}), Applied);

    addRow("Msg ok", 0, P({"Msg", "Bob", "hi", "255"}), Applied);
    addRow("Msg missing colour", 0, P({"Msg", "Bob", "hi"}), Error);
    addRow("Msg missing name", 0, P({"Msg"}), Error);
    addRow("Msg extra field", 0, P({"Msg", "Bob", "hi", "255", "x"}), Applied);
    addRow("Msg non-number", 0, P({"Msg", "Bob", "hi", "red"}), Error);
    addRow("Msg negative colour", 0, P({"Msg", "Bob", "hi", "-255"}), Error);
    addRow("Msg colour beyond RGB", 0, P({"Msg", "Bob", "hi", "99999999"}), Error);
    addRow("Msg empty colour", 0, P({"Msg", "Bob", "hi", ""}), Error);
    addRow("Msg empty text", 0, P({"Msg", "Bob", "", "255"}), Applied);
    addRow("Msg separator in text", 0, P({"Msg", "Bob", "a", "b", "255"}), Error);
    addRow("Msg huge text", 0, P({"Msg", "Bob", kHuge, "255"}), Applied);
    addRow("Msg text not text", 0,
           "Msg\xA7\xFE"
           "Bob\xA7\xFE" +
               kNotText +
               "\xA7\xFE"
               "255",
           Applied);

    addRow("Leaving ok", 0, P({"Leaving", "Bob"}), Applied);
    addRow("Leaving missing name", 0, P({"Leaving"}), Error);
    addRow("Leaving extra field", 0, P({"Leaving", "Bob", "x"}), Applied);
    addRow("Leaving SERVER", 0, P({"Leaving", "SERVER"}), Applied);
    addRow("Leaving unknown player", 0, P({"Leaving", "Zed"}), Ignored);
    addRow("Leaving empty name", 0, P({"Leaving", ""}), Ignored);

    addRow("Move ok", 0, P({"Move", "Hal", "40"}), Applied);
    addRow("Move missing square", 0, P({"Move", "Hal"}), Error);
    addRow("Move extra field", 0, P({"Move", "Hal", "40", "x"}), Applied);
    addRow("Move non-number", 0, P({"Move", "Hal", "forty"}), Error);
    addRow("Move negative", 0, P({"Move", "Hal", "-40"}), Error);
    addRow("Move square 76", 0, P({"Move", "Hal", "76"}), Error);
    addRow("Move empty square", 0, P({"Move", "Hal", ""}), Error);
    addRow("Move huge square", 0, P({"Move", "Hal", kHugeDigits}), Refused);
    addRow("Move square not text", 0,
           "Move\xA7\xFE"
           "Hal\xA7\xFE" +
               kNotText,
           Error);
    addRow("Move unknown player", 0, P({"Move", "Zed", "40"}), Ignored);
    addRow("Move name not text", 0,
           "Move\xA7\xFE" + kNotText +
               "\xA7\xFE"
               "40",
           Ignored);

    addRow("CounterChange ok", 0, P({"CounterChange", "Bob", "1"}), Applied);
    addRow("CounterChange missing colour", 0, P({"CounterChange", "Bob"}), Error);
    addRow("CounterChange extra field", 0, P({"CounterChange", "Bob", "1", "x"}), Applied);
    addRow("CounterChange non-number", 0, P({"CounterChange", "Bob", "one"}), Error);
    addRow("CounterChange colour 7", 0, P({"CounterChange", "Bob", "7"}), Error);
    addRow("CounterChange negative", 0, P({"CounterChange", "Bob", "-1"}), Error);
    addRow("CounterChange empty colour", 0, P({"CounterChange", "Bob", ""}), Error);
    addRow("CounterChange unknown player", 0, P({"CounterChange", "Zed", "1"}), Ignored);

    addRow("NewPlayer ok", 0, P({"NewPlayer", "Cy", "5"}), Applied);
    addRow("NewPlayer missing colour", 0, P({"NewPlayer", "Cy"}), Error);
    addRow("NewPlayer missing name", 0, P({"NewPlayer"}), Error);
    addRow("NewPlayer extra field", 0, P({"NewPlayer", "Cy", "5", "x"}), Applied);
    addRow("NewPlayer non-number", 0, P({"NewPlayer", "Cy", "five"}), Error);
    addRow("NewPlayer colour 7", 0, P({"NewPlayer", "Cy", "7"}), Error);
    addRow("NewPlayer empty colour", 0, P({"NewPlayer", "Cy", ""}), Error);
    addRow("NewPlayer huge name", 0, P({"NewPlayer", kHuge, "5"}), Refused);
    addRow("NewPlayer with the lobby full", 0, P({"NewPlayer", "Dee", "5"}), Ignored, false, 0,
           rawFrame(P({"NewPlayer", "Cy", "5"})));

    addRow("MadeWord ok", 0, P({"MadeWord", "Hal", "DOG", "9"}), Applied);
    addRow("MadeWord missing score", 0, P({"MadeWord", "Hal", "DOG"}), Error);
    addRow("MadeWord missing word", 0, P({"MadeWord", "Hal"}), Error);
    addRow("MadeWord extra field", 0, P({"MadeWord", "Hal", "DOG", "9", "x"}), Applied);
    addRow("MadeWord non-number", 0, P({"MadeWord", "Hal", "DOG", "nine"}), Error);
    addRow("MadeWord negative score", 0, P({"MadeWord", "Hal", "DOG", "-9"}), Applied);
    addRow("MadeWord score beyond 16 bits", 0, P({"MadeWord", "Hal", "DOG", "32768"}), Error);
    addRow("MadeWord empty score", 0, P({"MadeWord", "Hal", "DOG", ""}), Error);
    addRow("MadeWord huge word", 0, P({"MadeWord", "Hal", kHuge, "9"}), Refused);
    addRow("MadeWord total past 32767", 0, P({"MadeWord", "Hal", "DOG", "9"}), Applied, false,
           32760);
    addRow("MadeWord total past 32 bits", 0, P({"MadeWord", "Hal", "DOG", "9"}), Applied, false,
           2147483645);
    addRow("MadeWord unknown player", 0, P({"MadeWord", "Zed", "DOG", "9"}), Ignored);

    addRow("CantMakeWord at a joining player", 0, P({"CantMakeWord", "Bob"}), Ignored);
    addRow("unknown keyword", 0, P({"Hello"}), Ignored);
    addRow("keyword not text", 0, kNotText, Ignored);
}

void InputTest::clientInput() {
    QFETCH(QByteArray, payload);
    QFETCH(int, outcome);
    QFETCH(int, preScore);
    QFETCH(QByteArray, pre);

    FakeJoiner f;
    QVERIFY(f.setUp());
    f.hooks.scores[1] = preScore;
    if (!pre.isEmpty()) QVERIFY(deliver(f.hooks, *f.host, pre));
    const int effects = static_cast<int>(f.hooks.effects.size());
    const int errors = static_cast<int>(f.hooks.errors.size());
    const int boxes = static_cast<int>(f.hooks.boxes.size());
    const QByteArray frame = rawFrame(payload);
    QVERIFY(deliver(f.hooks, *f.host, frame));
    checkOutcome(f.hooks, Cp1252::decode(frame), Outcome(outcome), effects, errors, boxes,
                 QStringLiteral("Client."));
    if (QTest::currentTestFailed()) return;
    // A played word adds to the total in full, however large it has grown.
    if (QByteArray(QTest::currentDataTag()).startsWith("MadeWord total past"))
        QCOMPARE(f.hooks.scores[1], ScoreTotal{preScore} + 9);
}

void InputTest::oversizedFrameGivesOneRedLine() {
    HostFixture f;
    QVERIFY(f.setUp());
    const QByteArray big = MessageWriter::encodeFrame(
        msg({"Msg", "Ann", QString(70 * 1024, QLatin1Char('a')), "255"}));
    f.ann->sendBytes(big);
    QVERIFY(deliver(f.hooks, *f.ann, MessageWriter::encodeFrame(msg({"Move", "Ann", "5"}))));
    QCOMPARE(f.hooks.squares[1], 5);
    int red = 0;
    for (const FakeHooks::Line& l : f.hooks.history) red += l.colour == ErrorColour ? 1 : 0;
    QCOMPARE(red, 1);
    QVERIFY(!f.hooks.hasLine(ReceivedTraceColour, Cp1252::decode(big)));
    QVERIFY(f.hooks.errors.isEmpty());
}

void InputTest::furtherErrorsWhileTheBoxIsOpenGoToTheHistory() {
    HostFixture f;
    QVERIFY(f.setUp());
    f.hooks.holdBoxes = true;
    QVERIFY(deliver(f.hooks, *f.ann, MessageWriter::encodeFrame(msg({"Move", "Ann", "x"}))));
    QCOMPARE(f.hooks.openBoxes, 1);
    // From another connection while the box is open: a red line.
    f.bob->sendBytes(MessageWriter::encodeFrame(msg({"CounterChange", "Bob", "80"})));
    QVERIFY(waitFor([&] {
        for (const FakeHooks::Line& l : f.hooks.history)
            if (l.colour == ErrorColour &&
                l.text.contains(QLatin1String("Host.CounterChange.counter colour")))
                return true;
        return false;
    }));
    QCOMPARE(f.hooks.errors.size(), 1);
    QCOMPARE(f.hooks.errors[0].step, QStringLiteral("Host.Move.square"));
    // Once the box is closed the next error opens a box again.
    QVERIFY(f.hooks.closeBox());
    QVERIFY(deliver(f.hooks, *f.ann, MessageWriter::encodeFrame(msg({"Move", "Ann", "-4"}))));
    QCOMPARE(f.hooks.errors.size(), 2);
}

void InputTest::frameSplitAcrossReadsIsHandledWhole() {
    HostFixture f(2000);
    QVERIFY(f.setUp());
    const QByteArray frame = MessageWriter::encodeFrame(msg({"Msg", "Ann", "hello there", "255"}));
    f.ann->sendBytes(frame.left(21));
    // Bob's chat line, sent after Ann's first piece, is handled (the marker of the frame behind
    // it ends it at once); Ann's frame still waits for the rest.
    const QByteArray sentinel =
        MessageWriter::encodeFrame(msg({"Msg", "Bob", nextSentinel(), "0"}));
    const int traced = f.hooks.countLines(ReceivedTraceColour, Cp1252::decode(sentinel));
    f.bob->sendBytes(sentinel + MessageWriter::encodeFrame(msg({"Msg", "Bob", "later", "0"})));
    QVERIFY(waitFor([&] {
        return f.hooks.countLines(ReceivedTraceColour, Cp1252::decode(sentinel)) > traced;
    }));
    QVERIFY(!f.hooks.hasLine(colourValue(255, 0, 0), QStringLiteral("Ann: hello there")));
    f.ann->sendBytes(frame.mid(21));
    QVERIFY(waitFor([&] { return f.hooks.hasLine(255, QStringLiteral("Ann: hello there")); }));
    QVERIFY(f.hooks.errors.isEmpty());
    // An unfinished frame is handled once the stream has been quiet for the settle time.
    HostFixture quick(30);
    QVERIFY(quick.setUp());
    QVERIFY(deliver(quick.hooks, *quick.ann, MessageWriter::encodeFrame(msg({"Move", "Ann"}))));
    QCOMPARE(quick.hooks.errors.size(), 1);
    QCOMPARE(quick.hooks.errors[0].step, QStringLiteral("Host.Move.square"));
}

void InputTest::fourthRequestIsRefused() {
    HostFixture f;
    QVERIFY(f.setUp(false));
    f.cy->send(msg({"IAm", "Cy", "6"}));
    QVERIFY(waitFor([&] { return f.link.hostSession()->isRegistered(3); }));
    QCOMPARE(f.link.hostSession()->GetNextFreeSocket(), 4);
    const qsizetype lines = f.hooks.history.size();
    auto fourth = RawPeer::connectTo(f.link.listeningPort());
    QVERIFY(waitFor([&] { return fourth->connected(); }));
    QVERIFY(waitFor([&] { return !fourth->connected(); }));
    QVERIFY(fourth->allFrames().isEmpty());
    QCOMPARE(f.hooks.history.size(), lines);
    QVERIFY(f.link.hostSession()->isRegistered(3));
}

void InputTest::playerCalledServerIsRefused() {
    HostFixture f;
    QVERIFY(f.setUp(false));
    QVERIFY(deliver(f.hooks, *f.cy, MessageWriter::encodeFrame(msg({"IAm", "SERVER", "1"}))));
    QVERIFY(waitFor([&] { return !f.cy->connected(); }));
    QVERIFY(!f.ann->receivedKeyword(QStringLiteral("NewPlayer")) ||
            !f.ann->received(msg({"NewPlayer", "SERVER", "1"})));
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Game Host"));
    QCOMPARE(f.link.hostSession()->GetNextFreeSocket(), 3);
}

void InputTest::playerJoiningAfterTheStartIsTurnedAway() {
    HostFixture f;
    QVERIFY(f.setUp());
    QVERIFY(deliver(f.hooks, *f.cy, MessageWriter::encodeFrame(msg({"IAm", "Cy", "5"}))));
    QVERIFY(waitFor([&] { return !f.cy->connected(); }));
    QVERIFY(!f.link.hostSession()->isRegistered(3));
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Game Host"));
    QCOMPARE(f.link.hostSession()->GetNextFreeSocket(), 3);
    QVERIFY(!f.hooks.hasLine(StatusColour,
                             QStringLiteral("Cy has just connected to your game on socket 3!")));
    QVERIFY(hostSentinel(f.link, {f.ann.get()}));  // whatever the host sent Ann has arrived
    QVERIFY(!f.ann->received(msg({"NewPlayer", "Cy", "5"})));
    QVERIFY(!f.cy->received(msg({"IAm", "Hal", "2"})));
    QVERIFY(f.hooks.errors.isEmpty());
}

void InputTest::unknownKeywordBoxOpensOneAtATime_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("redLineHolds");
    const QByteArray unknown = MessageWriter::encodeFrame(msg({"Hello", "Bob"}));
    const QByteArray badColour = MessageWriter::encodeFrame(msg({"CounterChange", "Bob", "80"}));
    QTest::newRow("unknown keyword while its box is open")
        << MessageWriter::encodeFrame(msg({"Hello", "Ann"})) << unknown << QStringLiteral("Hello");
    QTest::newRow("receive error while the box is open")
        << MessageWriter::encodeFrame(msg({"Hello", "Ann"})) << badColour
        << QStringLiteral("Host.CounterChange.counter colour");
    QTest::newRow("unknown keyword while an error box is open")
        << MessageWriter::encodeFrame(msg({"Move", "Ann", "x"})) << unknown
        << QStringLiteral("Hello");
}

void InputTest::unknownKeywordBoxOpensOneAtATime() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, redLineHolds);
    HostFixture f;
    QVERIFY(f.setUp());
    // The second frame comes from Bob while Ann's box is open.
    f.hooks.holdBoxes = true;
    QVERIFY(deliver(f.hooks, *f.ann, first));
    QCOMPARE(f.hooks.openBoxes, 1);
    f.bob->sendBytes(second);
    QVERIFY(waitFor([&] {
        for (const FakeHooks::Line& l : f.hooks.history)
            if (l.colour == ErrorColour && l.text.contains(redLineHolds)) return true;
        return false;
    }));
    QCOMPARE(f.hooks.boxes.size() + f.hooks.errors.size(), 1);
    // Once the box is closed the next unknown keyword opens a box again.
    QVERIFY(f.hooks.closeBox());
    const qsizetype boxes = f.hooks.boxes.size();
    QVERIFY(deliver(f.hooks, *f.ann, MessageWriter::encodeFrame(msg({"Hello", "again"}))));
    QCOMPARE(f.hooks.boxes.size(), boxes + 1);
}

void InputTest::serverLeavingClearsRowZero() {
    FakeJoiner f;
    QVERIFY(f.setUp());
    QVERIFY(deliver(f.hooks, *f.host, MessageWriter::encodeFrame(msg({"Leaving", "SERVER"}))));
    const qsizetype cleared = f.hooks.effects.indexOf(QStringLiteral("ClearPlayerName(0)"));
    QVERIFY(cleared >= 0);
    const QString left =
        QStringLiteral("The server has left the game. You cannot continue. The game will now exit");
    QCOMPARE(f.hooks.boxes, QStringList{left});
    QVERIFY(cleared < f.hooks.effects.indexOf(QStringLiteral("Box(%1)").arg(left.left(80))));
    QVERIFY(f.hooks.ended);
}

void InputTest::repeatedNameFillsTheNextSlotAndColoursTheFirst() {
    FakeJoiner f;
    QVERIFY(f.setUp());
    QVERIFY(deliver(f.hooks, *f.host, MessageWriter::encodeFrame(msg({"NewPlayer", "Bob", "6"}))));
    QCOMPARE(f.lobby.slot(3).name, QStringLiteral("Bob"));
    QCOMPARE(f.lobby.slot(2).colour, 6);
    QCOMPARE(f.lobby.slot(3).colour, 5);
    QVERIFY(f.hooks.errors.isEmpty());
}

QTEST_GUILESS_MAIN(InputTest)
#include "input_test.moc"
