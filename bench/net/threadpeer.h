#pragma once
// A hand-driven player on a thread of its own, for the benchmarks that must not let a busy
// host slow its players down.

#include <time.h>

#include <QTcpSocket>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "uicopy.h"

namespace benchcopy {

using Clock = std::chrono::steady_clock;

// CPU seconds the calling thread has used.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One hand-driven player on a thread of its own with a blocking socket: it joins as `name`,
// then runs `play` with its socket, reading whatever arrives into `frames` on the way.
class ThreadPeer {
public:
    using Play = std::function<void(ThreadPeer&)>;
    ThreadPeer(quint16 port, QString name, QString colour, Play play)
        : m_thread([this, port, name, colour, play] {
              QTcpSocket socket;
              m_socket = &socket;
              socket.connectToHost(QHostAddress::LocalHost, port);
              if (!socket.waitForConnected(5000)) return;
              while (!has(QStringLiteral("Who?")) && socket.waitForReadyRead(5000)) take();
              write(benchcopy::frameOf({"IAm", name, colour}));
              while (!m_go) readFor(5);
              play(*this);
              m_socket = nullptr;
              m_done = true;
          }) {}
    ~ThreadPeer() {
        m_stop = true;
        m_thread.join();
    }
    void go() { m_go = true; }
    // readFor() also shows the frame still pending (the last one of a run, which nothing but
    // the quiet gap ends): its arrival counts, not the next frame's.
    std::atomic<bool> seesPending{false};
    // Whether its play has run to its end.
    bool done() const { return m_done; }
    bool stopping() const { return m_stop; }
    bool connected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }
    bool write(const QByteArray& bytes) {
        if (!connected()) return false;
        m_socket->write(bytes);
        return m_socket->waitForBytesWritten(1000) || m_socket->bytesToWrite() == 0;
    }
    // Reads what arrives for up to `ms` milliseconds; `onFrame` sees each frame, `onPending`
    // the frame still pending after each read (which nothing but the quiet gap may end).
    void readFor(int ms, const std::function<void(const QString&)>& onFrame = {},
                 const std::function<void(const QString&)>& onPending = {}) {
        if (connected() && m_socket->waitForReadyRead(ms)) take(onFrame, onPending);
    }

private:
    void take(const std::function<void(const QString&)>& onFrame = {},
              const std::function<void(const QString&)>& onPending = {}) {
        for (const QByteArray& f : m_reader.feed(m_socket->readAll())) {
            const QString text = cp1252::decode(f);
            if (onFrame) onFrame(text);
            std::lock_guard<std::mutex> lock(m_lock);
            m_frames.append(text);
        }
        if (seesPending && onFrame && !m_reader.pending().isEmpty())
            onFrame(cp1252::decode(m_reader.pending()));
        if (onPending && !m_reader.pending().isEmpty()) onPending(cp1252::decode(m_reader.pending()));
    }
    bool has(const QString& text) {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_frames.contains(wire::frameText(text));
    }

    QTcpSocket* m_socket = nullptr;
    FrameReader m_reader;
    std::mutex m_lock;
    QStringList m_frames;
    std::atomic<bool> m_go{false}, m_stop{false}, m_done{false};
    std::thread m_thread;
};

}  // namespace benchcopy
