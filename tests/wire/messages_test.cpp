// The typed messages without sockets: the keyword table, the builders (byte for byte as the
// game has always sent them), the parsers, and text fields that hold the wire's own bytes.
#include "wire/messages.h"

#include <gtest/gtest.h>

#include "../wiretext.h"
#include "cp1252.h"
#include "framereader.h"
#include "messagewriter.h"

namespace {

// Turns a string of hex digits into the bytes they spell, so an expected frame can be written out
// in full and compared with encodeFrame's output.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// The separator is the pair 0xA7 0xFE, and the marker also starts with 0xA7. That shared first
// character is why the SafeText cases below have to tell a lone 0xA7 from one that begins a pair.
const QString kSep = wire::fieldSeparator();
const QString kMarker = wire::messageMarker();

// Puts the marker in front of a built or handwritten text, because wire::build returns the text
// without it and the parsers refuse a frame that lacks it.
wire::ReceivedMessage frameOf(const QString& text) {
    return wire::ReceivedMessage(wire::frameText(text));
}

// Every kind once, with plain texts.
std::vector<wire::Message> oneOfEach() {
    // Listed in the same order as the keyword table. A new kind needs an entry here as well, or
    // the keyword check and the round trip below will pass without covering it.
    return {wire::Who{},
            wire::IAm{"Ann", 3},
            wire::NewPlayer{"Bob", 1},
            wire::CounterChange{"Cy", 6},
            wire::GameStarted{},
            wire::Move{"Ann", 12},
            wire::YourTurn{},
            wire::CantMakeWord{"Bob"},
            wire::MadeWord{"Cy", "QUIZ", 32},
            wire::Msg{"Ann", QString::fromUtf16(u"J\u00F6rg says hi"), 16711680},
            wire::Leaving{"SERVER"}};
}

}  // namespace

TEST(KeywordTable, HoldsEveryKindOnceInCatalogueOrder) {
    // The expected keywords and field counts are written out by hand, so a change to the table
    // shows up here and cannot silently alter what travels between copies.
    const auto table = wire::keywordTable();
    ASSERT_EQ(table.size(), 11u);
    const char* keywords[] = {"Who?",        "IAm",  "NewPlayer", "CounterChange",
                              "GameStarted", "Move", "YourTurn",  "CantMakeWord",
                              "MadeWord",    "Msg",  "Leaving"};
    // Counts leave out the keyword itself: Move has 2, the name and the square.
    const int fields[] = {0, 2, 2, 2, 0, 2, 0, 1, 3, 3, 1};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A kind's enum value must equal its position in the table, so a new kind goes into both
        // at the same place.
        EXPECT_EQ(static_cast<std::size_t>(table[i].kind), i);
        EXPECT_EQ(table[i].keyword, QLatin1String(keywords[i]));
        EXPECT_EQ(table[i].fields, fields[i]) << keywords[i];
        EXPECT_EQ(wire::kindOf(table[i].keyword), table[i].kind);
    }
    // Lookup is exact: case matters, and the question mark is part of the keyword "Who?".
    EXPECT_EQ(wire::kindOf(u"move"), std::nullopt);
    EXPECT_EQ(wire::kindOf(u"Who"), std::nullopt);
    EXPECT_EQ(wire::kindOf(u"Hello"), std::nullopt);
    // Ties three things together for each kind: the message type's kind, the table's keyword for
    // it, and the keyword actually read back from the built frame.
    for (const wire::Message& m : oneOfEach())
        EXPECT_EQ(wire::infoOf(wire::kindOf(m)).keyword,
                  wire::ReceivedMessage(wire::frameText(wire::build(m))).keyword());
}

