#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

#include "boxgate.h"
#include "netgamehooks.h"
#include "peerconnection.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "wire/wire.h"

// What the host's and the joining player's sessions share: the history lines, the sends
// (queued on their connection, with the pause after each on the wire), the receive steps, the
// receive error trap with its one box at a time, the limits of every connection and the leave
// procedure.
class NetSession : public QObject {
    Q_OBJECT
public:
    using Pause = OutgoingQueue::Pause;
    // The host's pause after every message to one copy: what 32,767 passes of event
    // processing took in a copy of the game with its windows and a player connected, on the
    // machine the game is developed on (bench/net).
    static constexpr Pause DefaultSendPause{50000};
    // The joining copy's pause after each message: until the next pass of the event loop.
    static constexpr Pause ClientSendPause{1};

    // A session reaching its copy through `hooks` (null: nothing), which must outlive it or
    // be replaced first.
    NetSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks, QObject* parent);

    // Where the session's notifications go from now on (null: nowhere).
    void setHooks(NetGameHooks* hooks) { m_hooks = hooks; }

    // How long the host's messages to one copy stay apart on the wire (tests lower it; under
    // a millisecond: until the next pass of the event loop; 0: no pause at all).
    void setSendPause(Pause pause) { m_sendPause = pause; }
    // How long an unfinished received frame waits for the rest (milliseconds).
    void setSettleInterval(int ms) { m_settleMs = ms; }
    // What each connection attached from now on may ask before it is dropped.
    void setPeerLimits(const PeerLimits& limits) { m_limits = limits; }
    // The keepalive timing of each connection attached from now on.
    void setKeepAlive(const KeepAliveTimes& times) { m_keepAlive = times; }

protected:
    using Dispatch = std::function<void(const wire::ReceivedMessage&)>;

    // Appends a bold, not italic line to the history.
    void addHistory(const QString& text, ColourValue colour);
    // A violet status line.
    void status(const QString& text) { addHistory(text, StatusColour); }
    // Queues `text` on `peer` with the green trace, followed on the wire by `pause`; false (no
    // trace) when not connected or once the leaving notice has gone out.
    bool sendTraced(PeerConnection* peer, const QString& text, Pause pause);
    // The green trace of a message sent on a connection.
    void traceSent(const QString& text);
    // Wires the frame, overflow, drop and settle handling and the limits of a new connection.
    void attach(PeerConnection* peer, std::function<void(const QString&)> onFrame);
    // The leave procedure begins: nothing more from `peers` is handled.
    void beginLeaving(std::initializer_list<PeerConnection*> peers);
    // The leaving notice has been handed to `peers`: nothing more is sent, what is queued for
    // them is written at once, and `written` runs once the system has taken it all (or they
    // have closed).
    void closeSends(std::initializer_list<PeerConnection*> peers, std::function<void()> written);
    // How the red lines name the other end of `peer`.
    virtual QString describePeer(PeerConnection* peer) const = 0;
    // The receive steps: split, marker check, black trace (cut to its first characters), the
    // length check, then `dispatch` inside the error trap.
    void receive(const QString& raw, const Dispatch& dispatch);
    // The receive error box, or a red line while another box is open; the frames behind this
    // one are handled while the box is open. Counts against the connection.
    void reportReceiveError(const QString& step, const QString& description, const QString& raw);
    // The box showing a received message with a keyword not handled here, or a red line while
    // another box of the receive handlers is open; as reportReceiveError.
    void reportUnknownKeyword(const QString& raw);
    // The frame being handled failed, or was ignored as no player's: counts against its
    // connection.
    void noteFailure();

    // The copy's hooks, or ones that do nothing.
    NetGameHooks& hooks() const;

    GameContext& m_context;
    Lobby& m_lobby;
    Pause m_sendPause = DefaultSendPause;
    int m_settleMs = PeerConnection::DefaultSettleMs;
    PeerLimits m_limits;
    KeepAliveTimes m_keepAlive;
    bool m_leaving = false;
    // Every box this session opens goes through here, one at a time.
    BoxGate m_boxes;
    bool m_sendsClosed = false;

private:
    // The red line for a connection dropped for `reason`.
    void reportDrop(PeerConnection* peer, PeerConnection::DropReason reason);
    // A frame far longer than any of its kind: a red line, and it counts against its
    // connection; returns whether it was such a frame (and is not handled).
    bool refuseOversized(const wire::ReceivedMessage& message);

    NetGameHooks* m_hooks = nullptr;
    // The connection whose frame is being handled, if any.
    QPointer<PeerConnection> m_handling;
};
