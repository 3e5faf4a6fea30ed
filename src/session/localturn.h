#pragma once

#include <QList>
#include <QObject>

#include "game/gamestate.h"

class GameModel;
struct GameContext;

// The local player's turn as commands: where the player stands (TurnPhase), rolling, moving,
// placing the row counter, arranging the rack and the word commands. Every command returns
// whether it was accepted; a refused command changes nothing. Owned by the game session, which
// passes phaseChanged() on as its own.
class LocalTurn : public QObject {
    Q_OBJECT
public:
    // Commands on `model`; `context` says whether this is a network game.
    LocalTurn(GameContext& context, GameModel& model, QObject* parent = nullptr);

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
    // The phase may have changed: phaseChanged() follows once the current event has finished.
    void notePhase();

signals:
    // The local player's turn phase changed (reported once the current event has finished).
    void phaseChanged(TurnPhase phase);
    // A network turn has ended, once the command that ended it has shown all it changed.
    void turnEnded();

private:
    void endCommand();

    GameContext& m_context;
    GameModel& m_model;
    TurnPhase m_reportedPhase = TurnPhase::Waiting;
    bool m_phasePending = false;
    bool m_turnPassed = false;  // the model passed the turn on during the command
};
