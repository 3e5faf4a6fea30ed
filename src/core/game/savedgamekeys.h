/*
 * Holds the strings that the writer (SavedGame::toJson) and the reader (readSavedGame) share, so
 * that both sides agree on each key. Changing one breaks older files quietly: most fields count as
 * missing under a new name and take their defaults without an error. Several constants are named
 * like types (Rack, Dice, PlayTo), so the code uses them with the savedkeys:: prefix.
 */
#pragma once

#include <QString>

// The names in a saved game's file (see savedgame.h); file format, not for translation.
namespace savedkeys {
// A value and not a key: it stands under Format, and a file with any other text there is refused
// as Foreign.
inline const QString FormatName = QStringLiteral("glyphquest-saved-game");
inline const QString Format = QStringLiteral("format");
inline const QString Version = QStringLiteral("version");
inline const QString Kind = QStringLiteral("kind");
inline const QString PlayTo = QStringLiteral("playTo");
inline const QString Goal = QStringLiteral("goal");
inline const QString Amount = QStringLiteral("amount");
inline const QString Pace = QStringLiteral("pace");
inline const QString Rounds = QStringLiteral("rounds");
inline const QString TurnHolder = QStringLiteral("turnHolder");
inline const QString Players = QStringLiteral("players");
inline const QString Name = QStringLiteral("name");
// Used in two places with different ranges: 1..6 for a player, 0..0xFFFFFF for a history line.
inline const QString Colour = QStringLiteral("colour");
inline const QString Total = QStringLiteral("total");
inline const QString Turns = QStringLiteral("turns");
inline const QString Average = QStringLiteral("average");
inline const QString LastWordScore = QStringLiteral("lastWordScore");
inline const QString Words = QStringLiteral("words");
inline const QString Square = QStringLiteral("square");
inline const QString Hints = QStringLiteral("hints");
inline const QString Computer = QStringLiteral("computer");
inline const QString Level = QStringLiteral("level");
// Used both at the top level and inside a player's computer object; Fields::rackSlots reads
// either.
inline const QString Rack = QStringLiteral("rack");
inline const QString Turn = QStringLiteral("turn");
inline const QString Phase = QStringLiteral("phase");
inline const QString Dice = QStringLiteral("dice");
inline const QString DiceUsed = QStringLiteral("diceUsed");
inline const QString Targets = QStringLiteral("targets");
inline const QString PickupSquare = QStringLiteral("pickupSquare");
inline const QString Flying = QStringLiteral("flying");
inline const QString History = QStringLiteral("history");
inline const QString Text = QStringLiteral("text");
}  // namespace savedkeys
