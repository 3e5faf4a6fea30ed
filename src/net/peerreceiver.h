#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

#include "framereader.h"
#include "nettuning.h"
#include "peercounters.h"

class QTcpSocket;

// The receiving side of one connection: cuts what the socket reads into frames and hands
// every frame, decoded, to the frame handler one at a time and in order (a frame that arrives
// while the handler runs waits until it returns), a slice of the event loop at a time. A frame
// is handed on only once it can no longer grow: when the next frame begins, when the peer
// closes, or when the stream has been quiet for the quiet gap: nothing is left to read and no
// byte came within it. Its limits it reports to the connection, which closes it.
class PeerReceiver : public QObject {
    Q_OBJECT
public:
    using FrameHandler = std::function<void(const QString& raw)>;
    using Notice = std::function<void()>;

    // What the receiver tells its connection.
    struct Notices {
        // A pending frame grew past the cap and was dropped (once for each).
        Notice overflow;
        // More frames came within one second than the limit allows.
        Notice flood;
        // More bytes were read and not yet handed on than the limit allows.
        Notice backlog;
        // The peer has gone and every frame read was handed on, or the close grace is over.
        Notice finished;
    };

    // Reads from `socket`, which outlives it.
    PeerReceiver(QTcpSocket& socket, Notices notices, QObject* parent = nullptr);

    // Receives every frame as text decoded from Windows-1252, marker included.
    void setFrameHandler(FrameHandler handler) { m_onFrame = std::move(handler); }
    // The quiet gap and the limits (frames per second, unhandled bytes, close grace).
    void setTuning(std::chrono::milliseconds quietGap, const PeerLimits& limits);
    // Takes what the socket has read and hands on every frame that is complete.
    void read();
    // Whether the peer has closed the connection.
    bool peerGone() const { return m_peerGone; }
    // Marks the peer gone: nothing more is read from the socket's signals.
    void notePeerGone() { m_peerGone = true; }
    // After the peer has gone: the rest read is handed on, for the close grace at most;
    // then finished.
    void takeRest();
    // Whether nothing received is handed on any more.
    bool muted() const { return m_muted; }
    // From now on nothing received is handed on and no notice comes; bytes still read are
    // forgotten.
    void mute();
    // The connection has closed: nothing more is read or handed on.
    void close();
    // From now on, while the peer is connected, no further frame is handed on, and once a
    // whole frame waits nothing more is taken from the socket (the peer's sends wait in the
    // system's buffers). After the peer has gone, what was read is handed on regardless.
    void hold() { m_held = true; }
    // Ends a hold: from the event loop, what waits is read and handed on as before.
    void resume();
    // Whether a hold is on.
    bool held() const { return m_held; }

private:
    // Whether a hold keeps a whole frame waiting: nothing more is read until it ends.
    bool waitsForResume() const;
    // Stops the timers and forgets every frame read but not yet handed on.
    void forget();
    void takeBytes();
    void onSettled();
    void onGraceOver();
    void enqueue(QByteArray frame);
    void countOverflows();
    void deliver();
    void finish();

    QTcpSocket& m_socket;
    Notices m_notices;
    FrameHandler m_onFrame;
    FrameReader m_reader;
    QList<QByteArray> m_queue;
    qsizetype m_queuedBytes = 0;
    QTimer m_settle;
    std::chrono::milliseconds m_quietGap = NetTuning::game().quietGap;
    // Since the last byte was taken from the socket.
    QElapsedTimer m_lastRead;
    QTimer m_grace;
    PeerLimits m_limits;
    FrameRate m_frameRate;
    bool m_closed = false;
    bool m_peerGone = false;
    bool m_muted = false;
    bool m_held = false;
};
