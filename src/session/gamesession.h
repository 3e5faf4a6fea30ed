#pragma once

// GameSession: one seat at a game of Glyphquest, below any window.
//
// How a seat uses it (a window, a headless computer player, a test fake):
//   1. Make a session (its own program folder and random source, or a context you own), load
//      the word list with loadWordList(), and subscribe: connect to the signals below. They are
//      the session's one way of telling its seats anything; connect directly (the default
//      within one thread). A seat that shows a message box holds its BoxClosed and calls it
//      when the player closes the box; a box no seat holds is closed when the emit returns.
//   2. Single player: StartSinglePlayerGame(colour, name). Host: takeRole(NetworkRole::Host,
//      name), host(), later StartGame(). Join: joinGame(address, port, name, colour) (or
//      takeRole(NetworkRole::Joining, name) then join(address)); lobbyChanged() follows the
//      lobby, gameStarted() fires on "GameStarted".
//   3. A turn: phaseChanged() tells where the local player stands (TurnPhase). Placing: call
//      placeRowCounter(square) on a letter square. ReadyToRoll: rollDice(); the roll runs on
//      the model's timer, diceRolled() reports the throw and the phase becomes Moving.
//      Moving/Choosing: moveTo(square) for one of moveTargets() once canMove() holds (a letter
//      still flying refuses moves; flightEnded() says when it has landed). WordPhase:
//      arrange(from, to), checkWord(), then playWord() or skip(). Every command returns
//      whether it was accepted; a refused command changes nothing, and a command never runs
//      twice from input that arrives during its own send.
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
#include "netgamehooks.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "turntracker.h"

class HistoryNotes;
class NetLink;


