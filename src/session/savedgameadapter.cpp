/*
 * Converts between a live session and a SavedGame value. capture() reads the model, the turns and
 * the computer players into one value, packing the named rows into consecutive seats with the
 * local player first. The two restore functions set up the role, or the hosting, before
 * restoreTable() fills in history, hints and model, and tell the session whose turn it is last.
 * Both expect at least one saved player, since they read the front one unconditionally.
 */
#include "savedgameadapter.h"

#include "botprocesses.h"
#include "computergame.h"
#include "gamemodel.h"
#include "gamesession.h"
#include "hintgiver.h"
#include "hostsession.h"
#include "netlink.h"

namespace {

// Derives the saved phase from what the player could do at this moment. The tests run in order and
// the first match wins; a model that offers nothing is saved as Waiting.
SavedTurn captureTurn(const GameModel& model) {
    SavedTurn turn;
    turn.dice = model.dice().values;
    if (model.flightRunning()) turn.flying = model.state().carried;
    // A roll in progress is saved like dice still waiting for a click: both become the Dice phase,
    // without targets or used dice.
    if (model.rolling() || model.dice().enabled) {
        turn.phase = SavedTurn::Phase::Dice;
    } else if (model.counter(0).draggable) {
        turn.phase = SavedTurn::Phase::Move;
        turn.diceUsed = model.currentDie();
        for (int i = 0; i < Board::SquareCount; ++i) {
            if (model.isHighlighted(i)) turn.targets.append(i);
        }
    } else if (model.words().checkEnabled() || model.words().skipEnabled()) {
        turn.phase = SavedTurn::Phase::Word;
        // In the word phase the whole set of dice counts as used, whereas the Move phase records
        // the model's current die.
        turn.diceUsed = Dice::Count;
    } else {
        turn.phase = SavedTurn::Phase::Waiting;
    }
    return turn;
}

}  // namespace

bool SavedGameAdapter::keepable(GameSession& session, const BotProcesses* bots) {
    const GameModel& model = session.model();
    // Row 0 is the local player's; without a name there, capture() would put somebody else into
    // seat 0.
    if (session.turns().over() || model.row(0).name.isEmpty()) return false;
    switch (session.context().networkRole) {
        // A counter off the board stands at -1, so a single-player game counts as begun once the
        // counter is on a square, 0 included.
        case NetworkRole::SinglePlayer: return model.counter(0).position >= 0;
        case NetworkRole::Host:
            return bots && session.net().loopbackOnly() && session.hasGameStarted();
        case NetworkRole::Joining: break;
    }
    return false;
}

SavedGame SavedGameAdapter::capture(GameSession& session, const BotProcesses* bots,
                                   const HintGiver* hints, const QList<SavedLine>& history) {
    const GameModel& model = session.model();
    SavedGame game;
    const bool computer = session.context().networkRole == NetworkRole::Host && bots;
    game.kind = computer ? SavedGame::Kind::Computer : SavedGame::Kind::Single;
    game.playTo = session.turns().playTo();
    game.rounds = session.turns().roundsPlayed();
    if (bots) game.pace = bots->pace();
    const int holder = session.turns().holder();
    // Seats count named rows only, so a seat can differ from its row. With names in rows 0, 2 and
    // 3 and the turn at row 3, the players get seats 0, 1 and 2 and turnHolder becomes 2.
    int seat = 0;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const PlayerRow& row = model.row(k);
        if (row.name.isEmpty()) continue;
        SavedPlayer p;
        p.name = row.name;
        p.colour = row.colour;
        p.total = row.total;
        p.turns = row.turns;
        p.average = row.average;
        p.lastWordScore = row.lastWordScore;
        p.words = row.words.items();
        // A hidden counter is saved as -1, the same mark the game state uses for off the board.
        p.square = model.counter(k).visible ? model.counter(k).position : qint16(-1);
        if (hints) p.hints = hints->used(k);
        // A computer player whose state is not known is saved with the default SavedComputer
        // rather than left without one.
        if (computer && k > 0) p.computer = bots->stateOf(row.name).value_or(SavedComputer{});
        if (k == holder) game.turnHolder = seat;
        game.players.append(p);
        ++seat;
    }
    for (int s = 0; s < Rack::SlotCount; ++s)
        game.rack[static_cast<std::size_t>(s)] = model.rack().slot(s);
    game.turn = captureTurn(model);
    // Has to follow captureTurn(), whose result replaces the whole turn.
    game.turn.pickupSquare = model.state().pickupSquare;
    // The phase was read from the local player's controls; when another seat holds the turn, the
    // local player can only be waiting.
    if (game.turnHolder != 0) game.turn.phase = SavedTurn::Phase::Waiting;
    // Keeps the tail of the history. With five lines more than the limit the copy starts at index
    // 5; with fewer lines than the limit the difference is negative, and max() makes it 0, so all
    // are kept.
    game.history = history.mid(std::max<qsizetype>(0, history.size() - SavedGame::HistoryLines));
    return game;
}

