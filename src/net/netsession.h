#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "netgamehooks.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "wire/wire.h"

class PeerConnection;

// What the host's and the joining player's sessions share: the history lines, the pause
// after a send, the receive steps and the receive error trap.
class NetSession : public QObject {
    Q_OBJECT
public:
    // The host's pause after every message: this many passes of event processing.
    static constexpr int DefaultPausePasses = 32767;

    NetSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks, QObject* parent);

    // Passes of event processing after each host send (tests lower it).
    void setPausePasses(int passes) { m_pausePasses = passes; }
    int pausePasses() const { return m_pausePasses; }
    // How long an unfinished received frame waits for the rest (milliseconds).
    void setSettleInterval(int ms) { m_settleMs = ms; }

protected:
    using Dispatch = std::function<void(const wire::ReceivedMessage&)>;

    // Appends a bold, not italic line to the history.
    void addHistory(const QString& text, ColourValue colour);
    // A violet status line.
    void status(const QString& text) { addHistory(text, StatusColour); }
    // Sends `text` on `peer` with the green trace; false (no trace) when not connected.
    bool sendTraced(PeerConnection* peer, const QString& text);
    // Processes pending events `passes` times.
    static void processEventsPasses(int passes);
    // Wires the frame, overflow and settle handling of a new connection.
    void attach(PeerConnection* peer, std::function<void(const QString&)> onFrame);
    // The receive steps: split, marker check, black trace, then `dispatch` inside the error
    // trap.
    void receive(const QString& raw, const Dispatch& dispatch);
    // The receive error box, or a red line while another box is open.
    void reportReceiveError(const QString& step, const QString& description, const QString& raw);
    // The box showing a received message with a keyword not handled here, or a red line while
    // another box of the receive handlers is open.
    void reportUnknownKeyword(const QString& raw);

    GameContext& m_context;
    Lobby& m_lobby;
    NetGameHooks& m_hooks;
    int m_pausePasses = DefaultPausePasses;
    int m_settleMs = 100;

private:
    bool m_errorBoxOpen = false;
};
