#pragma once

// GameSession: one seat at a game of Glyphquest, below any window.
//
// How a seat uses it (a window, a headless computer player, a test fake):
//   1. Make a session (its own program folder and random source, or a context you own), load
//      the word list with loadWordList(), and subscribe: connect to the signals below. They are
//      the session's one way of telling its seats anything; connect directly (the default
//      within one thread). A seat that shows a message box holds its BoxClosed and calls it
//      when the player closes the box; a box no seat holds is closed when the emit returns.
//   2. Single player: startSinglePlayerGame(colour, name). Host: setup().takeRole(
//      NetworkRole::Host, name), setup().host(), later startGame(). Join: setup().joinGame(
//      address, port, name, colour) (or setup().takeRole(NetworkRole::Joining, name) then
//      setup().join(address)); lobbyChanged() follows the lobby, gameStarted() fires on
//      "GameStarted".
//   3. A turn: phaseChanged() tells where the local player stands (TurnPhase); localTurn()
//      holds the commands. Placing: placeRowCounter(square) on a letter square. ReadyToRoll:
//      rollDice(); the roll runs on the model's timer, diceRolled() reports the throw and the
//      phase becomes Moving. Moving/Choosing: moveTo(square) for one of moveTargets() once
//      canMove() holds (a letter still flying refuses moves; flightEnded() says when it has
//      landed). WordPhase: arrange(from, to), checkWord(), then playWord() or skip(). A
//      command never runs twice from input that arrives during its own send.
//   4. chat(text) at any time; leave() runs the leave procedure once ("Leaving" in a network
//      game) and emits programEnded(), as does the host's departure.
// The model (model()) and the lobby (lobby()) are the state to show or to reason about; a seat
// changes them only through the commands.

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "gamemodel.h"
#include "localturn.h"
#include "netgamehooks.h"
#include "rackreturn.h"
#include "sessionsetup.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "turntracker.h"

class HistoryNotes;
class NetLink;

// One game copy's state below the windows: the context, the model, the lobby and the network
// link, with its parts (the setting up, the local turn's commands, the turn tracker, the rack
// kept for coming back), Start Game and the model-to-network wiring. The network reaches it
// through NetGameHooks; it tells its seats through its signals.
class GameSession : public QObject, private NetGameHooks {
    Q_OBJECT
public:
    // A session owning its context: files in `programDir` (or where `paths` says when given),
    // random numbers from `random`.
    explicit GameSession(const QString& programDir,
                         std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>(),
                         std::optional<GamePaths> paths = std::nullopt, QObject* parent = nullptr);
    // A session over a context the caller owns and keeps alive longer than the session.
    explicit GameSession(GameContext& context, QObject* parent = nullptr);
    // Closes the network link first (it refers to the lobby and the context), then the rest.
    ~GameSession() override;

    GameContext& context() { return m_context; }
    GameModel& model() { return m_model; }
    // The plain state of the game this copy plays.
    const GameState& state() const { return m_state; }
    Lobby& lobby() { return m_lobby; }
    const Lobby& lobby() const { return m_lobby; }
    NetLink& net() { return *m_link; }
    // Whose turn it is, the rounds, the seats' scores and the goal of the game.
    TurnTracker& turns() { return *m_turns; }
    const TurnTracker& turns() const { return *m_turns; }

    // Reads dictionary.dic from the program folder; false with the reason in `error`.
    bool loadWordList(QString* error = nullptr);

    // --- setting up
    // Roles, hosting and joining, ports, the local counter colour.
    SessionSetup& setup() { return *m_setup; }
    const SessionSetup& setup() const { return *m_setup; }
    // Single Player Game: slot 0 becomes `name` with counter `colour`; the first turn begins.
    void startSinglePlayerGame(qint16 colour, const QString& name);
    // Adds a status line (violet, bold) to the history.
    void addStatusLine(const QString& text);
    // Copies lobby slots 0..3 into the model's rows; on the host also places
    // the host's counter on a random letter square and sends it as "Move".
    void startMultiPlayerGame() override;
    // Start Game on the host: the rows, the host's first turn, "GameStarted". Runs once;
    // false when it has already run.
    bool startGame();
    // Whether the network game has started on this copy.
    bool hasGameStarted() const { return m_gameStarted; }
    // A game put back from its saved record counts as begun (hasGameStarted()); gameStarted()
    // is for the caller to emit once its players are back.
    void markGameStarted() { m_gameStarted = true; }