TEST(Builders, SendTheBytesTheGameHasAlwaysSent) {
    // The frame is the marker, then the keyword and each field, each preceded by the separator
    // A7FE. Numbers travel as decimal digits, so square 12 ends the frame as 3132. No length or
    // terminator follows.
    EXPECT_EQ(messagewriter::encodeFrame(wire::build(wire::Move{"Ann", 12})),
              hex("A7B6807C7CFEB0B5F1D0A7FE4D6F7665A7FE416E6EA7FE3132"));
    // With no fields the frame stops right after the keyword, without a trailing separator.
    EXPECT_EQ(messagewriter::encodeFrame(wire::build(wire::YourTurn{})),
              hex("A7B6807C7CFEB0B5F1D0A7FE596F75725475726E"));
    // An empty text still takes its place: MadeWord with no word gives two separators in a row, so
    // the score stays the third field. Negative scores carry a plain minus sign.
    const struct {
        wire::Message message;
        QStringList pieces;
    } cases[] = {
        {wire::Who{}, {"Who?"}},
        {wire::IAm{"Ann", 3}, {"IAm", "Ann", "3"}},
        {wire::IAm{"", 5}, {"IAm", "", "5"}},
        {wire::NewPlayer{"Bob", 1}, {"NewPlayer", "Bob", "1"}},
        {wire::CounterChange{"Cy", 6}, {"CounterChange", "Cy", "6"}},
        {wire::GameStarted{}, {"GameStarted"}},
        {wire::Move{"Ann", 0}, {"Move", "Ann", "0"}},
        {wire::CantMakeWord{"Bob"}, {"CantMakeWord", "Bob"}},
        {wire::MadeWord{"Cy", "QUIZ", 32}, {"MadeWord", "Cy", "QUIZ", "32"}},
        {wire::MadeWord{"Cy", "", 0}, {"MadeWord", "Cy", "", "0"}},
        {wire::MadeWord{"Cy", "AB", -4}, {"MadeWord", "Cy", "AB", "-4"}},
        {wire::Msg{"Ann", "hi", 255}, {"Msg", "Ann", "hi", "255"}},
        {wire::Msg{"Ann", "", 0}, {"Msg", "Ann", "", "0"}},
        {wire::Leaving{"SERVER"}, {"Leaving", "SERVER"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wire::build(c.message), msg(c.pieces)) << c.pieces.join('|').toStdString();
}

TEST(Parsers, ReadBackWhatTheBuildersWrote) {
    for (const wire::Message& m : oneOfEach()) {
        const auto parsed = wire::parse(frameOf(wire::build(m)));
        // Must be an ASSERT, since std::get on the other alternative throws.
        ASSERT_TRUE(std::holds_alternative<wire::Message>(parsed)) << wire::build(m).toStdString();
        EXPECT_EQ(std::get<wire::Message>(parsed), m);
    }
    // Pieces beyond a kind's fields are ignored.
    const auto move = wire::parse(frameOf("Move" + kSep + "Ann" + kSep + "7" + kSep + "x"));
    ASSERT_TRUE(std::holds_alternative<wire::Message>(move));
    EXPECT_EQ(std::get<wire::Message>(move), wire::Message(wire::Move{"Ann", 7}));
}

TEST(Parsers, NameTheFieldThatFails) {
    // Fields are checked from left to right and the first that fails is named, so a bare "Move"
    // reports the name and not the square. Several cases sit one step outside a range: score 32768
    // is one past the 16-bit maximum, and chat colour 16777216 is 2 to the power 24. A separator
    // inside a chat text shifts the fields, so "b" is read as the colour.
    const struct {
        QString raw;
        const char* what;
    } cases[] = {
        {"Move" + kSep + "Ann" + kSep + "76", "square"},
        {"Move" + kSep + "Ann" + kSep + "-1", "square"},
        {"Move" + kSep + "Ann" + kSep + "1 2", "square"},
        {"Move" + kSep + "Ann", "square"},
        {"Move", "name"},
        {"IAm" + kSep + "Ann" + kSep + "7", "counter colour"},
        {"IAm" + kSep + "Ann" + kSep + "0", "counter colour"},
        {"NewPlayer" + kSep + "Bob" + kSep + "x", "counter colour"},
        {"CounterChange" + kSep + "Cy", "counter colour"},
        {"MadeWord" + kSep + "Cy" + kSep + "CAT" + kSep + "32768", "score"},
        {"MadeWord" + kSep + "Cy" + kSep + "CAT", "score"},
        {"MadeWord" + kSep + "Cy", "word"},
        {"Msg" + kSep + "Ann" + kSep + "a" + kSep + "16777216", "chat colour"},
        {"Msg" + kSep + "Ann" + kSep + "a" + kSep + "b" + kSep + "255", "chat colour"},
        {"Msg" + kSep + "Ann" + kSep + "a" + kSep + "-1", "chat colour"},
        {"CantMakeWord", "name"},
        {"Leaving", "name"},
        {"Hello" + kSep + "x", "keyword"},
        {"yourturn", "keyword"},
    };
    for (const auto& c : cases) {
        const auto parsed = wire::parse(frameOf(c.raw));
        ASSERT_TRUE(std::holds_alternative<wire::ParseError>(parsed)) << c.raw.toStdString();
        EXPECT_EQ(std::get<wire::ParseError>(parsed).what, QLatin1String(c.what))
            << c.raw.toStdString();
        EXPECT_FALSE(std::get<wire::ParseError>(parsed).description.isEmpty());
    }
    // The text is otherwise a valid Move, so the missing marker is the only thing that can be
    // refused.
    const auto noMarker = wire::parse(wire::ReceivedMessage("Move" + kSep + "Ann" + kSep + "1"));
    EXPECT_EQ(std::get<wire::ParseError>(noMarker).what, QStringLiteral("marker"));
    // Read as one kind, another kind's frame is refused.
    const wire::Reading wrong =
        wire::read(frameOf(wire::build(wire::Leaving{"Ann"})), wire::Kind::Move);
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->what, QStringLiteral("keyword"));
}

TEST(Roles, HandleTheirOwnKeywords) {
    using wire::Kind;
    using wire::Role;
    // "CantMakeWord" reaches a joining copy too: the host tells it of another player's
    // finished turn.
    for (Kind k : {Kind::IAm, Kind::Msg, Kind::Leaving, Kind::Move, Kind::CounterChange,
                   Kind::MadeWord, Kind::CantMakeWord}) {
        // These seven kinds travel in both directions, so both roles must accept them.
        EXPECT_TRUE(wire::handledBy(Role::Host, k));
        EXPECT_TRUE(wire::handledBy(Role::Joining, k));
    }
    for (Kind k : {Kind::Who, Kind::NewPlayer, Kind::GameStarted, Kind::YourTurn}) {
        // These four are for a joining copy only; between them the two loops cover all eleven
        // kinds.
        EXPECT_FALSE(wire::handledBy(Role::Host, k));
        EXPECT_TRUE(wire::handledBy(Role::Joining, k));
    }
}

// Text fields that hold the separator pair or the marker: the sender replaces the "§" that
// would begin one, so the receiver cuts the same frame and the same fields as were built.
TEST(SafeText, EveryFrameSplitsAsItWasBuilt) {
    // Only the 0xA7 that begins a separator or a whole marker becomes "?"; what follows it stays.
    // In 0xA7 0xA7 0xFE the first character is kept and the second replaced, because only the
    // second starts a pair.
    const QString s = kSep, m = kMarker;
    const QString sect = QString(QChar(0xA7));
    const struct {
        QString text;
        QString sent;
    } cases[] = {
        {"plain", "plain"},
        {"a" + s + "b", "a?" + QString(QChar(0xFE)) + "b"},
        {s, "?" + QString(QChar(0xFE))},
        {s + s, "?" + QString(QChar(0xFE)) + "?" + QString(QChar(0xFE))},
        {sect + s, sect + "?" + QString(QChar(0xFE))},
        {"x" + m + "y", "x?" + m.mid(1) + "y"},
        {m + s, "?" + m.mid(1) + "?" + QString(QChar(0xFE))},
        {sect, sect},                              // a lone section sign travels as it is
        {sect + QChar(0xB6), sect + QChar(0xB6)},  // so does the marker's first pair alone
        {"end" + sect, "end" + sect},
        {QString(QChar(0xFE)) + "start", QString(QChar(0xFE)) + "start"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wire::safeText(c.text), c.sent) << c.text.toStdString();
        // The eight kinds that carry text, each with the awkward text in every text field it has.
        const std::vector<wire::Message> built = {
            wire::Msg{c.text, c.text, 255}, wire::MadeWord{c.text, c.text, 9},
            wire::IAm{c.text, 2},           wire::Leaving{c.text},
            wire::Move{c.text, 3},          wire::CounterChange{c.text, 4},
            wire::NewPlayer{c.text, 1},     wire::CantMakeWord{c.text}};
        for (const wire::Message& message : built) {
            // Two frames back to back through the frame reader, as they travel.
            FrameReader reader;
            QByteArray stream = messagewriter::encodeFrame(wire::build(message));
            // The second frame's marker is what shows where the first one ends. It also puts a
            // text ending in a lone 0xA7 directly before another 0xA7, where a careless search
            // could cut in the wrong place.
            stream += messagewriter::encodeFrame(wire::build(wire::YourTurn{}));
            QList<QByteArray> frames = reader.feed(stream);
            // Nothing after the last frame marks its end, so whatever the reader still holds is
            // taken out explicitly.
            frames.append(reader.takePending());
            ASSERT_EQ(frames.size(), 2) << c.text.toStdString();
            const wire::ReceivedMessage received(cp1252::decode(frames[0]));
            EXPECT_EQ(received.fieldCount(), wire::infoOf(wire::kindOf(message)).fields)
                << c.text.toStdString();
            const auto parsed = wire::parse(received);
            ASSERT_TRUE(std::holds_alternative<wire::Message>(parsed)) << c.text.toStdString();
            // Compares the built texts and not the messages: the original may hold a separator
            // where the parsed one holds "?" and 0xFE. Building both again gives the same text
            // only because safeText leaves its own output alone, which the next check confirms.
            EXPECT_EQ(wire::build(std::get<wire::Message>(parsed)), wire::build(message));
            EXPECT_EQ(wire::safeText(c.sent), c.sent);  // safe text stays as it is
        }
    }
}

// What the receive handlers act on: a frame read as far as it goes, the failing field named
// by its number, and the fields before it as they arrived.
TEST(Reading, KeepsTheFieldsBeforeTheOneThatFails) {
    // Field numbers start at 1 after the keyword. The failing field and those after it keep their
    // defaults, so Move with square 76 reads as "Ann" and 0, with field 2 reported.
    const struct {
        QString raw;
        wire::Kind kind;
        int field;  // 0: reads whole
        wire::Message partial;
    } cases[] = {
        {"Move" + kSep + "Ann" + kSep + "76", wire::Kind::Move, 2, wire::Move{"Ann", 0}},
        {"Move" + kSep + "Ann" + kSep + "12", wire::Kind::Move, 0, wire::Move{"Ann", 12}},
        {"Move", wire::Kind::Move, 1, wire::Move{}},
        {"MadeWord" + kSep + "Cy" + kSep + "CAT", wire::Kind::MadeWord, 3,
         wire::MadeWord{"Cy", "CAT", 0}},
        {"IAm" + kSep + "Hal", wire::Kind::IAm, 2, wire::IAm{"Hal", 0}},
        {"Msg" + kSep + "Ann" + kSep + "a" + kSep + "b" + kSep + "255", wire::Kind::Msg, 3,
         wire::Msg{"Ann", "a", 0}},
        {"YourTurn" + kSep + "x", wire::Kind::YourTurn, 0, wire::YourTurn{}},
    };
    for (const auto& c : cases) {
        const wire::Reading r = wire::read(frameOf(c.raw), c.kind);
        EXPECT_EQ(r.message, c.partial) << c.raw.toStdString();
        EXPECT_EQ(r.error ? r.error->field : 0, c.field) << c.raw.toStdString();
        // parse must agree with read: it gives an error exactly when some field failed.
        const auto parsed = wire::parse(frameOf(c.raw));
        EXPECT_EQ(std::holds_alternative<wire::ParseError>(parsed), c.field != 0);
    }
    const wire::Reading wrong = wire::read(frameOf(wire::build(wire::Leaving{"Ann"})),
                                           wire::Kind::Move);
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->what, QStringLiteral("keyword"));
    // A wrong keyword also reports field 0, the number these cases use for a frame that reads
    // whole. Callers must therefore test whether there is an error, not whether the number is
    // zero.
    EXPECT_EQ(wrong.error->field, 0);
}

