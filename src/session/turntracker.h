#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "game/playto.h"
#include "game/standings.h"

class GameSession;

// Whose turn it is, the rounds played, every seat's words, and the end of a game played to a
// goal, as this copy is told them (the turns are the rows' own count). The session tells the
// holder: a single player holds every turn; the host's rotation reports each hand-over; a
// joining copy is told its own turn ("YourTurn"), another player's from that player's move, the
// host's at the start (not for a player coming back), and nobody's once its own turn is over.
// A round ends when the host (row 1 on a joining copy) begins its next turn. Owned by the game
// session, which passes its signals on as its own.
class TurnTracker : public QObject {
    Q_OBJECT
public:
    // No seat holds the turn (no game yet, a joining copy between turns, or the game is over).
    static constexpr int Nobody = -1;

    explicit TurnTracker(GameSession& session, QObject* parent = nullptr);

    // The turn is `slot`'s now (again, when it holds it already: a new turn of that seat), or
    // Nobody's. Nothing once the game is over.
    void told(int slot);
    // A new player `name` has taken seat `seat` of the running game (not one coming back to
    // it): the seat's turns and words start from nothing.
    void seatTaken(int seat, const QString& name);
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
    QList<StandingsRow> standings() const { return rankStandings(scores()); }

signals:
    // The turn is now `slot`'s (or Nobody's).
    void holderChanged(int slot);
    // A round has ended; `rounds` whole rounds are played.
    void roundEnded(int rounds);
    // The goal is reached: the game is over.
    void gameOver();

private:
    void onRow(int k);
    // A round that has ended since the last check is told, and the goal checked.
    void checkRound();
    // Whole rounds played as the host's row tells them: its finished turns, less the one under
    // way in the round that is not over yet.
    int roundsNow() const;
    void setHolder(int slot);

    GameSession& m_session;
    ScoreSheet m_sheet;
    PlayTo m_playTo;
    std::array<QString, ScoreSheet::SeatCount> m_names;
    std::array<int, ScoreSheet::SeatCount> m_turnsSeen{};
    int m_holder = Nobody;
    bool m_holderDone = false;  // the holder has finished the turn it was told
    int m_rounds = 0;
    bool m_over = false;
};