    // --- the local player's turn
    // The commands of the local player's turn.
    LocalTurn& localTurn() { return *m_localTurn; }
    const LocalTurn& localTurn() const { return *m_localTurn; }

    // --- talking and leaving
    // A chat line: "Msg" in a network game and the local history line.
    void chat(const QString& text);
    // The leave procedure: "Leaving" in a network game, then programEnded() once the system
    // has taken it (at once when it has, or without a network game). Runs once.
    void leave();
    bool leaving() const { return m_leaving; }
    // A joining player's rack kept for coming back to a running game.
    RackReturn& rackReturn() { return *m_rackReturn; }

signals:
    // One line for the message history (sent and received traces, status and chat lines). A
    // chat line reads the speaker's name, ": " and the chat text; `nameLength` is the name's
    // length there, -1 on every other line.
    void historyLine(const QString& text, ColourValue colour, bool bold, bool italic,
                     qsizetype nameLength = -1);
    // A box with one OK button and `text`; what follows it runs when `closed` is called (at
    // once after the emit unless a receiver holds it).
    void messageBox(const QString& text, const BoxClosed& closed);
    // The receive error box: the failing step, the error and the received data; as
    // messageBox.
    void receiveError(const QString& step, const QString& description, const QString& raw,
                      const BoxClosed& closed);
    // The lobby's names or colours changed.
    void lobbyChanged();
    // A network game has started on this copy: the setup dialog hides for good.
    void setupDialogHidden();
    // The network game has started on this copy.
    void gameStarted();
    // The host ran its own start steps (rows copied, before its square is sent).
    void hostStartingGame();
    // The local player's turn phase changed (reported once the current event has finished).
    void phaseChanged(TurnPhase phase);
    // The host handed the local player a turn ("YourTurn"): the dice are offered.
    void turnOffered();
    // The dice have stopped rolling: the five values of the throw, die 0 first.
    void diceRolled(const QList<int>& values);
    // A flying letter has landed in the rack.
    void flightEnded();
    // The definition of `word` should be looked up.
    void lookupRequested(const QString& word);
    // The leave procedure has run.
    void programEnded();
    // The turn is now slot `slot`'s (0 the local player), or TurnTracker::Nobody's.
    void turnHolderChanged(int slot);
    // A round has ended: `rounds` whole rounds are played.
    void roundEnded(int rounds);
    // The game's goal is reached at the end of a round: the game is over.
    void gameOver();

private:
    // The setting up, the rack kept for coming back and the local turn's commands.
    void makeParts();
    void wireModel();
    // Makes `word` the pending definition lookup.
    void requestLookup(const QString& word);
    // A network turn the last command ended passes on: "CantMakeWord" or the host's rotation.
    void passTurnOn();
    // NetGameHooks: the network reaching this seat.
    void addHistory(const QString& text, ColourValue colour, bool bold, bool italic) override;
    void addChatLine(const QString& name, const QString& text, ColourValue colour) override;
    // The game's happenings, applied through the rules as the local player's own are.
    void playerMoved(int seat, qint16 square) override;
    void wordPlayed(int seat, const QString& word, qint16 score) override;
    void turnFinished(int seat) override;
    void turnTo(int seat) override;
    void playerCame(int seat, const QString& name, bool comingBack) override;
    void playerLeft(int seat) override;
    void hideSetupDialog() override;
    void showLobby() override;
    void setJoinEnabled(bool enabled) override;
    void setStartEnabled(bool enabled) override;
    void reportJoinFailure(const QString& text) override;
    void showMessageBox(const QString& text, BoxClosed closed = {}) override;
    void showReceiveError(const QString& step, const QString& description, const QString& raw,
                          BoxClosed closed) override;
    // The host-left box with the standings so far once the game has begun.
    void showHostLeft(const QString& hostName, BoxClosed closed) override;
    void endProgram() override;

    std::unique_ptr<GameContext> m_ownContext;
    GameContext& m_context;
    Lobby m_lobby;
    GameState m_state;
    GameModel m_model;
    std::unique_ptr<NetLink> m_link;
    std::unique_ptr<SessionSetup> m_setup;
    std::unique_ptr<LocalTurn> m_localTurn;
    std::unique_ptr<RackReturn> m_rackReturn;
    std::unique_ptr<TurnTracker> m_turns;
    std::unique_ptr<HistoryNotes> m_notes;
    bool m_gameStarted = false;
    bool m_leaving = false;
};
