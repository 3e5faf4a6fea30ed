/*
 * Turns a SavedGame into indented JSON and puts it on disk. toJson builds the nested objects from
 * the small helpers above it, and writeSavedGameFile makes the folder, then sends those bytes
 * through a QSaveFile, which replaces the target only on commit. The names written here for goals
 * and phases must stay the ones readSavedGame compares with, since it refuses a file with a name
 * it does not know.
 */
#include "game/savedgame.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "game/savedgamekeys.h"

namespace {

// Every slot is written, empty ones as "", so a slot's place in the array is its index; the reader
// refuses an array of any other length.
QJsonArray slotsArray(const std::array<QString, Rack::SlotCount>& cells) {
    QJsonArray out;
    for (const QString& s : cells) out.append(s);
    return out;
}

QString goalName(PlayTo::Goal goal) {
    switch (goal) {
        case PlayTo::Goal::Points: return QStringLiteral("points");
        case PlayTo::Goal::Rounds: return QStringLiteral("rounds");
        case PlayTo::Goal::Endless: break;
    }
    return QStringLiteral("endless");
}

// "dice" is also what the reader assumes when the phase is missing.
QString phaseName(SavedTurn::Phase phase) {
    switch (phase) {
        case SavedTurn::Phase::Waiting: return QStringLiteral("waiting");
        case SavedTurn::Phase::Move: return QStringLiteral("move");
        case SavedTurn::Phase::Word: return QStringLiteral("word");
        case SavedTurn::Phase::Dice: break;
    }
    return QStringLiteral("dice");
}

QJsonObject playerObject(const SavedPlayer& p) {
    // The total goes out as a double, which holds whole numbers exactly up to 2^53 (about
    // 9.007e15); the reader accepts totals up to 9e15 either way.
    QJsonObject o{{savedkeys::Name, p.name},
                  {savedkeys::Colour, p.colour},
                  {savedkeys::Total, static_cast<double>(p.total)},
                  {savedkeys::Turns, p.turns},
                  {savedkeys::Average, p.average},
                  {savedkeys::LastWordScore, p.lastWordScore},
                  {savedkeys::Words, QJsonArray::fromStringList(p.words)},
                  {savedkeys::Square, p.square},
                  {savedkeys::Hints, p.hints}};
    // The key is left out for other players because readPlayer takes its mere presence as the sign
    // of a computer player.
    if (p.computer) {
        o.insert(savedkeys::Computer,
                 QJsonObject{{savedkeys::Level, botLevelName(p.computer->level)},
                             {savedkeys::Rack, slotsArray(p.computer->rack)}});
    }
    return o;
}

}  // namespace

QByteArray SavedGame::toJson() const {
    QJsonArray playerList;
    for (const SavedPlayer& p : players) playerList.append(playerObject(p));
    QJsonArray dice;
    for (const int v : turn.dice) dice.append(v);
    QJsonArray targets;
    for (const int t : turn.targets) targets.append(t);
    QJsonArray lines;
    for (const SavedLine& line : history) {
        lines.append(QJsonObject{{savedkeys::Text, line.text},
                                 {savedkeys::Colour, static_cast<double>(line.colour)}});
    }
    // QJsonObject keeps its keys sorted, so the order in the file is alphabetical and not the
    // order of this list.
    const QJsonObject root{
        {savedkeys::Format, savedkeys::FormatName},
        {savedkeys::Version, FormatVersion},
        {savedkeys::Kind, kind == Kind::Computer ? QStringLiteral("computer")
                                                 : QStringLiteral("single")},
        {savedkeys::PlayTo,
         QJsonObject{{savedkeys::Goal, goalName(playTo.goal)}, {savedkeys::Amount, playTo.amount}}},
        {savedkeys::Pace, botPaceName(pace)},
        {savedkeys::Rounds, rounds},
        {savedkeys::TurnHolder, turnHolder},
        {savedkeys::Players, playerList},
        {savedkeys::Rack, slotsArray(rack)},
        {savedkeys::Turn, QJsonObject{{savedkeys::Phase, phaseName(turn.phase)},
                                      {savedkeys::Dice, dice},
                                      {savedkeys::DiceUsed, turn.diceUsed},
                                      {savedkeys::Targets, targets},
                                      {savedkeys::PickupSquare, turn.pickupSquare},
                                      {savedkeys::Flying, turn.flying}}},
        {savedkeys::History, lines}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool writeSavedGameFile(const QString& path, const SavedGame& game, QString* error) {
    // `error` may be null; the failure is then told by the return value alone.
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        //: %1 is a folder.
        return fail(SavedGame::tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const QByteArray bytes = game.toJson();
    // A short write, on a full disk for instance, must not be committed, or half a game would
    // replace the previous file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    // Until this succeeds an earlier file at `path` is untouched. Errors in the last buffered data
    // can still turn up here, so the result has to be checked.
    if (!file.commit()) return fail(file.errorString());
    return true;
}
