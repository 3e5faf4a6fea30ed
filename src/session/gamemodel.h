#pragma once

#include <QObject>
#include <memory>

#include "diceroll.h"
#include "game/board.h"
#include "game/gamestate.h"
#include "game/savedgame.h"
#include "letterflight.h"
#include "setup/gamecontext.h"
#include "statepresenter.h"
#include "wordpanel.h"
#include "wordphase.h"
#include "words/wordlist.h"

// What was dragged onto a square.
enum class DragSource { BoardCounter, RowCounter, RackSlot, Other };

// One game as the main window shows it: the game's plain state (state()), changed by its rules
// (gamerules.h), and what showing it needs beside: the squares' targets, the counters and rows,
// the enables; the dice and their roll (roll()), the letter's flight (letterFlight()), the rack
// and word phase (words()) and the word panel (wordPanel()) are parts of it that views may
// bind to.
// Every change of the state is shown in one place, after the rule that made it.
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
    // Shows the whole state as it now stands: counters, rows, word boxes, targets, rack, dice,
    // enables, and a letter on its way starts its flight.
    void showWholeState() { m_presenter.showWhole(); }
    // Puts `game` back into the state whole (gamerules::restoreGame) and shows it.
    void restoreGame(const SavedGame& game);

    // --- squares
    bool isHighlighted(int square) const {
        return m_state.targets.test(static_cast<std::size_t>(square));
    }
    // Sets one square's highlighted flag.
    void setHighlighted(int square, bool on);

    // --- counters and rows
    const Counter& counter(int k) const { return m_presenter.counter(k); }
    // Places counter k on `square` and shows it. Both must be in range.
    void placeCounter(int k, qint16 square);
    // Sets the picture of counter k.
    void setCounterColour(int k, qint16 colour);
    const PlayerRow& row(int k) const { return m_presenter.row(k); }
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
    DiceRoll& roll() { return m_roll; }
    const Dice& dice() const { return m_roll.dice(); }
    // The dice played in this movement phase.
    qint16 currentDie() const { return static_cast<qint16>(m_state.currentDie); }
    bool rolling() const { return m_state.phase == TurnPhase::Rolling; }
    // Shows every die highlighted and enables them: a local turn begins.
    void offerDice();
    // The game is over: the dice rest, plain and disabled, and no square is a target.
    void restDice();
    // Highlights the squares n forward and n backward of the local counter.
    void highlightMoveTargets(int n);
    // A click on a die. Starts the roll; off the board it emits messageBox instead.
    void clickDie();

    // --- moves and flight
    // The move handler: source dropped (or clicked) on square i. Refusals are silent.
    // Returns whether the drop was accepted.
    bool dropOnSquare(DragSource source, int square);
    // Starts carrying `text` from the pickup square into the rack.
    void takeLetter(const QString& text);
    LetterFlight& letterFlight() { return m_flight; }
    bool flightRunning() const { return m_flight.running(); }

    // --- rack and words
    // The rack and the word phase: arranging, the word buttons, Check, Play, Skip.
    WordPhase& words() { return m_words; }
    const WordPhase& words() const { return m_words; }
    const Rack& rack() const { return m_state.rack; }
    WordList& wordList() { return m_wordList; }
    WordPanel& wordPanel() { return m_panel; }
    // Whether the local player holds the turn.
    bool myTurn() const { return m_state.holder == 0; }
    // The local player holds the turn (or no longer does).
    void setMyTurn(bool on);
    // Whether this is a network game (hosting or joining) rather than a single-player one.
    bool network() const { return m_context.networkRole != NetworkRole::SinglePlayer; }

    // --- game start
    // Places the local counter (picture `colour`) of player `name` on a random letter square,
    // flies its letter and offers dice.
    void startSinglePlayerGame(qint16 colour, const QString& name);

signals:
    void squareChanged(int square);
    void counterChanged(int k);
    void rowChanged(int k);
    void wordBoxChanged(int k);
    // Word box k should select entry `index` (its selection asks for a lookup).
    void wordBoxSelected(int k, int index);
    // What the dice show has changed (roll().changed, and the end of a roll once shown).
    void diceChanged();
    void rackChanged(int slot);
    // The letter's flight moved, began or ended (letterFlight().changed).
    void flightChanged();
    void wordButtonsChanged();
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
    using Origin = ChangeOrigin;
    // The rows' first names and colours, and the parts' signals.
    void setUp();
    void present(const ShownBefore& before, const game::Events& events, Origin origin) {
        m_presenter.present(before, events, origin);
    }
    ShownBefore shown() const { return m_presenter.before(); }
    // The roll has ended with `values`: its targets are shown.
    void endRoll(const std::array<int, Dice::Count>& values);
    // The flying letter has landed in rack slot `slot`.
    void land(int slot);

    GameContext& m_context;
    std::unique_ptr<GameState> m_ownState;
    GameState& m_state;
    DiceRoll m_roll;
    LetterFlight m_flight;
    WordPanel m_panel;
    StatePresenter m_presenter;
    WordList m_wordList;
    WordPhase m_words;
};
