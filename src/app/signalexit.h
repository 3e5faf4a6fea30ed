#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM and SIGHUP (the session logging out, a kill) end the game as File > Exit does: the
// signal handler only writes a byte to a pipe, and `onSignal` runs in the event loop.
class SignalExit : public QObject {
    Q_OBJECT
public:
    explicit SignalExit(std::function<void()> onSignal, QObject* parent = nullptr);
    ~SignalExit() override;

private:
    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
