#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

#include "boxgate.h"
#include "netgamehooks.h"
#include "nettuning.h"
#include "peerconnection.h"
#include "receivedframe.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "wire/wire.h"

// One role in a network game, the host's or the joining player's: the sends both roles
// make, and what they share: the history lines, the sends queued on their connections (with
// the pause after each on the wire), the receive steps with the one dispatch, the receive
// error trap with its one box at a time, the settings of every connection and the leave
// procedure.
class NetSession : public QObject {
    Q_OBJECT
public:
    using Pause = NetTuning::Pause;

    // A session reaching its copy through `hooks` (null: nothing), which must outlive it or
    // be replaced first, run by `tuning` (the link's), which must outlive it.
    NetSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks, const NetTuning& tuning,
               QObject* parent);

    // Where the session's notifications go from now on (null: nowhere).
    void setHooks(NetGameHooks* hooks) { m_hooks = hooks; }
    // The connection settings the session reads where they apply.
    const NetTuning& tuning() const { return m_tuning; }

    // The sends of the local role: each builds its message once and hands it to the role's
    // connections (the host's players, or the joining player's host), queued, returning at
    // once.
    // "Move": the local counter now stands on `square`.
    virtual void sendMove(qint16 square) = 0;
    // "MadeWord": the local player played `word` for `score` points.
    virtual void sendMadeWord(const QString& word, qint16 score) = 0;
    // The local turn is over and passes on. Called once the turn's end has been shown (not
    // from within it): the host may hand the turn straight back to itself.
    virtual void sendTurnOver() = 0;
    // `text` (keyword and fields) to every other copy this role talks to.
    virtual void sendToOthers(const QString& text) = 0;
    // The local player is leaving: "Leaving" to the others; `written` runs once the system has
    // taken it for every connection (or they have closed).
    virtual void leave(std::function<void()> written) = 0;
    // Start Game: the host's "Move" with `name` and its starting square (only a host sends it).
    virtual void sendStartSquare(const QString& /*name*/, qint16 /*square*/) {}
    // Start Game: "GameStarted" to every player (only a host sends it).
    virtual void sendGameStarted() {}

protected:
    // What a role does with a frame of a kind it handles.
    using Dispatch = std::function<void(const ReceivedFrame&)>;

    // Appends a bold, not italic line to the history.
    void addHistory(const QString& text, ColourValue colour);
    // A violet status line.
    void status(const QString& text) { addHistory(text, StatusColour); }
    // Queues `text` on `peer` with the green trace, followed on the wire by `pause`; false (no
    // trace) when not connected or once the leaving notice has gone out. `origin` tells whose
    // frame it passes on (PeerConnection::send).
    bool sendTraced(PeerConnection* peer, const QString& text, Pause pause, int origin = -1);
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
    // The receive steps, with the frame parsed once: split, marker check, black trace (cut to
    // its first characters), the length check; then, inside the error trap, a frame of a kind
    // `role` handles goes to `dispatch` and any other to unhandled(). `roleName` begins the
    // names of the failing steps.
    void receive(const QString& raw, wire::Role role, const QString& roleName,
                 const Dispatch& dispatch);
    // A frame with the marker whose keyword this role does not handle: nothing but its trace
    // line unless a role says otherwise.
    virtual void unhandled(const ReceivedFrame&) {}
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
    const NetTuning& m_tuning;
    bool m_leaving = false;
    // Every box this session opens goes through here, one at a time.
    BoxGate m_boxes;
    bool m_sendsClosed = false;

private:
    // The red line for a connection dropped for `reason`.
    void reportDrop(PeerConnection* peer, PeerConnection::DropReason reason);
    // A frame far longer than any of its kind: a red line, and it counts against its
    // connection; returns whether it was such a frame (and is not handled).
    bool refuseOversized(const ReceivedFrame& frame);

    NetGameHooks* m_hooks = nullptr;
    // The connection whose frame is being handled, if any.
    QPointer<PeerConnection> m_handling;
};
