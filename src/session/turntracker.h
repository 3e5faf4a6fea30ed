#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "game/playto.h"
#include "game/standings.h"

class GameSession;

// Whose turn it is, the rounds played, every seat's words, and the end of a game played to a
// goal, as this copy can know them (the turns are the rows' own count):
// - single player: the local player always holds the turn; every turn is a round;
// - host: the rotation it runs; a round ends when the turn comes back to the host;
// - joining player: its own turn from "YourTurn"; another player from the moment its move
//   arrives until somebody else moves (none in between); the counters placed for a player
//   coming back (before its game starts again) mark nobody. A round ends when the host (row 1)
//   begins its next turn.
// Owned by the game session, which passes its signals on as its own.
class TurnTracker : public QObject {
    Q_OBJECT
public:
    // No seat holds the turn (no game yet, a joining copy between turns, or the game is over).
    static constexpr int Nobody = -1;

    explicit TurnTracker(GameSession& session, QObject* parent = nullptr);

    // The slot 0..3 whose turn it is, or Nobody.
    int holder() const { return m_holder; }
    // Whole rounds played so far.
    int roundsPlayed() const { return m_rounds; }
    // The game ends at the end of the round in which `goal` is reached. Only where this copy
    // runs every seat (a single-player game, a game against the computer); the default is the
    // endless game.
    void setPlayTo(const PlayTo& goal) { m_playTo = goal; }
    // The goal set last (the endless game when none was).
    const PlayTo& playTo() const { return m_playTo; }
    // Whether the goal has been reached: no seat holds a turn any more.
    bool over() const { return m_over; }
    // Every seat in the game with its name, total, turns, words and best word.
    QList<SeatScore> scores() const;
    // The same, ranked.
    QList<StandingsRow> standings() const { return RankStandings(scores()); }

signals:
    // The turn is now `slot`'s (or Nobody's).
    void holderChanged(int slot);
    // A round has ended; `rounds` whole rounds are played.
    void roundEnded(int rounds);
    // The goal is reached: the game is over.
    void gameOver();

private:
    void onCounter(int k);
    void onRow(int k);
    void refreshSoon();
    void refresh();
    int currentHolder() const;
    // Whole rounds played as the host's row tells them: its finished turns, less the one under
    // way in the round that is not over yet.
    int roundsNow() const;
    bool gameRunning() const;
    void setHolder(int slot);

    GameSession& m_session;
    ScoreSheet m_sheet;
    PlayTo m_playTo;
    std::array<int, ScoreSheet::SeatCount> m_positions{-1, -1, -1, -1};
    std::array<QString, ScoreSheet::SeatCount> m_names;
    int m_holder = Nobody;
    int m_lastMover = Nobody;  // a joining copy: the other player who moved last
    bool m_lastMoverDone = false;  // ... and has finished that turn since
    std::array<int, ScoreSheet::SeatCount> m_turnsSeen{};
    bool m_returning = false;  // a joining copy coming back: the host placed its counter
    bool m_wasMyTurn = false;
    int m_rounds = 0;
    bool m_over = false;
    bool m_refreshPending = false;
};
