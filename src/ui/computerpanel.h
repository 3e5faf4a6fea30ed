#pragma once

#include <QObject>
#include <memory>

#include "botprocesses.h"
#include "computerchoices.h"
#include "computergame.h"
#include "game/playto.h"
#include "gamesession.h"

class MainWindow;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The setup dialog's computer players: the frame "Computer players and goal" (how many, their
// level and pace, "Play to", "Play against the computer") beside the name and mode frames,
// and "Add computer player" with its level below the hosting frame. It runs the computer
// players this copy starts; the choices are kept in Settings.ini.
class ComputerPanel : public QObject {
    Q_OBJECT
public:
    // Frame layout (units): the frame stands right of the name and mode frames.
    static constexpr int FrameLeft = 5295;
    static constexpr int FrameWidth = 2880;

    // Builds the controls on `dialog`, which owns them; boxes open over `dialog`.
    ComputerPanel(GameSession& session, MainWindow& main, QWidget* dialog);
    ~ComputerPanel() override;

    // The computer players this copy has started, and the game against them.
    BotProcesses& bots() { return *m_bots; }
    ComputerGame& game() { return *m_game; }

    // The choices shown for a game against the computer; showing them saves nothing.
    ComputerChoices choices() const;
    void showChoices(const ComputerChoices& choices);
    // The "Play to" choice shown (endless unless ticked).
    PlayTo playTo() const;
    void showPlayTo(const PlayTo& choice);
    // The last control of the frame in the focus order.
    QWidget* lastControl() const;

    // Shows or hides "Add computer player" with its level (shown with the hosting frame).
    void showSeatControls(bool shown);
    void setPlayEnabled(bool enabled);
    // The dialog's Start Game has run: no computer player is added from now on.
    void noteGameBegun() { m_begun = true; }
    // "Add computer player" can be pressed while this copy hosts, listening, before the game
    // has begun, with a seat free and no game against the computer waiting.
    void updateAddButton();
    // One more computer player at the chosen level joins the lobby. False (with a box) when
    // it cannot be started; false without one when it cannot be pressed.
    bool addPlayer();
    // A computer player stopped or could not start before the game began: `text` ends the
    // game against the computer that waits for it, or shows in a box.
    void playerFailed(const QString& text);

signals:
    // "Play against the computer" was clicked.
    void playClicked();

private:
    void buildChoices(QWidget* dialog);
    void buildSeatControls(QWidget* dialog);
    // Puts `box` with its caption in row `row` of the frame.
    void placeChoice(const QString& caption, QWidget* box, int row);
    void saveChoices();
    void savePlayTo();

    GameSession& m_session;
    MainWindow& m_main;
    QWidget* m_dialog;
    std::unique_ptr<BotProcesses> m_bots;
    std::unique_ptr<ComputerGame> m_game;
    bool m_loading = false;
    bool m_begun = false;
    QGroupBox* m_frame = nullptr;
    QComboBox* m_opponentsBox = nullptr;
    QComboBox* m_levelBox = nullptr;
    QComboBox* m_paceBox = nullptr;
    QComboBox* m_playToBox = nullptr;
    QPushButton* m_playButton = nullptr;
    QLabel* m_seatLevelCaption = nullptr;
    QComboBox* m_seatLevelBox = nullptr;
    QPushButton* m_addButton = nullptr;
};
