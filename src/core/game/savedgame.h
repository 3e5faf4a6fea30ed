#pragma once

// A game put away to be taken up again: a plain record of everything the game needs to go on
// where it stood, and its file. The file is one JSON object (UTF-8), written whole and at once:
//
//   { "format": "glyphquest-saved-game", "version": 1,
//     "kind": "single" | "computer",
//     "playTo": { "goal": "endless" | "points" | "rounds", "amount": 100 },
//     "pace": "slow" | "normal" | "fast",             (the computer players' pace)
//     "rounds": 3,                                     (whole rounds played)
//     "turnHolder": 0,                                 (the seat whose turn it is)
//     "players": [ { "name": "Ann", "colour": 5, "total": 34, "turns": 3, "average": "11.33",
//                    "lastWordScore": "16", "words": ["STAR", ...], "square": 12, "hints": 1,
//                    "computer": { "level": "normal", "rack": [20 slots] } }, ... ],
//                                                      (seat 0 the local player; "computer"
//                                                       only on computer players' seats)
//     "rack": [20 slots],                              (each "", "A".."Z" or "x2")
//     "turn": { "phase": "waiting" | "dice" | "move" | "word",
//               "dice": [5 values 1..6], "diceUsed": 0..5, "targets": [squares],
//               "pickupSquare": 12, "flying": "A" },   (a letter still on its way, or "")
//     "history": [ { "text": "...", "colour": 9699476 }, ... ] }  (the last lines)
//
// An older version is read (missing fields take their defaults); a newer one is refused.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "bot/botlevel.h"
#include "bot/botpace.h"
#include "game/colours.h"
#include "game/dice.h"
#include "game/playto.h"
#include "words/rack.h"
#include "words/scoring.h"

// One computer player's own state: its level and its rack.
struct SavedComputer {
    BotLevel level = BotLevel::Normal;
    std::array<QString, Rack::SlotCount> rack;
    bool operator==(const SavedComputer&) const = default;
};

// One player's row and counter.
struct SavedPlayer {
    QString name;
    qint16 colour = 5;  // counter picture 1..6
    ScoreTotal total = 0;
    qint32 turns = 0;
    QString average = QStringLiteral("0");
    QString lastWordScore;
    QStringList words;
    qint16 square = -1;  // where its counter stands, -1 off the board
    int hints = 0;       // hints used
    std::optional<SavedComputer> computer;
    bool operator==(const SavedPlayer&) const = default;
};

// Where the local player's turn stood.
struct SavedTurn {
    enum class Phase { Waiting, Dice, Move, Word };
    Phase phase = Phase::Dice;
    std::array<int, Dice::Count> dice{6, 6, 6, 6, 6};
    int diceUsed = 0;
    QList<int> targets;  // the highlighted squares
    qint16 pickupSquare = 0;
    QString flying;  // a letter or token still flying into the rack
    bool operator==(const SavedTurn&) const = default;
};

// One line of the message history.
struct SavedLine {
    QString text;
    ColourValue colour = 0;
    bool operator==(const SavedLine&) const = default;
};

struct SavedGame {
    Q_DECLARE_TR_FUNCTIONS(SavedGame)
public:
    static constexpr int FormatVersion = 1;
    // The history lines a saved game keeps.
    static constexpr int HistoryLines = 50;
    // A saved game is a few kilobytes; a file much larger is not one.
    static constexpr qint64 MostBytes = 4 * 1024 * 1024;

    enum class Kind { Single, Computer };
    Kind kind = Kind::Single;
    PlayTo playTo;
    BotPace pace = BotPace::Normal;
    int rounds = 0;
    int turnHolder = 0;
    QList<SavedPlayer> players;  // 1..4, seat 0 the local player
    std::array<QString, Rack::SlotCount> rack;
    SavedTurn turn;
    QList<SavedLine> history;
    bool operator==(const SavedGame&) const = default;

    // The file's bytes.
    QByteArray toJson() const;
};

// Why a file is no saved game this version can take up.
enum class SavedGameProblem { None, Unreadable, Foreign, Truncated, Damaged, Newer };

// What reading a saved game gave: the game, or the problem and a sentence for the player.
struct SavedGameRead {
    std::optional<SavedGame> game;
    SavedGameProblem problem = SavedGameProblem::None;
    QString reason;
};

// Reads a saved game from the bytes of its file.
SavedGameRead readSavedGame(const QByteArray& bytes);
// Reads the saved game in `path`; the file is never changed.
SavedGameRead readSavedGameFile(const QString& path);
// Writes `game` to `path` whole or not at all (the folder is made when missing); false with a
// sentence for the player in `error`.
bool writeSavedGameFile(const QString& path, const SavedGame& game, QString* error = nullptr);
