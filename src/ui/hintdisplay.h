#pragma once

#include <QObject>
#include <array>

#include "gamemodel.h"

class GameSession;
class HintGiver;
class MainWindowView;
class QLabel;

// The hints at the main window's table: Game > Hint gives one (or says in the history that no
// word can be made), and a badge at the end of each player's name counts the hints used.
class HintDisplay : public QObject {
    Q_OBJECT
public:
    // Gives `session`'s hints on `view`'s rows; both must outlive this, a child of `parent`.
    HintDisplay(GameSession& session, const MainWindowView& view, QObject* parent);

    // The hints of this game: their count and the marked square.
    HintGiver& giver() { return *m_giver; }
    // Game > Hint: the best word into the word row, or the best target marked.
    void giveHint();

private:
    void showUsed(int seat);

    GameSession& m_session;
    HintGiver* m_giver = nullptr;
    std::array<QLabel*, GameModel::PlayerCount> m_badges{};
};
