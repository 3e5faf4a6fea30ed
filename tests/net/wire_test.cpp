// The frame format without sockets: the Windows-1252 codec, message texts, number fields and
// the cutting of a byte stream into frames.
#include "wire/wire.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "../wiretext.h"
#include "cp1252.h"
#include "framereader.h"
#include "messagewriter.h"

namespace {

// fromHex skips characters that are not hex digits without an error, so a typing slip in an
// expected value shows up only as a failed comparison.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// Every byte needs a character of its own, including the five that Windows-1252 leaves undefined;
// if two bytes shared one, encoding could not give both back.
TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Cp1252, HighRangeMatchesWindows) {
    // Entry i belongs to byte 0x80 + i. The undefined bytes 81, 8D, 8F, 90 and 9D become the
    // control character of the same number, which keeps them reversible.
    const char16_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(0x80 + i)), expected[i]) << i;
    // Outside 80 to 9F the byte value is the code point itself, so a table is needed for those 32
    // bytes alone.
    for (int b = 0; b < 0x80; ++b) EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(b)), char16_t(b));
    for (int b = 0xA0; b < 0x100; ++b) EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(b)), char16_t(b));
}

TEST(Cp1252, CharactersOutsideBecomeOneQuestionMarkEach) {
    // The replacement counts characters, not UTF-16 units: a surrogate pair gives one question
    // mark, and so does half a pair on its own.
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf16(u"\u0100"), "?"},
        {QString::fromUtf16(u"a\u4E2Db"), "a?b"},
        {QString::fromUtf16(u"\U0001F600"), "?"},  // one character, two UTF-16 units
        {QString::fromUtf16(u"\u20AC\u2122\u00FF"), hex("8099FF")},
        {QString(QChar(0xD800)), "?"},  // a lone surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(cp1252::encode(c.text), c.bytes) << c.text.toStdString();
}

TEST(Wire, MarkerAndSeparatorBytes) {
    EXPECT_EQ(cp1252::encode(wire::messageMarker()), hex("A7B6807C7CFEB0B5F1D0"));
    EXPECT_EQ(cp1252::encode(wire::fieldSeparator()), hex("A7FE"));
    // The reader has the marker as bytes and the message code has it as text. The two must agree,
    // or the reader would not find the frames that the writer makes.
    EXPECT_EQ(FrameReader::markerBytes().toByteArray(), hex("A7B6807C7CFEB0B5F1D0"));
    // The marker holds both A7 and FE, but never side by side, so splitting a text at the
    // separators leaves the marker whole.
    EXPECT_FALSE(wire::messageMarker().contains(wire::fieldSeparator()));
}

TEST(Wire, WorkedExampleFrames) {
    const QByteArray move = messagewriter::encodeFrame(msg({"Move", "Ann", "12"}));
    EXPECT_EQ(move, hex("A7B6807C7CFEB0B5F1D0A7FE4D6F7665A7FE416E6EA7FE3132"));
    // 10 bytes of marker, then a separator of 2 before each piece: 10 + 2 + 4 + 2 + 3 + 2 + 2 =
    // 25. The frame carries neither a length nor an end mark.
    EXPECT_EQ(move.size(), 25);
    const QByteArray turn = messagewriter::encodeFrame(QStringLiteral("YourTurn"));
    EXPECT_EQ(turn, hex("A7B6807C7CFEB0B5F1D0A7FE596F75725475726E"));
    EXPECT_EQ(turn.size(), 20);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(messagewriter::writeFrame(buffer, msg({"Move", "Ann", "12"})));
    EXPECT_EQ(buffer.data(), move);
}

TEST(Wire, MessageTexts) {
    const QString s = wire::fieldSeparator();
    EXPECT_EQ(msg({"Who?"}), QStringLiteral("Who?"));
    EXPECT_EQ(msg({"IAm", "Ann", "3"}), "IAm" + s + "Ann" + s + "3");
    EXPECT_EQ(msg({"Leaving", ""}), "Leaving" + s);  // an empty name keeps its place
}

