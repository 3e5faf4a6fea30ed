#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>

// The frames waiting to go out on one connection. Each frame is followed on the wire by its
// pause before the next one leaves (copies that take the data of one receive as one message
// need it), but nobody waits for it: push() returns at once and the queue writes the next
// frame when the pause is over. A feed (a catch-up) fills the gaps: whenever nothing is
// waiting and the pause is over, it is asked for its next message.
class OutgoingQueue : public QObject {
    Q_OBJECT
public:
    using Pause = std::chrono::microseconds;
    // Writes one frame's bytes on the connection.
    using Write = std::function<void(const QByteArray& bytes)>;
    // The next message of a feed (keyword and fields), or nothing once it is over.
    using Feed = std::function<std::optional<QString>()>;
    using Notice = std::function<void()>;

    explicit OutgoingQueue(Write write, QObject* parent = nullptr);

    // Queues `bytes`, followed by `pause` before the next frame: written at once when nothing
    // is waiting and no pause runs. A pause under a millisecond lasts until the next pass of
    // the event loop; none lets the next frame follow at once.
    // `origin` tells whose frame is passed on (-1: nobody's), for waitingFrom().
    void push(QByteArray bytes, Pause pause, int origin = -1);
    // From now on the gaps are filled from `feed`, each of its messages followed by `pause`;
    // `done` is called once the feed has nothing more (not when it is cleared or replaced).
    void setFeed(Feed feed, Pause pause, Notice done);
    // Whether a feed is still going.
    bool feeding() const { return static_cast<bool>(m_feed); }
    // Writes every queued frame now, without the pauses; the feed is left out and ends.
    void flush();
    // Forgets every queued frame and the feed.
    void clear();
    // Bytes queued and not yet written.
    qsizetype waitingBytes() const { return m_waitingBytes; }
    // Frames queued and not yet written.
    qsizetype waitingFrames() const { return static_cast<qsizetype>(m_frames.size()); }
    // Frames of `origin` queued and not yet written.
    qsizetype waitingFrom(int origin) const;
    // Whether a frame or a feed is waiting, or the pause after the last frame still runs.
    bool busy() const { return !m_frames.empty() || m_feed || m_pause.isActive(); }

private:
    struct Frame {
        QByteArray bytes;
        Pause pause;
        int origin = -1;
    };
    // Writes what may go now: frames and feed messages until a pause runs or nothing is left.
    void writeWhatMayGo();
    void writeFrame(Frame frame);

    Write m_write;
    std::deque<Frame> m_frames;
    qsizetype m_waitingBytes = 0;
    QTimer m_pause;
    Feed m_feed;
    Pause m_feedPause{0};
    Notice m_feedDone;
    bool m_writing = false;
};
