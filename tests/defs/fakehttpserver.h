#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A scripted HTTP server on 127.0.0.1 (a free port) for the lookup tests. It serves one
// connection at a time on its own thread: reads the request head, then hands the socket to
// the current behaviour. Everything stops by itself when the object is destroyed.
class FakeHttpServer {
public:
    // Writes the answer to `fd`. `stopping` tells a long-running behaviour to finish.
    using Behaviour = std::function<void(int fd, const std::atomic<bool>& stopping)>;

    FakeHttpServer();
    ~FakeHttpServer();

    // "127.0.0.1:port".
    std::string hostAndPort() const;
    int port() const { return m_port; }

    void setBehaviour(Behaviour behaviour);
    // Answers every request with `raw` (status line, headers and body as given), then closes.
    void setRawReply(const std::string& raw);
    // Answers with status 200, a Content-Length and `body`.
    void setBody(const std::string& body);

    // Request lines received so far ("GET /browse/CAT HTTP/1.0").
    std::vector<std::string> requests() const;
    // Bytes the last behaviour managed to write.
    long long bytesWritten() const { return m_bytesWritten; }

    // Writes all of `data`, giving up when the peer is gone; counts what was written.
    bool writeAll(int fd, const std::string& data, const std::atomic<bool>& stopping);

private:
    void serve();

    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<long long> m_bytesWritten{0};
    mutable std::mutex m_mutex;
    Behaviour m_behaviour;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
