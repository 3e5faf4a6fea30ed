#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "game/board.h"
#include "game/dice.h"
#include "game/flight.h"
#include "game/gamestate.h"
#include "setup/gamecontext.h"
#include "words/rack.h"
#include "words/scoring.h"
#include "words/wordbox.h"
#include "words/wordlist.h"

// One counter on the board.
struct Counter {
    qint16 position = -1;  // square index, or -1 while off the board
    bool visible = false;
    bool draggable = false;
    qint16 colour = 6;  // counter picture number 1..6
};

// One player's row as shown: name, colour, score, turns, average, last word and word box.
struct PlayerRow {
    QString name;
    qint16 colour = 6;  // counter picture number 1..6, or NoCounter for an empty seat
    ScoreTotal total = 0;
    qint32 turns = 0;
    QString average = QStringLiteral("0");
    QString lastWordScore;
    WordBoxList words;

    bool operator==(const PlayerRow&) const = default;
};

// What was dragged onto a square.
enum class DragSource { BoardCounter, RowCounter, RackSlot, Other };

// One game as the main window shows it: the game's plain state (state()), changed by its rules
// (gamerules.h), and what showing it needs beside: enables, the result line, the average's
// text, the dice's faces and roll ticks, the letter's flight, the flash of slot 19 and the
// timers that drive them. Views listen to its signals.
class GameModel : public QObject {
    Q_OBJECT
public:
    static constexpr int PlayerCount = 4;

    // A model with a game state of its own.
    explicit GameModel(GameContext& context, QObject* parent = nullptr);
    // A model showing `state`, which its owner (the game session) keeps alive longer.
    GameModel(GameContext& context, GameState& state, QObject* parent = nullptr);

    GameContext& context() { return m_context; }
    // The plain state of the game.
    const GameState& state() const { return m_state; }
    const Board& board() const { return Board::instance(); }

    // --- squares
    bool isHighlighted(int square) const {
        return m_state.targets.test(static_cast<std::size_t>(square));
    }
    // Sets one square's highlighted flag.
    void setHighlighted(int square, bool on);
    // Every square back to the normal colour.
    void ClearHighlights();
    // Every square whose caption is a vowel becomes a target.
    void HighlightVowels();
    // Every square whose caption is a consonant becomes a target.
    void HighlightConsonants();

    // --- counters and rows
    const Counter& counter(int k) const { return m_counters[static_cast<std::size_t>(k)]; }
    // Places counter intPlayer on square intIndex and shows it. Both must be in range.
    void SetCounterPos(qint16 intIndex, qint16 intPlayer);
    // Sets the picture of counter k.
    void setCounterColour(int k, qint16 colour);
    // A random letter square 1..74.
    qint16 RandomStartSquare();
    const PlayerRow& row(int k) const { return m_rows[static_cast<std::size_t>(k)]; }
    // Row k takes a name and a counter picture.
    void setRow(int k, const QString& name, qint16 colour);
    // Clears the name of row k.
    void clearRowName(int k);
    // Adds `word` to the word box of row k (duplicates kept).
    void addRowWord(int k, const QString& word);
    // Sets the total score of row k; a row that has had turns shows its new average.
    void setRowTotal(int k, ScoreTotal total);
    // Row k's player has finished a turn: one more turn and the average of its total over
    // them. The one turn count of every seat, which the standings read too.
    void countRowTurn(int k);
    // Row k changes hands: no turns and an average of 0.
    void clearRowTurns(int k);

    // --- what another copy told (each through the rules, shown as the local player's own)
    // Row k's player played `word` for `score` points: its word box, last score and total
    // show it, and the dictionary panel's header names that player.
    void wordPlayedBy(int k, const QString& word, qint16 score);
    // A player sat down at row k: one coming back shows its name again; a new one starts from
    // nothing.
    void playerCame(int k, const QString& name, bool comingBack);
    // A turn of the local player begins: the dice are offered, after placing the row counter
    // first when `placeFirst` and the local counter is off the board.
    void beginLocalTurn(bool placeFirst);
    // The turn is seat k's now (another player's).
    void turnTo(int k);
    // The row counter of slot 0 can be dragged (a joining player's first turn).
    bool rowCounterDraggable() const { return m_state.phase == TurnPhase::Placing; }
    void setRowCounterDraggable(bool on);

    // --- dice
    const Dice& dice() const { return m_dice; }
    qint16 CurrentDie() const { return static_cast<qint16>(m_state.currentDie); }
    bool rolling() const { return m_state.phase == TurnPhase::Rolling; }
    // Shows every die highlighted and enables them: a local turn begins.
    void HighlightDice();
    // The game is over: the dice rest, plain and disabled, and no square is a target.
    void RestDice();
    // Highlights the squares n forward and n backward of the local counter.
    void HighlightMoveTargets(int n);
    // A click on a die. Starts the roll; off the board it emits messageBox instead.
    void clickDie();
    // One tick of the dice roll (the timer calls it every 25 ms).
    void rollTick();
    QTimer& tmrDiceRoll() { return m_rollTimer; }

