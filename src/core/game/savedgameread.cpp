// Reading a saved game: every field checked, the first fault named.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "game/board.h"
#include "game/savedgame.h"
#include "game/savedgamekeys.h"

namespace {

// Upper bounds on what a file may claim. The text lengths are compared with QString::size(), so
// they count UTF-16 units.
constexpr int kMostNameLength = 200;
constexpr int kMostWords = 1'000'000;
constexpr int kMostLineLength = 10'000;

// The texts a rack slot may hold: nothing, the double-word token or one capital A..Z. A flying
// letter is held to the same rule, where empty means none.
bool isSlotText(const QString& text) {
    if (text.isEmpty() || text == DoubleWordToken) return true;
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z');
}

// Accepts 1 to Rack::SlotCount characters without control characters. Letters are not checked
// further, so lower case and accented ones pass.
bool isWord(const QString& word) {
    if (word.isEmpty() || word.size() > Rack::SlotCount) return false;
    for (const QChar c : word) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    }
    return true;
}

// Reads fields and remembers the first that is missing or wrong.
class Fields {
public:
    // The field that was wrong, empty when all were right.
    const QString& fault() const { return m_fault; }
    bool ok() const { return m_fault.isEmpty(); }
    // Later faults are dropped, since they often just follow from the first. `where` must not be
    // empty, because ok() reads an empty fault as no fault.
    void wrong(const QString& where) {
        if (m_fault.isEmpty()) m_fault = where;
    }

    // A whole number in [low, high]; `fallback` when missing (an older file).
    double number(const QJsonObject& o, const QString& key, const QString& where, double low,
                  double high, double fallback) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) return fallback;
        const double d = v.toDouble(low - 1);
        // The range is tested before the cast because converting a double beyond qint64 is
        // undefined. 3.5 casts to 3, differs from itself and is refused. Callers can narrow the
        // result without overflow as long as their bounds fit the target type.
        if (!v.isDouble() || d < low || d > high || d != static_cast<double>(qint64(d))) {
            wrong(where);
            return fallback;
        }
        return d;
    }
    QString text(const QJsonObject& o, const QString& key, const QString& where, int most,
                 const QString& fallback = {}) {
        const QJsonValue v = o.value(key);
        // A missing field is no fault here, so a caller that needs the text has to check the
        // result itself, as readPlayer does for the name.
        if (v.isUndefined()) return fallback;
        if (!v.isString() || v.toString().size() > most) {
            wrong(where);
            return fallback;
        }
        return v.toString();
    }
    QJsonObject object(const QJsonObject& o, const QString& key, const QString& where) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) return {};
        // After a fault toObject() gives an empty object, so the caller can go on reading and gets
        // defaults; the first fault stays recorded.
        if (!v.isObject()) wrong(where);
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const QString& key, const QString& where) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) return {};
        if (!v.isArray()) wrong(where);
        return v.toArray();
    }
    std::array<QString, Rack::SlotCount> rackSlots(const QJsonObject& o, const QString& where) {
        std::array<QString, Rack::SlotCount> out;
        const QJsonValue v = o.value(savedkeys::Rack);
        // An older file without a rack gives all slots empty; a rack that is present must have
        // exactly Rack::SlotCount entries.
        if (v.isUndefined()) return out;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != Rack::SlotCount) {
            wrong(where);
            return out;
        }
        for (int i = 0; i < Rack::SlotCount; ++i) {
            if (!a[i].isString() || !isSlotText(a[i].toString())) {
                // Names the slot, counted from 0: a bad third slot of the main rack is reported as
                // rack[2].
                wrong(where + QStringLiteral("[%1]").arg(i));
                return out;
            }
            out[static_cast<std::size_t>(i)] = a[i].toString();
        }
        return out;
    }

private:
    QString m_fault;
};

// Leaves `game` empty, so a refusal never carries a half-read game.
SavedGameRead refused(SavedGameProblem problem, const QString& reason) {
    SavedGameRead read;
    read.problem = problem;
    read.reason = reason;
    return read;
}

