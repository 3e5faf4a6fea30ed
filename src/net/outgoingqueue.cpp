/*
 * Sends frames one by one, with a single-shot timer holding back the next until the pause of the
 * last is over. push(), setFeed() and the timer all lead into writeWhatMayGo(), the loop that
 * takes queued frames first and asks the feed only when none wait. The callbacks may queue more or
 * delete the queue while it runs.
 */
#include "outgoingqueue.h"

#include <QPointer>
#include <algorithm>

#include "messagewriter.h"

OutgoingQueue::OutgoingQueue(Write write, QObject* parent)
    : QObject(parent), m_write(std::move(write)) {
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, &OutgoingQueue::writeWhatMayGo);
}

// The size is added before the move takes the bytes away.
void OutgoingQueue::push(QByteArray bytes, Pause pause, int origin) {
    m_waitingBytes += bytes.size();
    m_frames.push_back({std::move(bytes), pause, origin});
    writeWhatMayGo();
}

qsizetype OutgoingQueue::waitingFrom(int origin) const {
    return std::count_if(m_frames.begin(), m_frames.end(),
                         [origin](const Frame& frame) { return frame.origin == origin; });
}

void OutgoingQueue::setFeed(Feed feed, Pause pause, Notice done) {
    m_feed = std::move(feed);
    m_feedPause = pause;
    m_feedDone = std::move(done);
    writeWhatMayGo();
}

// The feed's `done` notice is dropped uncalled.
void OutgoingQueue::flush() {
    m_pause.stop();
    m_feed = nullptr;
    m_feedDone = nullptr;
    while (!m_frames.empty()) {
        Frame frame = std::move(m_frames.front());
        m_frames.pop_front();
        m_waitingBytes -= frame.bytes.size();
        m_write(frame.bytes);
    }
}

void OutgoingQueue::clear() {
    m_pause.stop();
    m_frames.clear();
    m_waitingBytes = 0;
    m_feed = nullptr;
    m_feedDone = nullptr;
}

void OutgoingQueue::writeFrame(Frame frame) {
    using namespace std::chrono;
    m_write(frame.bytes);
    // Without a pause the timer stays idle and the caller's loop goes straight on. 1500 µs starts
    // it at 2 ms; 1 µs starts it at 0 ms, which still counts as active until the event loop runs.
    if (frame.pause <= Pause{0}) return;
    // Whole milliseconds, rounded up: the next frame never leaves early.
    m_pause.start(frame.pause < milliseconds{1} ? milliseconds{0} : ceil<milliseconds>(frame.pause));
}

void OutgoingQueue::writeWhatMayGo() {
    if (m_writing) return;  // a write or a feed that queues more: the loop below takes it
    m_writing = true;
    // Once a callback has deleted the queue, no member may be touched, not even m_writing.
    const QPointer<OutgoingQueue> self(this);
    while (!m_pause.isActive()) {
        if (m_frames.empty() && m_feed) {
            // Called through a copy, since the feed may replace or clear m_feed while it runs.
            const Feed feed = m_feed;
            std::optional<QString> text = feed();
            if (!self) return;
            if (!text) {
                // The members are emptied before the call, so a new feed set by `done` is kept.
                const Notice done = std::move(m_feedDone);
                m_feed = nullptr;
                m_feedDone = nullptr;
                if (done) done();  // it may queue more, which goes out below
                if (!self) return;
                continue;
            }
            writeFrame({messagewriter::encodeFrame(*text), m_feedPause});
            if (!self) return;
            continue;
        }
        if (m_frames.empty()) break;
        Frame frame = std::move(m_frames.front());
        m_frames.pop_front();
        m_waitingBytes -= frame.bytes.size();
        writeFrame(std::move(frame));
        if (!self) return;
    }
    m_writing = false;
}
