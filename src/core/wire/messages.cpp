#include "wire/messages.h"

#include <QCoreApplication>
#include <array>

#include "wire/shortened.h"

namespace wire {

namespace {

constexpr std::array<KindInfo, 11> kTable{{
    {Kind::Who, u"Who?", 0},
    {Kind::IAm, u"IAm", 2},
    {Kind::NewPlayer, u"NewPlayer", 2},
    {Kind::CounterChange, u"CounterChange", 2},
    {Kind::GameStarted, u"GameStarted", 0},
    {Kind::Move, u"Move", 2},
    {Kind::YourTurn, u"YourTurn", 0},
    {Kind::CantMakeWord, u"CantMakeWord", 1},
    {Kind::MadeWord, u"MadeWord", 3},
    {Kind::Msg, u"Msg", 3},
    {Kind::Leaving, u"Leaving", 1},
}};

QString text(Kind kind, std::initializer_list<QString> fields) {
    QString out = keywordOf(kind);
    for (const QString& f : fields) {
        out += fieldSeparator();
        out += f;
    }
    return out;
}

QString shortened(const QString& t) { return wire::shortened(t, 40); }

// A field's name in the player's language.
QString fieldName(const char* what) { return QCoreApplication::translate("wire", what); }

QString theMarkerIsMissing() {
    //: Why a received message cannot be read: it lacks the characters every message begins
    //: with.
    return QCoreApplication::translate("wire", "The data does not begin with the message marker.");
}

// Reads the fields of one frame in order; the first failure is kept and later reads give
// defaults. A field's `what` is its English name (the error's `what`), translated in the
// error's description.
class Reader {
public:
    // A reader of `frame` as `kind`; `checkFrame` checks its marker and keyword first.
    Reader(const ReceivedMessage& frame, Kind kind, bool checkFrame) : m_frame(frame) {
        if (!checkFrame) return;
        if (!frame.hasMarker())
            fail(0, "marker", theMarkerIsMissing());
        else if (frame.keyword() != infoOf(kind).keyword)
            fail(0, "keyword",
                 //: Why a received message cannot be read; %1 is the keyword received, %2
                 //: the one expected (keywords are never translated).
                 QCoreApplication::translate("wire", "The keyword \"%1\" is not %2.")
                     .arg(shortened(frame.keyword()), keywordOf(kind)));
    }

    QString text(int n, const char* what) {
        if (m_error) return QString();
        const std::optional<QString> f = m_frame.field(n);
        if (!f) {
            fail(n, what,
                 //: Why a received message cannot be read; %1 is the field's number, %2 what
                 //: it holds ("name", "square", ...).
                 QCoreApplication::translate("wire", "Field %1 (%2) is missing from the message.")
                     .arg(n)
                     .arg(fieldName(what)));
            return QString();
        }
        return *f;
    }
    qint64 number(int n, const char* what, qint64 min, qint64 max, int bits) {
        const QString t = text(n, what);
        if (m_error) return 0;
        const std::optional<qint64> v = parseNumber(t, min, max);
        if (!v) {
            fail(n, what,
                 //: Why a received message cannot be read; %1 is the field's number, %2 what
                 //: it holds, %3 the text received, %4 the size of number (16 or 32).
                 QCoreApplication::translate("wire",
                                             "Field %1 (%2) \"%3\" is not a %4-bit whole number.")
                     .arg(n)
                     .arg(fieldName(what), shortened(t))
                     .arg(bits));
            return 0;
        }
        return *v;
    }
    qint16 square(int n) {
        //: What a field of a received message holds: the number of a square of the board.
        const char* what = QT_TRANSLATE_NOOP("wire", "square");
        const qint64 v = number(n, what, -32768, 32767, 16);
        if (!m_error && (v < 0 || v > 75))
            fail(n, what,
                 QCoreApplication::translate("wire", "Square index %1 is outside 0..75.").arg(v));
        return m_error ? qint16(0) : static_cast<qint16>(v);
    }
    qint16 counterColour(int n) {
        //: What a field of a received message holds: the colour of a player's counter.
        const char* what = QT_TRANSLATE_NOOP("wire", "counter colour");
        const qint64 v = number(n, what, -32768, 32767, 16);
        if (!m_error && !isCounterColour(static_cast<int>(v)))
            fail(n, what,
                 QCoreApplication::translate("wire",
                                             "Counter colour %1 has no counter picture (1..6).")
                     .arg(v));
        return m_error ? qint16(0) : static_cast<qint16>(v);
    }
    qint16 score(int n) {
        //: What a field of a received message holds: the points of a word.
        return static_cast<qint16>(
            number(n, QT_TRANSLATE_NOOP("wire", "score"), -32768, 32767, 16));
    }
    ColourValue chatColour(int n) {
        //: What a field of a received message holds: the colour of a chat line.
        const char* what = QT_TRANSLATE_NOOP("wire", "chat colour");
        const qint64 v = number(n, what, -2147483648LL, 2147483647LL, 32);
        if (!m_error && (v < 0 || v > 0xFFFFFF))
            fail(n, what,
                 QCoreApplication::translate("wire",
                                             "Chat colour %1 is not a colour value (0..16777215).")
                     .arg(v));
        return m_error ? ColourValue(0) : static_cast<ColourValue>(v);
    }

