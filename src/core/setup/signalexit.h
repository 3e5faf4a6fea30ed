#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

// Signals that end a program (the session logging out, a kill, Ctrl+C) end it the way its own
// leaving does: the signal handler only writes a byte to a pipe, and `onSignal` runs in the
// event loop. The signals' handling goes back to the default when this object goes.
class SignalExit : public QObject {
    Q_OBJECT
public:
    SignalExit(std::initializer_list<int> signalNumbers, std::function<void()> onSignal,
               QObject* parent = nullptr);
    ~SignalExit() override;

private:
    std::vector<int> m_signals;
    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
