/*
 * Carries out the sending, receiving and leaving steps that both network roles share. While a
 * frame is handled its connection is remembered, so that failures found deeper down count against
 * the right peer. receive() traces, checks and dispatches a frame, and turns a ReceiveFailure into
 * a box or, while another box is open, a history line. Leaving has two stages: beginLeaving() ends
 * the handling of frames and closeSends() ends sending, so the leaving notice must be queued
 * before closeSends().
 */
#include "netsession.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "netlog.h"
#include "receivedframe.h"
#include "wire/shortened.h"

NetSession::NetSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                       const NetTuning& tuning, QObject* parent)
    : QObject(parent), m_context(context), m_lobby(lobby), m_tuning(tuning), m_hooks(hooks) {}

// The do-nothing object is shared by all sessions and lives until the program ends, so callers can
// use the reference without a null check.
NetGameHooks& NetSession::hooks() const {
    static NetGameHooks silent;
    return m_hooks ? *m_hooks : silent;
}

void NetSession::addHistory(const QString& text, ColourValue colour) {
    hooks().addHistory(text, colour, true, false);
}

// The trace is written before the message is queued, so a message that send() then refuses still
// has its history line.
bool NetSession::sendTraced(PeerConnection* peer, const QString& text, Pause pause, int origin) {
    if (m_sendsClosed || !peer || !peer->isConnected()) return false;
    traceSent(text);
    return peer->send(text, pause, origin);
}

void NetSession::traceSent(const QString& text) {
    addHistory(wire::shortened(text, wire::TracedLength), SentTraceColour);
}

void NetSession::attach(PeerConnection* peer, std::function<void(const QString&)> onFrame) {
    peer->setTuning(m_tuning);
    peer->setFrameHandler([this, peer, onFrame = std::move(onFrame)](const QString& raw) {
        // Set only for the duration of the callback, for noteFailure() and refuseOversized(). As a
        // QPointer it becomes null if the connection is deleted meanwhile.
        m_handling = peer;
        onFrame(raw);
        m_handling = nullptr;
    });
    peer->setOverflowHandler([this] {
        addHistory(tr("Received data grew past %1 bytes without a message marker "
                      "and was dropped.")
                       .arg(FrameReader::DefaultCap),
                   ErrorColour);
    });
    peer->setDropHandler(
        [this, peer](PeerConnection::DropReason reason) { reportDrop(peer, reason); });
}

void NetSession::beginLeaving(std::initializer_list<PeerConnection*> peers) {
    // The flag is set before the peers are stopped, so a frame that still reaches receive() is
    // ignored.
    m_leaving = true;
    for (PeerConnection* peer : peers)
        if (peer) peer->stopReceiving();
}

void NetSession::reportDrop(PeerConnection* peer, PeerConnection::DropReason reason) {
    const QString who = describePeer(peer);
    qCDebug(lcNet) << "dropping" << who << "for reason" << static_cast<int>(reason);
    const PeerLimits& limits = peer->limits();
    QString text;
    switch (reason) {
        case PeerConnection::DropReason::Flood:
            text = tr("Too many messages from %1: more than %2 in one second. The connection is "
                      "closed.")
                       .arg(who)
                       .arg(limits.framesPerSecond);
            break;
        case PeerConnection::DropReason::Failures:
            // arg() fills the lowest-numbered marker first, so `who` goes to %1 although %2 stands
            // earlier in the sentence.
            text = tr("More than %2 messages from %1 could not be handled within a minute. The "
                      "connection is closed.")
                       .arg(who)
                       .arg(limits.failuresPerMinute);
            break;
        case PeerConnection::DropReason::Unhandled:
            text = tr("More than %2 bytes from %1 were waiting to be handled. The connection is "
                      "closed.")
                       .arg(who)
                       .arg(limits.unhandledBytes);
            break;
        case PeerConnection::DropReason::Unsent:
            text = tr("More than %2 bytes for %1 were waiting to be sent. The connection is "
                      "closed.")
                       .arg(who)
                       .arg(limits.unsentBytes);
            break;
    }
    addHistory(text, ErrorColour);
}