    const std::optional<ParseError>& error() const { return m_error; }

private:
    void fail(int field, const char* what, const QString& description) {
        if (!m_error) m_error = ParseError{QString::fromLatin1(what), description, field};
    }

    const ReceivedMessage& m_frame;
    std::optional<ParseError> m_error;
};

}  // namespace

std::span<const KindInfo> keywordTable() { return kTable; }

const KindInfo& infoOf(Kind kind) { return kTable[static_cast<std::size_t>(kind)]; }

QString keywordOf(Kind kind) { return infoOf(kind).keyword.toString(); }

std::optional<Kind> kindOf(QStringView keyword) {
    for (const KindInfo& row : kTable)
        if (row.keyword == keyword) return row.kind;
    return std::nullopt;
}

const QString& hostLeavingName() {
    static const QString name = QStringLiteral("SERVER");
    return name;
}

Kind kindOf(const Message& message) { return static_cast<Kind>(message.index()); }

QString safeText(const QString& t) {
    const QChar section(u'\u00A7');
    if (!t.contains(section)) return t;
    QString out = t;
    const QString& separator = fieldSeparator();
    const QString& marker = messageMarker();
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] != section) continue;
        const QStringView rest = QStringView(out).mid(i);
        // "?" as the code page writes a character it cannot carry; it begins neither pair.
        if (rest.startsWith(separator) || rest.startsWith(marker)) out[i] = u'?';
    }
    return out;
}

QString build(const Who&) { return keywordOf(Kind::Who); }
QString build(const IAm& m) {
    return text(Kind::IAm, {safeText(m.name), QString::number(m.colour)});
}
QString build(const NewPlayer& m) {
    return text(Kind::NewPlayer, {safeText(m.name), QString::number(m.colour)});
}
QString build(const CounterChange& m) {
    return text(Kind::CounterChange, {safeText(m.name), QString::number(m.colour)});
}
QString build(const GameStarted&) { return keywordOf(Kind::GameStarted); }
QString build(const Move& m) {
    return text(Kind::Move, {safeText(m.name), QString::number(m.square)});
}
QString build(const YourTurn&) { return keywordOf(Kind::YourTurn); }
QString build(const CantMakeWord& m) { return text(Kind::CantMakeWord, {safeText(m.name)}); }
QString build(const MadeWord& m) {
    return text(Kind::MadeWord, {safeText(m.name), safeText(m.word), QString::number(m.score)});
}
QString build(const Msg& m) {
    return text(Kind::Msg, {safeText(m.name), safeText(m.text), QString::number(m.colour)});
}
QString build(const Leaving& m) { return text(Kind::Leaving, {safeText(m.name)}); }
QString build(const Message& message) {
    return std::visit([](const auto& m) { return build(m); }, message);
}

