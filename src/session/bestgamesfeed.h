#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "game/bestgames.h"

class GameSession;

// At the end of a game played to a goal, offers the local player's game to the table of best
// games on disk and saves the table when it changed. A table that cannot be read is left
// alone. Single-player games and games against the computer are the games that end.
class BestGamesFeed : public QObject {
    Q_OBJECT
public:
    // `hintsUsed` tells how many hints a seat has used.
    BestGamesFeed(GameSession& session, std::function<int(int seat)> hintsUsed,
                  QObject* parent = nullptr);

signals:
    // The finished game has been offered: `games` is the table as it now stands, `row` the
    // row the game took in the table of `goal` (-1: it did not enter), `problem` why the
    // table could not be read or saved (empty when all is well). Told when the game entered
    // or when there is a problem to tell.
    void offered(const BestGames& games, const PlayTo& goal, int row, const QString& problem);

private:
    void onGameOver();

    GameSession& m_session;
    std::function<int(int)> m_hintsUsed;
};
