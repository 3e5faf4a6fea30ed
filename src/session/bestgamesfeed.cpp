/*
 * When the session reports the end of a game, builds a record of the local player's result and
 * enters it in the table on disk. The table is read afresh, compared with its state before the
 * entry and written only if it differs.
 */
#include "bestgamesfeed.h"

#include "gamesession.h"
#include "setup/bestgamesfile.h"

BestGamesFeed::BestGamesFeed(GameSession& session, std::function<int(int)> hintsUsed,
                             QObject* parent)
    : QObject(parent), m_session(session), m_hintsUsed(std::move(hintsUsed)) {
    connect(&session, &GameSession::gameOver, this, &BestGamesFeed::onGameOver);
}

void BestGamesFeed::onGameOver() {
    const PlayTo goal = m_session.turns().playTo();
    const QString path = m_session.context().bestGamesPath();
    if (goal.goal == PlayTo::Goal::Endless || path.isEmpty()) return;
    const QList<SeatScore> seats = m_session.turns().scores();
    // The record is made only when the list of scores starts with seat 0.
    if (seats.isEmpty() || seats.front().seat != 0) return;
    const SeatScore& mine = seats.front();
    BestGame game;
    game.name = mine.name;
    game.total = mine.total;
    game.rounds = m_session.turns().roundsPlayed();
    game.bestWord = mine.bestWord;
    game.bestScore = mine.bestScore;
    game.hints = m_hintsUsed ? m_hintsUsed(0) : 0;
    game.finished = QDateTime::currentDateTimeUtc();

    BestGamesRead read = readBestGames(path);
    if (!read.readable()) {
        // An unreadable table is not written over, and its problem is told only for a game that
        // scored points.
        if (game.total > 0) emit offered(read.games, goal, -1, read.problem);
        return;
    }
    const BestGames before = read.games;
    const std::optional<int> row = read.games.enter(goal, game);
    if (read.games == before) return;
    const QString problem = writeBestGames(path, read.games);
    // Row -1 goes out when the table changed without giving this game a row and saving it failed.
    if (row || !problem.isEmpty()) emit offered(read.games, goal, row.value_or(-1), problem);
}