// The order matters: data without the marker leaves no trace, while an oversized frame is traced
// in shortened form before it is refused. Only ReceiveFailure is caught, so any other exception
// passes through to the caller.
void NetSession::receive(const QString& raw, wire::Role role, const QString& roleName,
                         const Dispatch& dispatch) {
    if (m_leaving) return;
    const ReceivedFrame frame(raw, roleName);
    if (!frame.hasMarker()) return;
    addHistory(wire::shortened(raw, wire::TracedLength), ReceivedTraceColour);
    if (refuseOversized(frame)) return;
    try {
        // An unknown keyword has no kind and goes to unhandled(), as does a known kind that
        // belongs to the other role.
        if (frame.kind() && wire::handledBy(role, *frame.kind()))
            dispatch(frame);
        else
            unhandled(frame);
    } catch (const ReceiveFailure& failure) {
        reportReceiveError(failure.step, failure.description, raw);
    }
}

// Kinds without a known limit are never refused. The limit itself is allowed: with a longest frame
// of 100, a size of 100 passes and 101 is refused. A true result tells receive() to stop, the
// failure being already counted.
bool NetSession::refuseOversized(const ReceivedFrame& frame) {
    const std::optional<wire::Kind>& kind = frame.kind();
    const std::optional<qsizetype> longest = kind ? wire::longestFrame(*kind) : std::nullopt;
    const QString& raw = frame.frame().raw();
    if (!longest || raw.size() <= *longest) return false;
    //: %1 is a message keyword of the network protocol, %3 who sent it.
    addHistory(tr("Ignored a %1 of %2 bytes from %3: no %1 is longer than %4 bytes.")
                   .arg(wire::keywordOf(*kind), QString::number(raw.size()),
                        describePeer(m_handling), QString::number(*longest)),
               ErrorColour);
    noteFailure();
    return true;
}

// Does nothing outside the handling of a frame, when no connection is remembered.
void NetSession::noteFailure() {
    if (m_handling) m_handling->noteFailure();
}

void NetSession::closeSends(std::initializer_list<PeerConnection*> peers,
                            std::function<void()> written) {
    // Set before flushing, so that sendTraced() refuses anything the code below might set off.
    m_sendsClosed = true;
    // `written` runs once, after the last of the connections has been written out.
    auto waiting = std::make_shared<int>(1);
    auto done = std::make_shared<std::function<void()>>(std::move(written));
    const auto oneWritten = [waiting, done] {
        // Emptied before the call, so the function cannot run twice; an empty `written` is
        // skipped.
        if (--*waiting == 0 && *done) std::exchange(*done, nullptr)();
    };
    for (PeerConnection* peer : peers) {
        if (!peer) continue;
        ++*waiting;
        peer->flushSends();  // the program ends right after: what is queued goes out now
        peer->whenWritten(oneWritten);
    }
    // Gives back the initial 1. With no connected peers in the list this is the call that runs
    // `written`, at once.
    oneWritten();
}

void NetSession::reportReceiveError(const QString& step, const QString& description,
                                    const QString& raw) {
    // Counted before choosing between box and line, so failures during an open box still add up
    // towards the connection's limit.
    noteFailure();
    qCDebug(lcNet) << "receive error" << step << description;
    if (m_leaving || m_boxes.isOpen()) {
        //: %1 names the step that failed (an identifier), %3 the received data.
        addHistory(tr("Receive error (%1): %2 Data: %3")
                       .arg(step, description, wire::shortened(raw, wire::TracedLength)),
                   ErrorColour);
        return;
    }
    m_boxes.open([&](BoxClosed closed) {
        hooks().showReceiveError(step, description, raw, std::move(closed));
    });
}

void NetSession::reportUnknownKeyword(const QString& raw) {
    noteFailure();
    if (m_leaving || m_boxes.isOpen()) {
        addHistory(tr("Received a message that is not handled here: %1")
                       .arg(wire::shortened(raw, wire::TracedLength)),
                   ErrorColour);
        return;
    }
    // The box gets the whole message, whereas the history line above is cut to the traced length.
    m_boxes.open([&](BoxClosed closed) { hooks().showMessageBox(raw, std::move(closed)); });
}