namespace {
//: What a field of a received message holds: a player's name.
const char* const kName = QT_TRANSLATE_NOOP("wire", "name");

// The fields of each kind, read in order.
void readFields(Reader&, Who&) {}
void readFields(Reader&, GameStarted&) {}
void readFields(Reader&, YourTurn&) {}
template <class T>
void readNameAndColour(Reader& r, T& m) {
    m.name = r.text(1, kName);
    m.colour = r.counterColour(2);
}
void readFields(Reader& r, IAm& m) { readNameAndColour(r, m); }
void readFields(Reader& r, NewPlayer& m) { readNameAndColour(r, m); }
void readFields(Reader& r, CounterChange& m) { readNameAndColour(r, m); }
void readFields(Reader& r, Move& m) {
    m.name = r.text(1, kName);
    m.square = r.square(2);
}
void readFields(Reader& r, CantMakeWord& m) { m.name = r.text(1, kName); }
void readFields(Reader& r, MadeWord& m) {
    m.name = r.text(1, kName);
    m.word = r.text(2,
                    //: What a field of a received message holds: a word played.
                    QT_TRANSLATE_NOOP("wire", "word"));
    m.score = r.score(3);
}
void readFields(Reader& r, Msg& m) {
    m.name = r.text(1, kName);
    m.text = r.text(2,
                    //: What a field of a received message holds: the text of a chat line.
                    QT_TRANSLATE_NOOP("wire", "text"));
    m.colour = r.chatColour(3);
}
void readFields(Reader& r, Leaving& m) { m.name = r.text(1, kName); }

template <class T>
Reading readAs(const ReceivedMessage& frame, Kind kind, bool checkFrame) {
    Reader r(frame, kind, checkFrame);
    T m;
    readFields(r, m);
    return Reading{Message(std::move(m)), r.error()};
}
}  // namespace

namespace {
Reading readKind(const ReceivedMessage& frame, Kind kind, bool checkFrame) {
    switch (kind) {
        case Kind::Who:
            return readAs<Who>(frame, kind, checkFrame);
        case Kind::IAm:
            return readAs<IAm>(frame, kind, checkFrame);
        case Kind::NewPlayer:
            return readAs<NewPlayer>(frame, kind, checkFrame);
        case Kind::CounterChange:
            return readAs<CounterChange>(frame, kind, checkFrame);
        case Kind::GameStarted:
            return readAs<GameStarted>(frame, kind, checkFrame);
        case Kind::Move:
            return readAs<Move>(frame, kind, checkFrame);
        case Kind::YourTurn:
            return readAs<YourTurn>(frame, kind, checkFrame);
        case Kind::CantMakeWord:
            return readAs<CantMakeWord>(frame, kind, checkFrame);
        case Kind::MadeWord:
            return readAs<MadeWord>(frame, kind, checkFrame);
        case Kind::Msg:
            return readAs<Msg>(frame, kind, checkFrame);
        case Kind::Leaving:
            return readAs<Leaving>(frame, kind, checkFrame);
    }
    return readAs<Who>(frame, Kind::Who, checkFrame);
}
}  // namespace

Reading read(const ReceivedMessage& frame, Kind kind) { return readKind(frame, kind, true); }

Reading readFields(const ReceivedMessage& frame, Kind kind) { return readKind(frame, kind, false); }

QString relay(Kind kind, const ReceivedMessage& frame) {
    QString out = keywordOf(kind);
    for (int n = 1; n <= infoOf(kind).fields; ++n) {
        out += fieldSeparator();
        out += frame.field(n).value_or(QString());
    }
    return out;
}

Parsed<Message> parse(const ReceivedMessage& frame) {
    if (!frame.hasMarker()) return ParseError{QStringLiteral("marker"), theMarkerIsMissing()};
    const std::optional<Kind> kind = kindOf(QStringView(frame.keyword()));
    if (!kind)
        return ParseError{
            QStringLiteral("keyword"),
            //: Why a received message cannot be read; %1 is its keyword.
            QCoreApplication::translate("wire", "The keyword \"%1\" is not one the game sends.")
                .arg(shortened(frame.keyword()))};
    Reading reading = read(frame, *kind);
    if (reading.error) return *reading.error;
    return std::move(reading.message);
}

bool handledBy(Role role, Kind kind) {
    switch (kind) {
        case Kind::IAm:
        case Kind::Msg:
        case Kind::Leaving:
        case Kind::Move:
        case Kind::CounterChange:
        case Kind::MadeWord:
        case Kind::CantMakeWord:
            return true;
        case Kind::Who:
        case Kind::NewPlayer:
        case Kind::GameStarted:
        case Kind::YourTurn:
            return role == Role::Joining;
    }
    return false;
}

}  // namespace wire
