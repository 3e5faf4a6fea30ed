/*
 * Turns Unix signals into a callback on the event loop through a socket pair shared by the whole
 * process. The constructor makes the pair, attaches the notifier and only then installs the
 * handler, so the handler has a descriptor to write to from its first call.
 */
#include "setup/signalexit.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// Only writes one byte: the rest happens in the event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

SignalExit::SignalExit(std::initializer_list<int> signalNumbers, std::function<void()> onSignalRun,
                       QObject* parent)
    : QObject(parent), m_signals(signalNumbers), m_onSignal(std::move(onSignalRun)) {
    // A pair made earlier is reused; if none can be made, the signals keep their current handling.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        if (m_onSignal) m_onSignal();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that support restarting resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : m_signals) sigaction(number, &action, nullptr);
}

SignalExit::~SignalExit() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : m_signals) sigaction(number, &action, nullptr);
}