TEST(Wire, ReceivedPieces) {
    const QString s = wire::fieldSeparator();
    const QString m = wire::messageMarker();
    {
        // The keyword is not counted as a field, and fields are numbered from 1. The text "a§þb"
        // splits in two, so "255" lands in field 3 and field 4 does not exist.
        const wire::ReceivedMessage r(m + s + "Msg" + s + "a" + s + "b" + s + "255");
        EXPECT_TRUE(r.hasMarker());
        EXPECT_EQ(r.keyword(), "Msg");
        EXPECT_EQ(r.fieldCount(), 3);
        EXPECT_EQ(r.field(2), "b");  // the separator in the chat shifted the colour
        EXPECT_EQ(r.field(4), std::nullopt);
    }
    {
        // Two separators in a row enclose an empty field. It is present and empty, unlike a field
        // past the end, which is nullopt.
        const wire::ReceivedMessage r(m + s + "Move" + s + s + "12");
        EXPECT_EQ(r.field(1), "");
        EXPECT_EQ(r.field(2), "12");
    }
    // The marker counts only at the very start of the text and with a separator directly after it.
    EXPECT_FALSE(wire::ReceivedMessage(m + "Move" + s + "Ann").hasMarker());
    EXPECT_FALSE(wire::ReceivedMessage("x" + m + s + "Move").hasMarker());
    EXPECT_EQ(wire::ReceivedMessage(m + s + "YourTurn").keyword(), "YourTurn");
}

TEST(Wire, NumberFields) {
    // Both bounds are inclusive, and an empty value means the text is refused. Leading zeros pass,
    // but spaces, a plus sign, exponents and hex do not. The 26-digit number is too big for qint64
    // and must be refused, not wrapped into range.
    struct Case {
        const char* text;
        qint64 min, max;
        std::optional<qint64> value;
    } cases[] = {
        {"12", 0, 75, 12},
        {"0", 0, 75, 0},
        {"75", 0, 75, 75},
        {"76", 0, 75, {}},
        {"-1", 0, 75, {}},
        {"-5", -10, 10, -5},
        {"012", 0, 75, 12},
        {"", 0, 75, {}},
        {"-", 0, 75, {}},
        {" 12", 0, 75, {}},
        {"12 ", 0, 75, {}},
        {"+12", 0, 75, {}},
        {"1e2", 0, 999, {}},
        {"12x", 0, 75, {}},
        {"0x1F", 0, 75, {}},
        {"32767", -32768, 32767, 32767},
        {"32768", -32768, 32767, {}},
        {"-32768", -32768, 32767, -32768},
        {"-32769", -32768, 32767, {}},
        {"99999999999999999999999999", -32768, 32767, {}},
        {"16711680", 0, 0xFFFFFF, 16711680},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wire::parseNumber(QString::fromLatin1(c.text), c.min, c.max), c.value) << c.text;
    // These are Arabic-Indic digits for 12: digits to Unicode, but only ASCII ones count here.
    EXPECT_EQ(wire::parseNumber(QString::fromUtf16(u"\u0661\u0662"), 0, 75), std::nullopt);
}

// A stream of frames of every kind, some with bytes that resemble the marker's start.
QList<QByteArray> sampleFrames() {
    QList<QByteArray> frames;
    // The name in the Msg frame ends in A7 B6, the marker's first two bytes, and its chat text is
    // a lone A7 right before a separator. A reader that cut at a partial match would break this
    // frame.
    const QStringList texts = {
        msg({"Move", "Ann", "12"}),
        QStringLiteral("YourTurn"),
        msg({"Msg", QString::fromUtf16(u"J\u00F6rg \u00A7\u00B6"), QString::fromUtf16(u"\u00A7"),
             "255"}),
        msg({"IAm", "", "3"}),
        QStringLiteral("GameStarted"),
        msg({"MadeWord", "Bob", "QUIZ", "32"}),
    };
    for (const QString& t : texts) frames.append(messagewriter::encodeFrame(t));
    return frames;
}

// feed returns a frame only when the next marker shows where it ends, so the last frame has to be
// fetched with takePending. An empty rest is not counted as a frame.
QList<QByteArray> readAll(FrameReader& reader, const QList<QByteArray>& reads) {
    QList<QByteArray> frames;
    for (const QByteArray& r : reads) frames += reader.feed(r);
    const QByteArray tail = reader.takePending();
    if (!tail.isEmpty()) frames.append(tail);
    return frames;
}

TEST(FrameReader, OneFramePerRead) {
    FrameReader reader;
    // One reader serves all the frames, so takePending must leave nothing behind that would run
    // into the next one.
    for (const QByteArray& f : sampleFrames()) EXPECT_EQ(readAll(reader, {f}), QList{f});
}

