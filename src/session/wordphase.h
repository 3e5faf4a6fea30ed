#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "game/gamestate.h"

class GameModel;
class StatePresenter;
class WordList;
class WordPanel;

// The local player's rack and word phase: arranging the rack (drags, drops, the flash of slot
// 19), the word buttons' enables, Check Word, Play Word, Skip and the end of the local turn.
// It changes the model's state through the rules and shows each change through the model's
// presenter and signals.
class WordPhase : public QObject {
    Q_OBJECT
public:
    // The word phase of `model`, over its `state`, `presenter`, `panel` and `words`; all of them
    // outlive it.
    WordPhase(GameModel& model, GameState& state, StatePresenter& presenter, WordPanel& panel,
              const WordList& words);

    // --- rack
    // Sets a rack slot directly (tests and set-up).
    void setRackSlot(int slot, const QString& text);
    // A press on rack slot i: whether a drag may begin (not for an empty slot). A token
    // flashes slot 19.
    bool beginRackDrag(int slot);
    // Rack slot `from` dropped on slot `to`; whether the content moved.
    bool dropOnRackSlot(int from, int to);
    bool slot19Flashing() const { return m_slot19Flash; }

    // --- words
    // Whether the word phase has Check Word open (whatever the arranging row holds).
    bool checkEnabled() const { return m_state.phase == TurnPhase::WordPhase; }
    // Whether Check Word may be pressed now: open, and the arranging row holds a letter.
    bool canCheckWord() const;
    bool skipEnabled() const { return m_state.phase == TurnPhase::WordPhase; }
    bool playEnabled() const;
    // The panel shows a word of row k's player: the header names that player.
    void showHeaderFor(int k);
    // Check Word; nothing while the arranging row is empty.
    void checkWord();
    // Play Word.
    void playWord();
    // Skip Playing A Word.
    void skipWord();
    // Ends the local turn of a network game.
    void endTurn();

private:
    GameModel& m_model;
    GameState& m_state;
    StatePresenter& m_presenter;
    WordPanel& m_panel;
    const WordList& m_words;
    bool m_slot19Flash = false;
    QTimer m_doubleTimer;
};