// A message the host passes on keeps the received fields exactly, leading zeros and all, and
// leaves out pieces beyond the kind's fields.
TEST(Relay, PassesTheReceivedFieldsOnUnchanged) {
    // The kind passed in supplies the keyword, so a received IAm goes out as NewPlayer with the
    // same fields. Square "012" stays "012", where parsing and building again would give "12".
    const struct {
        QString raw;
        wire::Kind kind;
        QStringList pieces;
    } cases[] = {
        {"Move" + kSep + "Ann" + kSep + "012" + kSep + "x", wire::Kind::Move,
         {"Move", "Ann", "012"}},
        {"Msg" + kSep + "Ann" + kSep + "x" + kMarker + "y" + kSep + "0255", wire::Kind::Msg,
         {"Msg", "Ann", "x" + kMarker + "y", "0255"}},
        {"IAm" + kSep + "Cy" + kSep + "05", wire::Kind::NewPlayer, {"NewPlayer", "Cy", "05"}},
        {"MadeWord" + kSep + "Cy" + kSep + "CAT" + kSep + "9", wire::Kind::MadeWord,
         {"MadeWord", "Cy", "CAT", "9"}},
    };
    // Like build, relay returns the text without the marker, which is why it is compared with msg
    // directly.
    for (const auto& c : cases)
        EXPECT_EQ(wire::relay(c.kind, frameOf(c.raw)), msg(c.pieces)) << c.raw.toStdString();
}