    // --- moves and flight
    // The move handler: source dropped (or clicked) on square i. Refusals are silent.
    // Returns whether the drop was accepted.
    bool dropOnSquare(DragSource source, int square);
    // Starts carrying `text` from PickupSquare into the rack.
    void AnimateLetterPickup(const QString& text);
    // One tick of the flight (the timer calls it every 1 ms).
    void flightTick();
    bool flightRunning() const { return m_flight.has_value(); }
    // Whether the current die waits for a pick among every vowel or every consonant square.
    bool choosingAny() const { return m_state.phase == TurnPhase::Choosing; }
    const std::optional<Flight>& flight() const { return m_flight; }
    QTimer& tmrLetterAnimation() { return m_flightTimer; }

    // --- rack
    const Rack& rack() const { return m_state.rack; }
    // Sets a rack slot directly (tests and set-up).
    void setRackSlot(int slot, const QString& text);
    // A press on rack slot i: whether a drag may begin (not for an empty slot). A token
    // flashes slot 19.
    bool beginRackDrag(int slot);
    // Rack slot `from` dropped on slot `to`; whether the content moved.
    bool dropOnRackSlot(int from, int to);
    bool slot19Flashing() const { return m_slot19Flash; }

    // --- words
    WordList& wordList() { return m_wordList; }
    // Whether the word phase has Check Word open (whatever the arranging row holds).
    bool checkEnabled() const { return m_state.phase == TurnPhase::WordPhase; }
    // Whether Check Word may be pressed now: open, and the arranging row holds a letter.
    bool canCheckWord() const;
    bool skipEnabled() const { return m_state.phase == TurnPhase::WordPhase; }
    bool playEnabled() const { return m_playEnabled; }
    const QString& resultLine() const { return m_resultLine; }
    // Whether the local player holds the turn.
    bool MyTurn() const { return m_state.holder == 0; }
    // The local player holds the turn (or no longer does).
    void setMyTurn(bool on);
    // The dictionary panel header: whose word is shown (none before the first word).
    bool headerShown() const { return m_headerShown; }
    qint16 headerColour() const { return m_headerColour; }
    const QString& headerName() const { return m_headerName; }
    // The panel shows a word of row k's player: the header names that player.
    void showHeaderFor(int k);
    // Check Word; nothing while the arranging row is empty.
    void CheckWord();
    // Play Word.
    void PlayWord();
    // Skip Playing A Word.
    void SkipWord();
    // Ends the local turn of a network game.
    void EndTurn();

    // --- game start
    // Places the local counter on a random letter square, flies its letter and offers dice.
    void StartSinglePlayerGame(qint16 intCounter, const QString& strName);

signals:
    void squareChanged(int square);
    void counterChanged(int k);
    void rowChanged(int k);
    void wordBoxChanged(int k);
    // Word box k should select entry `index` (its selection asks for a lookup).
    void wordBoxSelected(int k, int index);
    void diceChanged();
    void rackChanged(int slot);
    void flightChanged();
    void wordButtonsChanged();
    void resultLineChanged();
    void headerChanged();
    void rowCounterDragChanged();
    // The dice have stopped rolling; dice().values holds the throw.
    void rollEnded();
    // A message box with one OK button.
    void messageBox(const QString& text);
    // Network reports: a move, a played word, the turn passed on.
    void moveMade(qint16 square);
    void wordPlayed(const QString& word, qint16 score);
    void turnPassed();
    // Row k's player scored `word` for `score` points (the local player's word in every game,
    // another player's when it arrives).
    void wordScored(int k, const QString& word, qint16 score);
    // The definition of `word` should be looked up.
    void lookupRequested(const QString& word);

private:
    // Where a change comes from: the local player's own action (its moves, words and turn ends
    // go out to the other players) or a change told to the model.
    enum class Origin { Local, Told };
    // The rows' first names and colours, and the timers.
    void setUp();
    // What showing the state compares before and after a rule (the rest is kept as shown).
    struct Shown {
        TurnPhase phase;
        Rack rack;
    };
    Shown shown() const { return {m_state.phase, m_state.rack}; }
    // Shows what the rules changed from `before` to the state now, and what happened.
    void present(const Shown& before, const game::Events& events, Origin origin);
    void presentEvent(const game::Event& event, Origin origin);
    void syncCounter(int k);
    bool syncRow(int k);
    // The turn is over: the result line of its checks goes.
    void clearResultLine();
    static QString averageOf(const SeatRow& row);
    bool network() const { return m_context.NetworkRole != NetworkRole::SinglePlayer; }

    GameContext& m_context;
    std::unique_ptr<GameState> m_ownState;
    GameState& m_state;
    std::bitset<Board::SquareCount> m_shownTargets;
    std::array<Counter, PlayerCount> m_counters;
    std::array<PlayerRow, PlayerCount> m_rows;

    Dice m_dice;
    int m_rollTicks = 0;
    QTimer m_rollTimer;

    std::optional<Flight> m_flight;
    QTimer m_flightTimer;

    bool m_slot19Flash = false;
    QTimer m_doubleTimer;

    WordList m_wordList;
    bool m_playEnabled = false;
    QString m_resultLine;
    bool m_headerShown = false;
    qint16 m_headerColour = 6;
    QString m_headerName;
};
