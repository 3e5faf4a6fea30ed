#pragma once

#include <QObject>

class GameModel;
class HintGiver;
class MainWindowView;
class QLabel;
class QWidget;

// Shows the game's model on the main window's table as it changes: the squares (and the one
// a hint marks), the counters, the players' rows and word boxes, the dice, the rack and the
// letter flying into it, the word buttons, the result line and the dictionary panel's header.
class TableDisplay : public QObject {
    Q_OBJECT
public:
    // Shows `model` on `view`'s controls on `client` (its parent), marking `hints`' square;
    // the model, the view and the hints must outlive it.
    TableDisplay(GameModel& model, MainWindowView& view, const HintGiver& hints, QWidget* client);

    // Shows the whole model as it stands now.
    void showAll();

private:
    void showSquare(int i);
    void showCounter(int k);
    void showRow(int k);
    // Shows a row number in full in `label`, in a smaller font when it needs one.
    void showNumber(QLabel* label, const QString& text);
    void showWordBox(int k);
    void showDice();
    void showRackSlot(int i);
    void showFlight();
    void showWordButtons();
    void showHeader();

    GameModel& m_model;
    MainWindowView& m_view;
    const HintGiver& m_hints;
    QWidget* m_client;
};
