#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "gamemodel.h"
#include "gamesession.h"
#include "mainwindowview.h"
#include "setup/gamecontext.h"
#include "setup/history.h"

class AccessNames;
class BestGamesWindow;
class DefinitionLookup;
class HintDisplay;
class HintGiver;
class KeyboardPlay;
class MainMenus;
class NetLink;
class RemovePlayerMenu;
class ResultWindows;
class StandingsWindow;
class TableDisplay;
class TraceToggle;
class TurnMarks;

// The main window: board, dice, rack, word buttons, other players, chat, dictionary panel.
// It shows a game session's model on its table (whose controls pass the player's input to
// the session), with the menus, hints and result windows beside it; it shows the session's
// history lines, message boxes and lookups.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The client area's layout size (units).
    static constexpr double ClientWidth = 15270;
    static constexpr double ClientHeight = 10410;

    // Shows a message box with one OK button, closed when it returns; tests replace it.
    using MessageBoxHandler = std::function<void(const QString& text)>;

    // A window with a session of its own over `context` (which must outlive the window).
    explicit MainWindow(GameContext& context, QWidget* parent = nullptr);
    // A window showing `session`, which must outlive the window.
    explicit MainWindow(GameSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's load: shows it, blanks the dictionary view, reads the word list and moves
    // it to the top of the screen. Returns false when the word list cannot be read, with a box
    // open that names the file and the reason (loadFailureClosed() once it is closed).
    bool load();

    // Starts a single-player game for a counter of colour `colour` (1..6) named `name`.
    void startSinglePlayerGame(qint16 colour, const QString& name);
    // Appends one line to the history in the given colour and weight (as plain text).
    void addHistory(const QString& text, ColourValue colour, bool bold, bool italic);
    // Appends the chat line `name` + ": " + `text`: the name in `colour`, bold.
    void addChatLine(const QString& name, const QString& text, ColourValue colour);

    // Asks for the definition of `word` once the current event has finished.
    void requestLookup(const QString& word);
    // Opens a message box with one OK button (plain text), modal to the window of `over` (the
    // main window when null), and returns at once; `closed` is called when the player has
    // closed it.
    void showMessageBox(const QString& text, BoxClosed closed = {}, QWidget* over = nullptr);
    // Replaces how message boxes are shown (tests record them instead).
    void setMessageBoxHandler(MessageBoxHandler handler) { m_messageBox = std::move(handler); }

    // The session this window shows.
    GameSession& session() { return m_session; }
    // The game's state and rules.
    GameModel& model() { return m_model; }
    // The history as data.
    const HistoryLog& history() const { return m_history; }
    // The network link all sends go through.
    NetLink& net();
    GameContext& context() { return m_context; }
    // The definition lookup behind the dictionary panel.
    DefinitionLookup& lookup() { return *m_lookup; }

    // Runs the leave procedure (a leaving notice in a network game) and ends the game.
    void closeGame();

    // Game > Standings: the standings window for the game so far (or the final standings).
    void showStandings();
    // The standings window (created on first use).
    StandingsWindow& standings();
    // The hints of this game: their count and the marked square.
    HintGiver& hints();
    // The best games window (created on first use).
    BestGamesWindow& bestGames();
    // View > "Show message trace".
    TraceToggle& trace() { return *m_trace; }
    // Playing a turn from the keyboard.
    KeyboardPlay& keyboard() { return *m_keyboard; }
    // Game > Remove Player (on the host).
    RemovePlayerMenu& removePlayerMenu();
    // The turn marks, initials and the title.
    TurnMarks& turnMarks() { return *m_turnMarks; }

signals:
    // The leave procedure has run; the program should end now.
    void programEnded();
    // "New Game" in the final standings: back to the setup dialog for another game.
    void newGameRequested();
    // The box saying why the window could not load has been closed.
    void loadFailureClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow(std::unique_ptr<GameSession> own, GameSession* session, QWidget* parent);

    // What the session tells its seats: history lines, boxes, lookups and the end.
    void connectSession();
    // A word chosen or typed in a row's word box: its player in the header, its meaning
    // looked up.
    void connectWordBoxes();
    void buildTableAids();
    void addLine(const HistoryLine& line);

    std::unique_ptr<GameSession> m_ownSession;
    GameSession& m_session;
    GameContext& m_context;
    GameModel& m_model;
    HistoryLog m_history;
    DefinitionLookup* m_lookup = nullptr;
    MessageBoxHandler m_messageBox;
    std::unique_ptr<MainWindowView> m_view;
    HintDisplay* m_hints = nullptr;
    ResultWindows* m_results = nullptr;
    MainMenus* m_menus = nullptr;
    TableDisplay* m_display = nullptr;
    TurnMarks* m_turnMarks = nullptr;
    TraceToggle* m_trace = nullptr;
    KeyboardPlay* m_keyboard = nullptr;
    AccessNames* m_accessNames = nullptr;
};
