#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "bot/wordindex.h"

class GameSession;
class HintSearch;

// Game > Hint: the computer player's search put at the local player's service. In the word
// phase it arranges the best word of the rack in the word row (the player may change it and
// checks it as usual); while the counter moves it marks the target that leads to the best
// word with the current die. Only in games where this copy runs every seat: a single-player
// game and a game against the computer. Counts the hints of every seat.
class HintGiver : public QObject {
    Q_OBJECT
public:
    explicit HintGiver(GameSession& session, QObject* parent = nullptr);
    ~HintGiver() override;

    // What a hint gave.
    struct Hint {
        enum class Kind { None, Word, Target };
        Kind kind = Kind::None;
        QString word;     // Word: the word now in the word row
        int score = 0;    // Word: its points
        int square = -1;  // Target: the square marked
    };

    // Whether hints belong to this game at all (no network game with other people).
    bool allowedInGame() const;
    // Whether Hint may be chosen now: allowed, and the local player moves (no letter in
    // flight) or is in the word phase with every letter landed.
    bool available() const;
    // Gives a hint now and counts it; Kind::None (nothing counted) when none can be given:
    // not available, or no word can be made from the rack.
    Hint give();
    // Hints used by seat `seat` (0..3) in this game.
    int used(int seat) const;
    // The square a target hint marks, or -1 (cleared by the next move or phase).
    int markedSquare() const { return m_marked; }

signals:
    // available() may have changed.
    void availabilityChanged(bool available);
    // Seat `seat` has used one more hint.
    void usedChanged(int seat);
    // The marked square changed (-1: none).
    void markChanged(int square);

private:
    void setMark(int square);
    void noteAvailability();
    HintSearch& search();
    Hint wordHint();
    Hint targetHint();

    GameSession& m_session;
    WordIndex m_index;
    std::unique_ptr<HintSearch> m_search;
    std::array<int, 4> m_used{};
    int m_marked = -1;
    bool m_available = false;
};