// One game copy's state below the windows: the context, the model, the lobby and the network
// link, Start Game and the model-to-network wiring. The network reaches it through
// NetGameHooks; it tells its seats through its signals.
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
    // Single Player Game: slot 0 becomes `name` with counter `colour`; the first turn begins.
    void StartSinglePlayerGame(qint16 colour, const QString& name);
    // The counter colour 1..6 changes: lobby slot 0, the chat colour and, in a network game,
    // "CounterChange". False (nothing changes) outside 1..6.
    bool setCounterColour(qint16 colour);
    // The colour a click on the local counter gives: the next one of the cycle that no other
    // player in the lobby has (simply the next when all are taken).
    qint16 nextCounterColour() const;
    // Adds a status line (violet, bold) to the history.
    void addStatusLine(const QString& text);
    // Hosting or joining as `name`: sets the role and the name and shows the local player in
    // lobby slot 0 with the local counter colour. A join that fails puts back the role, the
    // name and the lobby as they were before it (joinFailed()).
    void takeRole(NetworkRole role, const QString& name);
    // Click to host a game: starts listening (see NetLink::host).
    bool host(QString* error = nullptr);
    // The port the host listens on (0 when not listening).
    quint16 listeningPort() const;
    // The hosting line for a host on another port than 101 ("Hosting on port N: give the
    // others ADDRESS:N" and the computer name); empty otherwise.
    QString hostingNote() const;
    // The port this copy hosts on or joins to when none is typed.
    quint16 port() const;
    // Click to join a hosted game: connects to `address` (name or IP) on the link's port.
    // Refused once the host has welcomed this copy.
    bool join(const QString& address);
    // A headless join: colour, role and name, port, then join(address). Without a port it
    // tries what Click to join tries: the Settings.ini port, else 101 and then 10101.
    bool joinGame(const QString& address, std::optional<quint16> port, const QString& name,
                  qint16 colour);
    // Joining Player chosen: stop listening.
    void stopListening();
    // What taking a role changes in the session: the role, the local name and the lobby.
    struct RoleState {
        NetworkRole role = NetworkRole::SinglePlayer;
        QString name;
        Lobby lobby;
    };
    // The role, name and lobby as they stand now.
    RoleState roleState() const {
        return {m_context.NetworkRole, m_context.MyPlayerName, m_lobby};
    }
    // Hosting ends before any game has begun (a game against the computer that cannot begin):
    // listening stops, every connection closes without a word, and the role, the local name
    // and the lobby go back to `before`. Refused (false) once the game has started.
    bool endHosting(const RoleState& before);
    // Copies lobby slots 0..3 into the model's rows; on the host also places
    // the host's counter on a random letter square and sends it as "Move".
    void StartMultiPlayerGame() override;
    // Start Game on the host: the rows, the host's first turn, "GameStarted". Runs once;
    // false when it has already run.
    bool StartGame();
    // Whether the network game has started on this copy.
    bool hasGameStarted() const { return m_gameStarted; }
    // A game put back from its saved record counts as begun (hasGameStarted()); gameStarted()
    // is for the caller to emit once its players are back.
    void markGameStarted() { m_gameStarted = true; }

    // --- the local player's turn (each returns whether it was accepted)
    TurnPhase phase() const;
    // Whether moveTo() would be heard now (Moving or Choosing, no letter in flight).
    bool canMove() const;
    // The squares the counter may move to now.
    QList<int> moveTargets() const;
    // A click on a die: rolls all five. Off the board it shows "Put your counter on the
    // board!" and returns false.
    bool rollDice();
    // The counter moves to square `square` (a highlighted target).
    bool moveTo(int square);
    // A joining player's first turn: the row counter goes onto letter square `square`.
    bool placeRowCounter(int square);
    // Rack slot `from` dragged onto slot `to`.
    bool arrange(int from, int to);
    // Check Word; true when the arranged word was found (Play Word is then offered).
    bool checkWord();
    // Play Word.
    bool playWord();
    // Skip Playing A Word.
    bool skip();

    // --- talking and leaving
    // A chat line: "Msg" in a network game and the local history line.
    void chat(const QString& text);
    // The leave procedure: "Leaving" in a network game, then programEnded() once the system
    // has taken it (at once when it has, or without a network game). Runs once.
    void leave();
    bool leaving() const { return m_leaving; }
    // A joining player coming back to a saved game taken up again gets `rack` back instead
    // of a rack it kept itself.
    void setRackToTakeBack(const Rack& rack) { m_rackToTakeBack = rack; }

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
    // The join button may (not) be pressed again.
    void joinEnabled(bool enabled);
    // Joining failed or was given up: the role, the local name and the lobby are back as they
    // were before it; `text` tells the player why.
    void joinFailed(const QString& text);
    // Start Game may (not) be pressed.
    void startEnabled(bool enabled);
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
    void wireModel();
    // Makes `word` the pending definition lookup.
    void RequestLookup(const QString& word);
    void notePhase();
    // --- the rack of a joining player (gamesession_rack.cpp)
    // Leaving a running game: the rack is kept for coming back; once the host has gone the
    // game is over and nothing is kept.
    void keepRackOnLeaving();
    // The game starts on a joining copy: a player coming back (the host has placed its
    // counter) takes back the rack it kept; a new game forgets any rack kept for that host.
    void takeRackBack();

    // NetGameHooks: the network reaching this seat.
    void AddHistory(const QString& text, ColourValue colour, bool bold, bool italic) override;
    void AddChatLine(const QString& name, const QString& text, ColourValue colour) override;
    // The game's happenings, applied through the rules as the local player's own are.
    void PlayerMoved(int seat, qint16 square) override;
    void WordPlayed(int seat, const QString& word, qint16 score) override;
    void TurnFinished(int seat) override;
    void TurnTo(int seat) override;
    void PlayerCame(int seat, const QString& name, bool comingBack) override;
    void PlayerLeft(int seat) override;
    void HideSetupDialog() override;
    void LobbyChanged() override;
    void SetJoinEnabled(bool enabled) override;
    void SetStartEnabled(bool enabled) override;
    void JoinFailed(const QString& text) override;
    void ShowMessageBox(const QString& text, BoxClosed closed = {}) override;
    void ShowReceiveError(const QString& step, const QString& description, const QString& raw,
                          BoxClosed closed) override;
    // The host-left box with the standings so far once the game has begun.
    void ShowHostLeft(const QString& hostName, BoxClosed closed) override;
    void EndProgram() override;

    std::unique_ptr<GameContext> m_ownContext;
    GameContext& m_context;
    Lobby m_lobby;
    GameState m_state;
    GameModel m_model;
    std::unique_ptr<NetLink> m_link;
    std::unique_ptr<TurnTracker> m_turns;
    std::unique_ptr<HistoryNotes> m_notes;
    TurnPhase m_reportedPhase = TurnPhase::Waiting;
    bool m_phasePending = false;
    bool m_gameStarted = false;
    bool m_leaving = false;
    // The role, name and lobby before the join under way.
    std::optional<RoleState> m_beforeJoin;
    QString m_joinedHost;  // the host as the player typed it
    std::optional<Rack> m_rackToTakeBack;
};
