#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Notices a joining player who sends nothing in its turn (a copy stopped or hung, which the
// connection alone cannot show): once its turn has lasted the set time with nothing from it,
// it reports that seat once; anything the player sends starts the time again.
class StallWatch : public QObject {
    Q_OBJECT
public:
    // `onStall` is called with the seat whose player has gone quiet in its turn; `after` is
    // how long a turn may go without a word, read at every start (it must outlive the watch).
    StallWatch(const std::chrono::milliseconds& after, std::function<void(int seat)> onStall,
               QObject* parent = nullptr);

    // The time a turn may go without a word.
    std::chrono::milliseconds after() const { return m_after; }
    // The turn is now seat `seat`'s: its time starts; seat 0 (the host) is not watched.
    void turnTo(int seat);
    // Something arrived from the player on `seat`: if it holds the turn, its time starts
    // again.
    void heardFrom(int seat);
    // Nothing is watched any more.
    void stop();

private:
    std::function<void(int)> m_onStall;
    QTimer m_timer;
    int m_seat = 0;
    const std::chrono::milliseconds& m_after;
};
