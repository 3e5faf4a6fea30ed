#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// Notices a joining player who sends nothing in its turn (a copy stopped or hung, which the
// connection alone cannot show): once its turn has lasted the set time with nothing from it,
// it reports that seat once; anything the player sends starts the time again.
class StallWatch : public QObject {
    Q_OBJECT
public:
    // How long a turn may go without a word from its player before it is reported.
    static constexpr int DefaultMs = 2 * 60 * 1000;

    // `onStall` is called with the seat whose player has gone quiet in its turn.
    explicit StallWatch(std::function<void(int seat)> onStall, QObject* parent = nullptr);

    // The time (milliseconds) a turn may go without a word; applies from the next start.
    void setAfterMs(int ms) { m_afterMs = ms; }
    int afterMs() const { return m_afterMs; }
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
    int m_afterMs = DefaultMs;
};
