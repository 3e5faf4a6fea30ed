#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>

#include "nettuning.h"
#include "outgoingqueue.h"
#include "peercounters.h"
#include "peerreceiver.h"
#include "peersender.h"

class QTcpSocket;

// One TCP connection to another copy of the game: writes frames (PeerSender) and hands every
// received frame, decoded, to the frame handler one at a time and in order (PeerReceiver);
// it holds the socket, its options and limits, and closes both sides together.
class PeerConnection : public QObject {
    Q_OBJECT
public:
    using FrameHandler = PeerReceiver::FrameHandler;
    using Notice = std::function<void()>;

    // Why a connection was dropped.
    enum class DropReason {
        Flood,      // more frames in one second than the limit
        Failures,   // too many frames that failed to be handled
        Unhandled,  // too many bytes read and not yet handled
        Unsent      // too many bytes waiting to be sent
    };
    using DropHandler = std::function<void(DropReason)>;

    // Takes over `socket` (connected or connecting).
    explicit PeerConnection(QTcpSocket* socket, QObject* parent = nullptr);
    ~PeerConnection() override;

    // Receives every frame as text decoded from Windows-1252, marker included.
    void setFrameHandler(FrameHandler handler) { m_receiver.setFrameHandler(std::move(handler)); }
    // Called once for every pending frame dropped for growing past the cap.
    void setOverflowHandler(Notice handler) { m_onOverflow = std::move(handler); }
    // Called when the peer closes the connection, it fails or it is dropped (not after
    // close()).
    void setClosedHandler(Notice handler) { m_onClosed = std::move(handler); }
    // Called when the connection is dropped for going past a limit, just before the closed
    // handler.
    void setDropHandler(DropHandler handler) { m_onDrop = std::move(handler); }
    // Called when a connection attempt succeeds.
    void setConnectedHandler(Notice handler) { m_onConnected = std::move(handler); }
    // The quiet gap, limits and keepalive of `tuning` for this connection (the keepalive is
    // applied once the connection is made).
    void setTuning(const NetTuning& tuning);
    const PeerLimits& limits() const { return m_limits; }

    QTcpSocket* socket() const { return m_socket; }
    // The address of the other end, kept once connected (also after the connection ends).
    const QHostAddress& peerAddress() const { return m_peerAddress; }
    // Whether the socket is in the connected state and the connection has not been closed.
    bool isConnected() const;
    // Queues the frame of `text`, to be followed on the wire by `pause` before the next
    // frame, and returns at once (OutgoingQueue); false (nothing queued) when the socket is not
    // connected. Past the limit of unsent bytes the connection is dropped. `origin` tells whose
    // frame it passes on (-1: nobody's), for waitingFrom().
    bool send(const QString& text, OutgoingQueue::Pause pause = OutgoingQueue::Pause{0},
              int origin = -1);
    // Fills the gaps between the frames sent from now on with the messages of `feed`, each
    // followed by `pause` (a catch-up beside the game); `done` once it has nothing more.
    void sendAlongside(OutgoingQueue::Feed feed, OutgoingQueue::Pause pause,
                       OutgoingQueue::Notice done);
    // Writes every queued frame now, without their pauses (the program is ending).
    void flushSends();
    // Whether sends are still on their way: frames queued, a feed going or a pause running.
    bool sending() const { return m_sender.busy(); }
    // Frames queued and not yet written.
    qsizetype waitingFrames() const { return m_sender.waitingFrames(); }
    // Frames of `origin` queued and not yet written.
    qsizetype waitingFrom(int origin) const { return m_sender.waitingFrom(origin); }
    // Called after each frame this connection writes.
    void setFrameWrittenHandler(Notice handler) { m_sender.setFrameWrittenHandler(std::move(handler)); }
    // While the peer is connected, takes nothing more from it (its sends wait in the system's
    // buffers) and hands on no further frame until resumeReceiving().
    void holdReceiving() { m_receiver.hold(); }
    // Ends holdReceiving(): what waits is read and handed on from the event loop.
    void resumeReceiving() { m_receiver.resume(); }
    // Whether receiving is held.
    bool receivingHeld() const { return m_receiver.held(); }
    // Closes the connection at once; no further frames or notices come from it.
    void close();
    // Nothing more is received; what has been sent still goes out, then the connection closes
    // and this object is deleted (at the latest after the close grace, the socket aborted).
    // The peer reads every frame sent before this.
    void closeWhenSent();
    // Closes the connection and deletes this object from the event loop.
    void dispose();
    // From now on nothing received is handed on and no notice comes; sending still works.
    void stopReceiving();
    // Calls `written` once the outgoing queue is empty (no frame waiting, no feed going) and
    // the system has taken every byte written, or the connection has closed: at once when
    // nothing waits to be sent.
    void whenWritten(Notice written);
    // A frame of this connection failed to be handled; too many within a minute drop it.
    void noteFailure();

private:
    // Marks the connection closed, closes both sides and aborts the socket.
    void shut();
    void onDisconnected();
    // Marks the connection closed for `reason` and tells the handlers from the event loop.
    void drop(DropReason reason);
    // The peer has gone and everything read was handed on: tells the closed handler.
    void finishClose();

    QTcpSocket* m_socket;
    QHostAddress m_peerAddress;
    PeerReceiver m_receiver;
    PeerSender m_sender;
    PeerLimits m_limits;
    KeepAliveTimes m_keepAlive;
    FailureCount m_failures;
    bool m_closed = false;
    Notice m_onOverflow;
    Notice m_onClosed;
    DropHandler m_onDrop;
    Notice m_onConnected;
};
