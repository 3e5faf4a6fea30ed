#pragma once

#include <QObject>
#include <chrono>
#include <vector>

class QEventLoop;

// The host's pause after every message it sends: it keeps consecutive messages apart on the
// wire for copies that take the data of one receive as one message, and lets every other
// event (clicks, timer ticks, received data, connection requests) run meanwhile, so handlers
// are re-entered while they send. The pause waits in the event loop instead of spinning.
class SendPause : public QObject {
    Q_OBJECT
public:
    // The pause is given as passes of event processing; this many make the game's pause.
    static constexpr int DefaultPasses = 32767;
    // What the game's pause lasts: what 32,767 passes of event processing took in a copy of
    // the game with its windows and a player connected, on the machine the game is developed
    // on (bench/net).
    static constexpr std::chrono::microseconds DefaultLength{50000};

    explicit SendPause(QObject* parent = nullptr) : QObject(parent) {}
    // Ends every wait still running, as stop() does.
    ~SendPause() override;

    // How long a pause of `passes` passes lasts: DefaultLength in proportion; 0 for none.
    static std::chrono::microseconds lengthOf(int passes);

    // Handles events for `length`, then returns; sooner once stop() is called. A length under
    // a millisecond is one pass of event processing, none is no pass at all.
    void wait(std::chrono::microseconds length);
    // Every wait running now returns as soon as the event it is in has finished; later waits
    // return at once.
    void stop();

private:
    std::vector<QEventLoop*> m_running;
    bool m_stopped = false;
};