void SavedGameAdapter::restore(GameSession& session, const SavedGame& game, HintGiver* hints) {
    GameContext& context = session.context();
    const SavedPlayer& me = game.players.front();
    context.networkRole = NetworkRole::SinglePlayer;
    context.myPlayerName = me.name;
    context.myCounterColour = me.colour;
    context.myChatColour = counterTextColour(me.colour);
    restoreTable(session, game, hints);
    session.turns().told(0);  // a single player holds every turn
}

bool SavedGameAdapter::restoreComputerGame(GameSession& session, BotProcesses& bots,
                                           const SavedGame& game, QString* error,
                                           HintGiver* hints) {
    GameContext& context = session.context();
    const SavedPlayer& me = game.players.front();
    context.myCounterColour = me.colour;
    context.myChatColour = counterTextColour(me.colour);
    // Hosting on this computer only, on a free port, as a game against the computer does; a
    // port that cannot be opened has shown its box.
    ComputerGame hosting(session, bots);
    if (!hosting.host(me.name)) {
        // An empty error tells the caller that the player has already been informed, so no second
        // message is due.
        if (error) error->clear();
        return false;
    }
    bots.setPace(game.pace);
    restoreTable(session, game, hints);

    std::vector<HostSession::AwaySeat> away;
    // Starts at 1 because seat 0 is the local player, who resumes directly through resumeGame().
    for (qsizetype k = 1; k < game.players.size(); ++k) {
        const SavedPlayer& p = game.players[k];
        away.push_back({static_cast<int>(k), p.name, p.colour, p.square, p.turns});
    }
    session.markGameStarted();
    HostSession* host = session.net().hostSession();
    // The away seats are handed to the host before any computer player is started, so a returning
    // one finds its seat waiting.
    if (host) host->resumeGame(me.square, me.turns, away, static_cast<qint16>(game.turnHolder));
    for (qsizetype k = 1; k < game.players.size(); ++k) {
        const SavedPlayer& p = game.players[k];
        const SavedComputer state = p.computer.value_or(SavedComputer{});
        if (!bots.start(p.name, p.colour, state.level, session.setup().listeningPort(), error,
                        state))
            return false;
    }
    emit session.gameStarted();
    session.turns().told(game.turnHolder);  // where the host's rotation stands
    return true;
}

void SavedGameAdapter::restoreTable(GameSession& session, const SavedGame& game,
                                    HintGiver* hints) {
    GameModel& model = session.model();
    session.turns().setPlayTo(game.playTo);

    // These go out as ordinary history lines, so a SavedGameKeeper listening to the session
    // collects them again and a later save still contains them.
    for (const SavedLine& line : game.history)
        emit session.historyLine(line.text, line.colour, true, false);

    // Bounded by the model's rows as well, so a longer player list cannot address a row that does
    // not exist.
    if (hints)
        for (qsizetype k = 0; k < game.players.size() && k < GameModel::PlayerCount; ++k)
            hints->setUsed(static_cast<int>(k), game.players[k].hints);
    model.restoreGame(game);
}
