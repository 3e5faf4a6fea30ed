#pragma once

#include <QCoreApplication>
#include <array>

#include "gamemodel.h"

class DictionaryView;
class DropLabel;
class GameSession;
class HistoryView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct DragTag;

// The main window's table: builds its controls on the client area and hands the player's
// clicks, drags, word buttons and chat sends to the session. The window and the aids it owns
// (turn marks, keyboard play, accessible names) reach the controls here; everybody else finds
// a control by its object name.
class MainWindowView {
    Q_DECLARE_TR_FUNCTIONS(MainWindowView)
public:
    // Builds the table on `client` for `session`, which must outlive the controls.
    MainWindowView(QWidget* client, GameSession& session);
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

    // The board's squares, the counters on them and the title picture between them.
    std::array<DropLabel*, Board::SquareCount> squares{};
    std::array<QLabel*, GameModel::PlayerCount> counters{};
    // The players' rows: disc, name, turns, total, average, last word's score (none for the
    // local row) and word box.
    std::array<DropLabel*, GameModel::PlayerCount> rowCounters{};
    std::array<QLabel*, GameModel::PlayerCount> rowNames{};
    std::array<QLabel*, GameModel::PlayerCount> rowTurns{};
    std::array<QLabel*, GameModel::PlayerCount> rowTotals{};
    std::array<QLabel*, GameModel::PlayerCount> rowAverages{};
    std::array<QLabel*, GameModel::PlayerCount> rowWordScores{};
    std::array<QComboBox*, GameModel::PlayerCount> wordBoxes{};
    // The dice, the local rack and the letter on its way into it (while one flies).
    std::array<DropLabel*, Dice::Count> dice{};
    std::array<DropLabel*, Rack::SlotCount> rackSlots{};
    QLabel* flyingLetter = nullptr;
    // The word buttons and the result line.
    QPushButton* checkButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* skipButton = nullptr;
    QLabel* resultLine = nullptr;
    // The dictionary panel: whose word is shown (disc and name) and its definition.
    QLabel* headerDisc = nullptr;
    QLabel* headerName = nullptr;
    DictionaryView* dictionary = nullptr;
    // The chat: the message history, the entry and its Send button.
    HistoryView* history = nullptr;
    QLineEdit* chatEntry = nullptr;
    QPushButton* sendButton = nullptr;
    QLabel* instructions = nullptr;

private:
    void buildBoard(QWidget* client);
    void buildPlayers(QWidget* client);
    void buildDiceAndRack(QWidget* client);
    void buildPanels(QWidget* client);

    void dropOnSquare(int square, const DragTag& tag);
    void dropOnRack(int slot, const DragTag& tag);
    void sendChat();

    GameSession& m_session;
    GameModel& m_model;
};
