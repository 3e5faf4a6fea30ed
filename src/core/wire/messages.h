#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <variant>

#include "game/colours.h"
#include "wire/wire.h"

// The eleven messages of the game as typed values: one keyword table, one builder per kind
// (the message text, without marker) and one reader of a received frame as any kind (a typed
// value, with the field that failed when it does not read whole). Usable with no socket.
namespace wire {

// Every kind of message, in the order of the catalogue.
enum class Kind {
    Who,
    IAm,
    NewPlayer,
    CounterChange,
    GameStarted,
    Move,
    YourTurn,
    CantMakeWord,
    MadeWord,
    Msg,
    Leaving,
};

// One row of the keyword table.
struct KindInfo {
    Kind kind;
    QStringView keyword;
    int fields;
};

// The keyword table: every kind with its keyword and its number of fields.
std::span<const KindInfo> keywordTable();
// The table row of `kind`.
const KindInfo& infoOf(Kind kind);
// The keyword of `kind` ("Who?", "IAm", ...).
QString keywordOf(Kind kind);
// The kind of an exact (case-sensitive) keyword, or nullopt for a keyword the game never sends.
std::optional<Kind> kindOf(QStringView keyword);

// The name the host's "Leaving" carries: "SERVER".
const QString& hostLeavingName();

// A text field made safe to travel: the "§" that would begin a fieldSeparator or a
// messageMarker inside the text becomes "?", so the frame splits as it was built. Other text is
// kept as it is.
QString safeText(const QString& text);

struct Who {
    bool operator==(const Who&) const = default;
};
struct IAm {
    QString name;
    qint16 colour = 0;  // counter colour 1..6
    bool operator==(const IAm&) const = default;
};
struct NewPlayer {
    QString name;
    qint16 colour = 0;
    bool operator==(const NewPlayer&) const = default;
};
struct CounterChange {
    QString name;
    qint16 colour = 0;
    bool operator==(const CounterChange&) const = default;
};
struct GameStarted {
    bool operator==(const GameStarted&) const = default;
};
struct Move {
    QString name;
    qint16 square = 0;  // 0..75
    bool operator==(const Move&) const = default;
};
struct YourTurn {
    bool operator==(const YourTurn&) const = default;
};
struct CantMakeWord {
    QString name;
    bool operator==(const CantMakeWord&) const = default;
};
struct MadeWord {
    QString name;
    QString word;
    qint16 score = 0;
    bool operator==(const MadeWord&) const = default;
};
struct Msg {
    QString name;
    QString text;
    ColourValue colour = 0;  // 0..16777215
    bool operator==(const Msg&) const = default;
};
struct Leaving {
    QString name;
    bool operator==(const Leaving&) const = default;
};

// Any one message.
using Message = std::variant<Who, IAm, NewPlayer, CounterChange, GameStarted, Move, YourTurn,
                             CantMakeWord, MadeWord, Msg, Leaving>;

// The kind of a message value.
Kind kindOf(const Message& message);

// Builders: the message text (keyword, then each field after a fieldSeparator), every text
// field passed through safeText and every number in plain decimal.
QString build(const Who&);
QString build(const IAm& m);
QString build(const NewPlayer& m);
QString build(const CounterChange& m);
QString build(const GameStarted&);
QString build(const Move& m);
QString build(const YourTurn&);
QString build(const CantMakeWord& m);
QString build(const MadeWord& m);
QString build(const Msg& m);
QString build(const Leaving& m);
QString build(const Message& message);

// Why a received frame does not read as a message: the field that failed (`what`: "keyword",
// "marker", "name", "square", ...), a sentence for the player, and the number of that field
// (1 = the first after the keyword; 0 for the marker or the keyword).
struct ParseError {
    QString what;
    QString description;
    int field = 0;
};

// A parser's result: the typed message or the error.
template <class T>
using Parsed = std::variant<T, ParseError>;

// Any frame as the message of its keyword: the frame must carry the marker and a keyword of
// the table; its fields are read as the receivers read them (text as it is, square 0..75,
// counter colour 1..6, score -32,768..32,767, chat colour 0..16777215); pieces beyond the
// kind's fields are ignored.
Parsed<Message> parse(const ReceivedMessage& frame);

// A frame read as a message of one kind as far as it reads: the fields before the one that
// failed hold what arrived, the failing one and those after it their defaults; `error` is set
// when the frame does not read whole. A receive handler acts on the fields read so far before
// it reports the error.
struct Reading {
    Message message;
    std::optional<ParseError> error;
};
// Reads `frame` as a message of `kind` (the marker and that kind's keyword are checked too):
// what both roles' receive handlers act on.
Reading read(const ReceivedMessage& frame, Kind kind);
// Reads the fields of `frame` as a message of `kind` whose marker and keyword the caller has
// already checked (a received frame parsed once).
Reading readFields(const ReceivedMessage& frame, Kind kind);

// A received message passed on unchanged: the keyword of `kind` followed by as many of the
// frame's fields as `kind` carries, each exactly as it arrived (pieces beyond are left out).
QString relay(Kind kind, const ReceivedMessage& frame);

// Which copy a message is handled by.
enum class Role { Host, Joining };
// Whether the receive handler of `role` handles `kind` (the host: IAm, Msg, CantMakeWord,
// Leaving, Move, CounterChange, MadeWord; a joining copy: all of them, "CantMakeWord" being
// the host's word that another player's turn is over).
bool handledBy(Role role, Kind kind);

}  // namespace wire
