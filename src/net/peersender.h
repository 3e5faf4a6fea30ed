#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "outgoingqueue.h"

class QTcpSocket;

// The sending side of one connection: queues frames and writes them on the socket with their
// pauses (OutgoingQueue), tells who waits once everything written has left, and closes the
// connection once what was sent has gone out. Past the limit of unsent bytes it reports to the
// connection, which closes it.
class PeerSender : public QObject {
    Q_OBJECT
public:
    using Notice = std::function<void()>;

    // Writes on `socket`, which outlives it; `overLimit` is called when the bytes queued or
    // written and not yet taken by the system pass the limit.
    PeerSender(QTcpSocket& socket, Notice overLimit, QObject* parent = nullptr);

    // The most bytes that may wait to be sent.
    void setUnsentLimit(qsizetype bytes) { m_unsentLimit = bytes; }
    // Called after each frame is written on the socket (from inside the send or the pause
    // that wrote it).
    void setFrameWrittenHandler(Notice handler) { m_onFrameWritten = std::move(handler); }
    // Frames queued and not yet written.
    qsizetype waitingFrames() const { return m_out.waitingFrames(); }
    // Frames of `origin` queued and not yet written.
    qsizetype waitingFrom(int origin) const { return m_out.waitingFrom(origin); }
    // Whether the socket is in the connected state and sending has not been closed.
    bool isOpen() const;
    // Queues the frame of `text`, followed on the wire by `pause`, and returns at once; false
    // (nothing queued) when not open.
    // `origin` tells whose frame it passes on (OutgoingQueue::push).
    bool send(const QString& text, OutgoingQueue::Pause pause, int origin = -1);
    // Fills the gaps between the frames sent from now on with the messages of `feed` (when
    // open).
    void sendAlongside(OutgoingQueue::Feed feed, OutgoingQueue::Pause pause,
                       OutgoingQueue::Notice done);
    // Writes every queued frame now, without their pauses.
    void flush();
    // Whether frames are queued, a feed goes or a pause runs.
    bool busy() const { return m_out.busy(); }
    // Calls `written` once nothing is queued and the system has taken every byte written, or
    // sending has closed: at once when nothing waits.
    void whenWritten(Notice written);
    // Tells everyone waiting in whenWritten.
    void tellWritten();
    // Nothing more is sent: the queue and the feed are forgotten (nobody waiting is told).
    void close();
    // Nothing more is sent; the socket closes once what was written has gone out, and
    // `closed` is called then (at the latest after `grace`, the socket aborted).
    void closeWhenSent(std::chrono::milliseconds grace, Notice closed);

private:
    // Writes one queued frame on the socket; past the limit of unsent bytes, tells.
    void writeOut(const QByteArray& bytes);
    // Whether nothing is queued and the system has taken every byte written.
    bool allWritten() const;

    QTcpSocket& m_socket;
    Notice m_onOverLimit;
    Notice m_onFrameWritten;
    OutgoingQueue m_out;
    qsizetype m_unsentLimit;
    // Waiting for what was written to leave (whenWritten).
    std::vector<Notice> m_onWritten;
    bool m_closed = false;
};
