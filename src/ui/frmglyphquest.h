#pragma once

#include <QMainWindow>
#include <QPixmap>

#include "setup/gamecontext.h"

class NetLink;

// The main window: board, dice, rack, word buttons, other players, chat, dictionary panel.
class frmGlyphquest : public QMainWindow {
    Q_OBJECT
public:
    explicit frmGlyphquest(GameContext& context, QWidget* parent = nullptr);
    ~frmGlyphquest() override;

    // The window's load: shows it, blanks the dictionary view, lets it paint, reads the word
    // list and moves it to the top of the screen. Returns false (after an error box naming
    // the file and the reason) when the word list cannot be read.
    bool Load();

    // Starts a single-player game for a counter of colour intCounter (1..6) named strName.
    void StartSinglePlayerGame(qint16 intCounter, const QString& strName);
    // Puts counter intPlayer (0..3) on square intIndex (0..75) and shows it.
    void SetCounterPos(qint16 intIndex, qint16 intPlayer);
    // A random letter square 1..74 (never a special square).
    qint16 RandomStartSquare();
    // Offers the five dice with their highlighted faces: a local turn begins.
    void HighlightDice();
    // Ends the local turn of a network game.
    void EndTurn();
    // Appends one line to the history in the given colour and weight.
    void AddHistory(const QString& text, ColourValue colour, bool bold, bool italic);

    // Row `slot` (0..3) takes a name and a counter colour; slots 1..3 also colour their
    // board counter.
    void setPlayerRow(int slot, const QString& name, qint16 colour);
    // Clears the name shown in row `slot`.
    void clearPlayerName(int slot);
    // Asks for the definition of `word` once the current event has finished.
    void requestLookup(const QString& word);

    // The network link all sends go through.
    NetLink& net();
    GameContext& context() { return m_context; }

    // Runs the leave procedure (a leaving notice in a network game) and ends the game.
    void closeGame();

signals:
    // The leave procedure has run; the program should end now.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GameContext& m_context;
    NetLink* m_net = nullptr;
    bool m_ending = false;
};