// Reads one entry of "players"; `at` is its path, such as players[1], and is put before each
// field's name in a fault. The result counts only if `f` is still ok afterwards.
SavedPlayer readPlayer(Fields& f, const QJsonObject& o, const QString& at) {
    SavedPlayer p;
    p.name = f.text(o, savedkeys::Name, at + QStringLiteral(".name"), kMostNameLength);
    // This makes the name required: a missing one comes back empty from text() and is caught here,
    // as is one of spaces only.
    if (p.name.trimmed().isEmpty()) f.wrong(at + QStringLiteral(".name"));
    p.colour = static_cast<qint16>(f.number(o, savedkeys::Colour, at + QStringLiteral(".colour"), 1, 6, 5));
    // The bounds stay below 2^53, where doubles still hold every whole number, so no total is
    // rounded on the way in. Negative totals are allowed.
    p.total = static_cast<ScoreTotal>(
        f.number(o, savedkeys::Total, at + QStringLiteral(".total"), -9e15, 9e15, 0));
    p.turns = static_cast<qint32>(
        f.number(o, savedkeys::Turns, at + QStringLiteral(".turns"), 0, 2'000'000'000, 0));
    p.average = f.text(o, savedkeys::Average, at + QStringLiteral(".average"), 40, p.average);
    // Only the length is checked. A text that is no number passes here, and restoreSeat turns it
    // into no last score.
    p.lastWordScore =
        f.text(o, savedkeys::LastWordScore, at + QStringLiteral(".lastWordScore"), 40);
    const QJsonArray words = f.array(o, savedkeys::Words, at + QStringLiteral(".words"));
    // The fault set here also keeps the loop below from starting, so an oversized list is never
    // walked.
    if (words.size() > kMostWords) f.wrong(at + QStringLiteral(".words"));
    for (qsizetype i = 0; i < words.size() && f.ok(); ++i) {
        if (!words[i].isString() || !isWord(words[i].toString()))
            f.wrong(at + QStringLiteral(".words[%1]").arg(i));
        else
            p.words.append(words[i].toString());
    }
    p.square = static_cast<qint16>(f.number(o, savedkeys::Square, at + QStringLiteral(".square"),
                                            -1, Board::SquareCount - 1, -1));
    p.hints = static_cast<int>(
        f.number(o, savedkeys::Hints, at + QStringLiteral(".hints"), 0, 2'000'000'000, 0));
    // Presence decides, not content: an empty object still makes a computer player, at normal
    // level with an empty rack, while null is a fault because it is no object.
    if (o.contains(savedkeys::Computer)) {
        const QString c = at + QStringLiteral(".computer");
        const QJsonObject bot = f.object(o, savedkeys::Computer, c);
        SavedComputer computer;
        const auto level = botLevelFromName(f.text(bot, savedkeys::Level, c + QStringLiteral(".level"), 20,
                                                   QStringLiteral("normal")));
        if (!level) f.wrong(c + QStringLiteral(".level"));
        // An unknown level has already been marked wrong; the fallback only avoids reading an
        // empty optional.
        computer.level = level.value_or(BotLevel::Normal);
        computer.rack = f.rackSlots(bot, c + QStringLiteral(".rack"));
        p.computer = computer;
    }
    return p;
}

// Fills `turn` in place, so fields missing from `t` keep the defaults of SavedTurn or take the
// fallbacks given here.
void readTurn(Fields& f, const QJsonObject& t, SavedTurn& turn) {
    const QString phase = f.text(t, savedkeys::Phase, QStringLiteral("turn.phase"), 20,
                                 QStringLiteral("dice"));
    if (phase == QLatin1String("waiting")) turn.phase = SavedTurn::Phase::Waiting;
    else if (phase == QLatin1String("dice")) turn.phase = SavedTurn::Phase::Dice;
    else if (phase == QLatin1String("move")) turn.phase = SavedTurn::Phase::Move;
    else if (phase == QLatin1String("word")) turn.phase = SavedTurn::Phase::Word;
    else f.wrong(QStringLiteral("turn.phase"));
    const QJsonArray dice = f.array(t, savedkeys::Dice, QStringLiteral("turn.dice"));
    // Missing dice are fine and stay at five sixes, but a list that is present must be complete.
    if (t.contains(savedkeys::Dice) && dice.size() != Dice::Count) f.wrong(QStringLiteral("turn.dice"));
    // The second bound keeps the index inside turn.dice even when the length was just found wrong.
    for (qsizetype i = 0; i < dice.size() && i < Dice::Count; ++i) {
        // Anything that is no number becomes 0 and so fails the range test below.
        const double v = dice[i].toDouble(0);
        if (v < 1 || v > 6 || v != static_cast<int>(v)) f.wrong(QStringLiteral("turn.dice"));
        else turn.dice[static_cast<std::size_t>(i)] = static_cast<int>(v);
    }
    turn.diceUsed = static_cast<int>(
        f.number(t, savedkeys::DiceUsed, QStringLiteral("turn.diceUsed"), 0, Dice::Count, 0));
    const QJsonArray targets = f.array(t, savedkeys::Targets, QStringLiteral("turn.targets"));
    for (const QJsonValue& v : targets) {
        const double s = v.toDouble(-1);
        // The range tests come first, so the cast to int only sees small values. The size test
        // caps the list at one entry for each square of the board.
        if (s < 0 || s >= Board::SquareCount || s != static_cast<int>(s) || turn.targets.size() >= Board::SquareCount)
            f.wrong(QStringLiteral("turn.targets"));
        else
            turn.targets.append(static_cast<int>(s));
    }
    turn.pickupSquare = static_cast<qint16>(f.number(
        t, savedkeys::PickupSquare, QStringLiteral("turn.pickupSquare"), 0, Board::SquareCount - 1, 0));
    // Two characters are enough for the longest slot text, the double-word token.
    turn.flying = f.text(t, savedkeys::Flying, QStringLiteral("turn.flying"), 2);
    if (!isSlotText(turn.flying)) f.wrong(QStringLiteral("turn.flying"));
}

}  // namespace

// Checks from the outside in: empty file, opening brace, JSON syntax, format name, version, then
// the fields. The order decides which problem the player is told, so a newer file is reported as
// Newer before its unfamiliar fields could make it look damaged.
SavedGameRead readSavedGame(const QByteArray& bytes) {
    const QByteArray trimmed = bytes.trimmed();
    if (trimmed.isEmpty()) {
        return refused(SavedGameProblem::Truncated, SavedGame::tr("The file is empty."));
    }
    // Catches other kinds of file before parsing; otherwise they would be reported as damaged
    // games.
    if (!trimmed.startsWith('{')) {
        return refused(SavedGameProblem::Foreign,
                       SavedGame::tr("The file is not a saved Glyphquest game."));
    }
    QJsonParseError error;
    // Parses the untrimmed bytes so that error.offset counts from the start of the file, as the
    // message below says.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // A document that is right up to its end was cut off there.
        qsizetype end = bytes.size();
        while (end > 0 && QChar::isSpace(static_cast<uchar>(bytes[end - 1]))) --end;
        // Trailing white space does not count: with 100 bytes ending in a newline `end` is 99, so
        // an error at 99 means cut short and one at 40 means damaged.
        if (error.offset >= end) {
            return refused(SavedGameProblem::Truncated,
                           SavedGame::tr("The file ends too early: it was cut short."));
        }
        //: %1 is a position in the file, in characters from its start.
        return refused(SavedGameProblem::Damaged,
                       SavedGame::tr("The file is damaged: it is not readable at character %1.")
                           .arg(error.offset));
    }
    const QJsonObject root = doc.object();
    if (root.value(savedkeys::Format).toString() != savedkeys::FormatName) {
        return refused(SavedGameProblem::Foreign,
                       SavedGame::tr("The file is not a saved Glyphquest game."));
    }
    const QJsonValue version = root.value(savedkeys::Version);
    const double v = version.toDouble(0);
    // A missing or non-numeric version reads as 0 and is refused here. Unlike most fields it has
    // no default.
    if (!version.isDouble() || v < 1 || v != static_cast<int>(v)) {
        return refused(SavedGameProblem::Damaged,
                       SavedGame::tr("The file is damaged: it has no version number."));
    }
    if (v > SavedGame::FormatVersion) {
        //: %1 and %2 are version numbers of the saved game's format.
        return refused(SavedGameProblem::Newer,
                       SavedGame::tr("The game was saved by a newer version of Glyphquest (format "
                                     "%1; this version reads up to %2).")
                           .arg(static_cast<qint64>(v))
                           .arg(SavedGame::FormatVersion));
    }

    // Reading goes on after a fault with fallback values; the single check near the end throws the
    // whole game away, so those values never reach a caller.
    Fields f;
    SavedGame game;
    const QString kind = f.text(root, savedkeys::Kind, QStringLiteral("kind"), 20,
                                QStringLiteral("single"));
    if (kind == QLatin1String("computer")) game.kind = SavedGame::Kind::Computer;
    else if (kind != QLatin1String("single")) f.wrong(QStringLiteral("kind"));
    const QJsonObject playTo = f.object(root, savedkeys::PlayTo, QStringLiteral("playTo"));
    const QString goal = f.text(playTo, savedkeys::Goal, QStringLiteral("playTo.goal"), 20,
                                QStringLiteral("endless"));
    if (goal == QLatin1String("points")) game.playTo.goal = PlayTo::Goal::Points;
    else if (goal == QLatin1String("rounds")) game.playTo.goal = PlayTo::Goal::Rounds;
    else if (goal != QLatin1String("endless")) f.wrong(QStringLiteral("playTo.goal"));
    // The amount must be in range whatever the goal is, even for an endless game.
    game.playTo.amount = static_cast<int>(f.number(playTo, savedkeys::Amount, QStringLiteral("playTo.amount"),
                                                   PlayTo::MinAmount, PlayTo::MaxAmount,
                                                   PlayTo::DefaultPoints));
    const auto pace = botPaceFromName(
        f.text(root, savedkeys::Pace, QStringLiteral("pace"), 20, QStringLiteral("normal")));
    if (!pace) f.wrong(QStringLiteral("pace"));
    game.pace = pace.value_or(BotPace::Normal);
    game.rounds = static_cast<int>(
        f.number(root, savedkeys::Rounds, QStringLiteral("rounds"), 0, 2'000'000'000, 0));

    const QJsonArray players = f.array(root, savedkeys::Players, QStringLiteral("players"));
    // Also refuses a file without "players", since the missing array comes back empty.
    if (players.isEmpty() || players.size() > 4) f.wrong(QStringLiteral("players"));
    for (qsizetype i = 0; i < players.size() && i < 4 && f.ok(); ++i) {
        const QString at = QStringLiteral("players[%1]").arg(i);
        // The entry is still read, as an empty object. The missing name it then reports is ignored
        // because this fault came first.
        if (!players[i].isObject()) f.wrong(at);
        game.players.append(readPlayer(f, players[i].toObject(), at));
    }
    // front() needs a player in the list; ok() ensures one, as an empty list was marked wrong
    // above.
    if (f.ok() && game.players.front().computer) f.wrong(QStringLiteral("players[0].computer"));
    // The highest seat allowed is the last player's: 2 for three players. The max() keeps the
    // range at 0..0 when the list is empty.
    game.turnHolder = static_cast<int>(f.number(root, savedkeys::TurnHolder, QStringLiteral("turnHolder"),
                                                0, static_cast<double>(std::max<qsizetype>(players.size(), 1) - 1), 0));
    game.rack = f.rackSlots(root, QStringLiteral("rack"));
    // Without a "turn" object the turn falls back to its defaults: dice phase, nothing used, no
    // targets, pickup square 0.
    readTurn(f, f.object(root, savedkeys::Turn, QStringLiteral("turn")), game.turn);

    const QJsonArray history = f.array(root, savedkeys::History, QStringLiteral("history"));
    for (qsizetype i = 0; i < history.size() && f.ok(); ++i) {
        const QString at = QStringLiteral("history[%1]").arg(i);
        const QJsonObject line = history[i].toObject();
        if (!history[i].isObject()) f.wrong(at);
        SavedLine saved;
        saved.text = f.text(line, savedkeys::Text, at, kMostLineLength);
        saved.colour = static_cast<ColourValue>(f.number(line, savedkeys::Colour, at, 0, 0xFFFFFF, 0));
        // Entries past HistoryLines are still checked but not kept.
        if (game.history.size() < SavedGame::HistoryLines) game.history.append(saved);
    }

    if (!f.ok()) {
        //: %1 names the part of the file that is wrong (e.g. players[1].colour): keep it.
        return refused(SavedGameProblem::Damaged,
                       SavedGame::tr("The file is damaged: %1 is missing or wrong.").arg(f.fault()));
    }
    SavedGameRead read;
    read.game = std::move(game);
    return read;
}

SavedGameRead readSavedGameFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refused(SavedGameProblem::Unreadable, file.errorString());
    }
    // Tested before reading so that a huge file is never loaded into memory; the same limit on
    // read() holds if the file grows in between.
    if (file.size() > SavedGame::MostBytes) {
        return refused(SavedGameProblem::Foreign,
                       SavedGame::tr("The file is not a saved Glyphquest game."));
    }
    return readSavedGame(file.read(SavedGame::MostBytes));
}