TEST(FrameReader, EveryFrameSplitAtEveryOffset) {
    const QList<QByteArray> frames = sampleFrames();
    for (int i = 0; i < frames.size(); ++i) {
        const QByteArray& f = frames[i];
        const QByteArray& next = frames[(i + 1) % frames.size()];
        // The cuts run from 0 to the full size, so one of the two reads may be empty. Cuts 1 to 9
        // split the marker itself.
        for (qsizetype cut = 0; cut <= f.size(); ++cut) {
            FrameReader reader;
            EXPECT_EQ(readAll(reader, {f.left(cut), f.mid(cut)}), QList{f}) << i << " " << cut;
            // Split inside the frame and followed by the next one in the same read.
            FrameReader joined;
            EXPECT_EQ(readAll(joined, {f.left(cut), f.mid(cut) + next}), (QList{f, next}))
                << i << " " << cut;
        }
    }
}

TEST(FrameReader, FiftyFramesInOneRead) {
    const QList<QByteArray> sample = sampleFrames();
    QList<QByteArray> frames;
    QByteArray stream;
    for (int i = 0; i < 50; ++i) {
        frames.append(sample[i % sample.size()]);
        stream += frames.back();
    }
    FrameReader whole;
    EXPECT_EQ(readAll(whole, {stream}), frames);
    // The same stream in reads of every size from 1 to 40 bytes.
    for (int size = 1; size <= 40; ++size) {
        // With reads of one byte no marker ever arrives whole, so the reader has to recognise it
        // across reads.
        QList<QByteArray> reads;
        for (qsizetype p = 0; p < stream.size(); p += size) reads.append(stream.mid(p, size));
        FrameReader reader;
        EXPECT_EQ(readAll(reader, reads), frames) << size;
    }
}

TEST(FrameReader, ReadsWhatADeviceHolds) {
    const QByteArray a = messagewriter::encodeFrame(msg({"Move", "Ann", "12"}));
    const QByteArray b = messagewriter::encodeFrame(QStringLiteral("YourTurn"));
    QBuffer buffer;
    buffer.setData(a + b);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    FrameReader reader;
    // The marker of b ends a, but nothing yet ends b, so it stays pending. pending only looks at
    // it; takePending also removes it.
    EXPECT_EQ(reader.feed(buffer.readAll()), QList{a});
    EXPECT_EQ(reader.pending(), b);
    EXPECT_EQ(reader.takePending(), b);
    EXPECT_TRUE(reader.pending().isEmpty());
}

TEST(FrameReader, BytesBeforeTheFirstMarkerAreDropped) {
    const QByteArray f = messagewriter::encodeFrame(QStringLiteral("YourTurn"));
    FrameReader reader;
    EXPECT_TRUE(reader.feed("hello world").isEmpty());
    EXPECT_TRUE(reader.pending().isEmpty());
    // The junk ends like the start of a marker, and the real marker follows in the next read. The
    // false start must be given up without losing the real one.
    EXPECT_EQ(readAll(reader, {QByteArray("junk\xA7\xB6"), f}), QList{f});
    FrameReader junkOnly;
    EXPECT_TRUE(readAll(junkOnly, {QByteArray(100000, 'x')}).isEmpty());
    // Junk before a marker is no frame, so even 100000 bytes of it do not count as an overflow.
    EXPECT_EQ(junkOnly.takeOverflows(), 0);
}

TEST(FrameReader, OversizedFrameIsDroppedOnceAndTheNextOneSurvives) {
    const QByteArray big = messagewriter::encodeFrame(
        msg({"Msg", "Ann", QString(70 * 1024, QLatin1Char('a')), "255"}));
    const QByteArray next = messagewriter::encodeFrame(QStringLiteral("YourTurn"));
    // At 1000 and 4096 the frame passes the limit midway and its remaining reads must be skipped
    // without counting again. At 80000 the whole stream comes in one read, and the finished frame
    // must still be dropped.
    for (int size : {1000, 4096, 80000}) {
        FrameReader reader;
        QList<QByteArray> reads;
        const QByteArray stream = big + next;
        for (qsizetype p = 0; p < stream.size(); p += size) reads.append(stream.mid(p, size));
        EXPECT_EQ(readAll(reader, reads), QList{next}) << size;
        EXPECT_EQ(reader.takeOverflows(), 1) << size;
    }
    // A frame just under the cap passes.
    const QByteArray fits = messagewriter::encodeFrame(
        msg({"Msg", "Ann", QString(60 * 1024, QLatin1Char('a')), "255"}));
    FrameReader reader;
    // With 27 bytes around the text this frame has 61467 bytes and the dropped one 71707, so the
    // limit has to lie between them.
    EXPECT_EQ(readAll(reader, {fits.left(30000), fits.mid(30000)}), QList{fits});
    EXPECT_EQ(reader.takeOverflows(), 0);
}

}  // namespace
