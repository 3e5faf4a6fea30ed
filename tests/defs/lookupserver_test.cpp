// The definitions service's server: idle and dripping clients, hostile requests, limits.
#include "lookupserver.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "fetchnow.h"
#include "wordnetfiles.h"

namespace {

using namespace std::chrono_literals;

// A loopback TCP connection, closed at the end of its scope.
class Client {
public:
    // `receiveBuffer`: the socket's receive buffer in bytes (0: the system's).
    explicit Client(int port, int receiveBuffer = 0) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) {
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Client() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Client(Client&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_pending(std::move(other.m_pending)) {}
    Client(const Client&) = delete;

    bool ok() const { return m_fd >= 0; }
    bool send(std::string_view bytes) const {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // One whole answer (head and the body its Content-Length gives), waiting at most `limit`.
    std::string readAnswer(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const size_t head = m_pending.find("\r\n\r\n");
            if (head != std::string::npos) {
                const size_t at = m_pending.find("Content-Length: ");
                const size_t length = at < head ? std::stoul(m_pending.substr(at + 16)) : 0;
                if (m_pending.size() >= head + 4 + length) {
                    std::string answer = m_pending.substr(0, head + 4 + length);
                    m_pending.erase(0, head + 4 + length);
                    return answer;
                }
            }
            if (receive(end, m_pending) != Got::Bytes) break;
        }
        return std::exchange(m_pending, std::string());
    }
    // Sends `bytes` only if they all fit at once; false once the connection takes no more.
    bool sendWithoutWaiting(std::string_view bytes) const {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
               static_cast<ssize_t>(bytes.size());
    }
    // Whether the server closes or cuts off the connection within `limit`, telling by the
    // connection alone: nothing it has sent is read.
    bool closedUnread(std::chrono::milliseconds limit) const {
        pollfd p{m_fd, POLLRDHUP, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(limit.count()));
        return ready > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }
    // Everything the server sends until it closes, waiting at most `limit` in all; `closed`
    // tells whether the server closed within it.
    std::string readToClose(std::chrono::milliseconds limit, bool* closed = nullptr) const {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const Got got = receive(end, out);
            if (got == Got::Bytes) continue;
            if (closed) *closed = got == Got::Closed;
            return out;
        }
    }

private:
    enum class Got { Bytes, Closed, Nothing };
    // Waits until `end` for what the server sends and adds it to `into`: bytes, the server's
    // close (or a failed read), or nothing in time.
    Got receive(std::chrono::steady_clock::time_point end, std::string& into) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return Got::Nothing;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return Got::Closed;
        into.append(buffer, static_cast<size_t>(n));
        return Got::Bytes;
    }

    int m_fd = -1;
    std::string m_pending;  // read but not yet taken as an answer
};

// The server on a free loopback port, serving a tiny database on its own thread.
class ServerFixture : public ::testing::Test {
protected:
    void start(LookupServer::Limits limits = {}) {
        // Each connection takes four descriptors here (the client's, the one the server
        // accepted and the pair to the HTTP library): the tests with hundreds of clients need
        // more than 1024, as glyphdefs itself raises its own limit.
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
        }
        const std::string dog = m_files.addNounData("05 n 01 dog 0 000 | a loyal animal");
        m_files.addNounIndex("dog n 1 0 1 0 " + dog);
        std::string error;
        ASSERT_TRUE(m_db.load(m_files.write(), error)) << error;
        m_server = std::make_unique<LookupServer>(m_db, limits);
        m_port = m_server->listen("127.0.0.1", 0, error);
        ASSERT_GT(m_port, 0) << error;
        m_thread = std::thread([this] { m_ran = m_server->run(); });
    }
    void TearDown() override {
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
            EXPECT_TRUE(m_ran);
        }
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    bool looksUpDog(int timeoutMs = 30000) const {
        return fetchNow(host(), "/browse/dog", timeoutMs, 32767).contains("a loyal animal");
    }

    TinyWordNet m_files;
    wordnet::Database m_db;
    std::unique_ptr<LookupServer> m_server;
    std::thread m_thread;
    std::atomic<bool> m_ran{false};
    int m_port = 0;
};

using LookupServerTest = ServerFixture;

TEST_F(LookupServerTest, AnswersWhileManyIdleAndDrippingClientsHangOn) {
    start();
    std::vector<Client> idle;
    for (int i = 0; i < 200; ++i) idle.emplace_back(m_port);
    std::vector<Client> drippers;
    for (int i = 0; i < 200; ++i) drippers.emplace_back(m_port);
    std::atomic<bool> dripping{true};
    std::thread drip([&] {
        const char header[] = "GET /browse/dog HTTP/1.1\r\nHost: x\r\nX-Slow: aaaaaaaaaaaaaaaa";
        for (size_t at = 0; dripping && at + 1 < sizeof header; ++at) {
            for (const Client& c : drippers) c.send(std::string_view(header + at, 1));
            std::this_thread::sleep_for(50ms);
        }
    });
    for (const Client& c : idle) ASSERT_TRUE(c.ok());
    // Every lookup is answered while they hang on (how fast, bench/defs measures).
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(looksUpDog()) << "lookup " << i;
    dripping = false;
    drip.join();
}

TEST_F(LookupServerTest, BoundsTheTimeOfAWholeRequest) {
    LookupServer::Limits limits;
    limits.requestTime = 300ms;
    start(limits);
    Client slow(m_port);
    Client idle(m_port);
    const std::string request = "GET /browse/dog HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    bool closedEarly = false;
    // One byte every 40 ms would take about 2 s; the server ends the request long before.
    for (size_t i = 0; i < request.size() && !closedEarly; ++i) {
        slow.send(request.substr(i, 1));
        slow.readToClose(40ms, &closedEarly);
    }
    EXPECT_TRUE(closedEarly) << "a dripping request is cut off at its deadline";
    bool idleClosed = false;
    idle.readToClose(20000ms, &idleClosed);
    EXPECT_TRUE(idleClosed);
    EXPECT_TRUE(looksUpDog());
}

TEST_F(LookupServerTest, OldestConnectionMakesRoomAtTheLimit) {
    LookupServer::Limits limits;
    limits.maxConnections = 16;
    start(limits);
    std::vector<Client> idle;
    for (int i = 0; i < 40; ++i) idle.emplace_back(m_port);
    EXPECT_TRUE(looksUpDog());
    bool firstClosed = false;
    idle.front().readToClose(20000ms, &firstClosed);
    EXPECT_TRUE(firstClosed);
}

TEST_F(LookupServerTest, AClientThatNeverReadsItsAnswersIsDropped) {
    LookupServer::Limits limits;
    limits.answerTime = 300ms;
    start(limits);
    // Requests follow one another on one connection and no answer is read: the answers fill
    // every buffer on the way until the service can send no more (and reads no more).
    Client greedy(m_port, 4096);
    const std::string request = "GET /browse/dog HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (greedy.sendWithoutWaiting(request) && std::chrono::steady_clock::now() < end) {
    }
    // The client that never reads: the service gives up on it at the answer's deadline.
    EXPECT_TRUE(greedy.closedUnread(30000ms));
    // The answer that could not go was cut off at its deadline; what had gone arrives.
    bool closed = false;
    const std::string answers = greedy.readToClose(30000ms, &closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answers.substr(0, 100);
    EXPECT_TRUE(looksUpDog());
}

TEST_F(LookupServerTest, KeepsAnHttp11ConnectionForTheNextRequest) {
    start();
    Client client(m_port);
    ASSERT_TRUE(client.ok());
    const std::string dog = "GET /browse/dog HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client.send(dog));
        const std::string answer = client.readAnswer(2000ms);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << i << "\n" << answer;
        EXPECT_NE(answer.find("\r\nContent-Type: text/html; charset=utf-8\r\n"), std::string::npos);
        EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << answer;
        EXPECT_NE(answer.find("a loyal animal"), std::string::npos) << answer;
    }
    // A client that asks for the close gets it after its answer.
    ASSERT_TRUE(client.send("GET /browse/cat HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    bool closed = false;
    const std::string last = client.readToClose(20000ms, &closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(last.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << last;
    EXPECT_NE(last.find("\r\nConnection: close\r\n"), std::string::npos) << last;
    EXPECT_NE(last.find("No entry found for cat"), std::string::npos) << last;
}

TEST_F(LookupServerTest, ClosesAnHttp10ConnectionAfterItsAnswer) {
    start();
    Client client(m_port);
    ASSERT_TRUE(client.send("GET /browse/dog HTTP/1.0\r\n\r\n"));
    bool closed = false;
    const std::string answer = client.readToClose(20000ms, &closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\nConnection: close\r\n"), std::string::npos) << answer;
    const size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_NE(
        answer.find("\r\nContent-Length: " + std::to_string(answer.size() - body - 4) + "\r\n"),
        std::string::npos)
        << answer;
}

TEST_F(LookupServerTest, AnswersWhatCameBeforeARefusedHeadFirst) {
    start();
    Client client(m_port);
    ASSERT_TRUE(client.send("GET /browse/dog HTTP/1.1\r\nHost: x\r\n\r\n" +
                            std::string("GET /browse/d\0g HTTP/1.1\r\nHost: x\r\n\r\n", 38)));
    bool closed = false;
    const std::string answers = client.readToClose(20000ms, &closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answers.substr(0, 100);
    const size_t second = answers.find("HTTP/1.1 ", 1);
    ASSERT_NE(second, std::string::npos) << answers;
    EXPECT_EQ(answers.compare(second, 13, "HTTP/1.1 400 "), 0) << answers.substr(second);
    EXPECT_EQ(answers.find("HTTP/1.1 ", second + 1), std::string::npos) << answers;
}

// A GET of dog whose head (request line, headers and the empty line) is `size` bytes.
std::string headOfSize(size_t size) {
    const std::string start = "GET /browse/dog HTTP/1.1\r\nHost: x\r\nX: ";
    return start + std::string(size - start.size() - 4, 'a') + "\r\n\r\n";
}

struct HostileCase {
    const char* name;
    std::string request;
    const char* statusLine;  // the answer begins with it; empty: no answer, only a close
};
// Names the case in test listings.
inline void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileRequest : public ServerFixture, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileRequest, IsAnsweredOrClosedAndTheServiceGoesOn) {
    const HostileCase& c = GetParam();
    LookupServer::Limits limits;
    limits.requestTime = 500ms;
    start(limits);
    {
        Client client(m_port);
        ASSERT_TRUE(client.ok());
        client.send(c.request);
        bool closed = false;
        const std::string answer = client.readToClose(20000ms, &closed);
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(answer.substr(0, std::string_view(c.statusLine).size()), c.statusLine)
            << c.name << "\n"
            << answer.substr(0, 200);
        // One answer, its status line and headers said once.
        size_t statusLines = 0;
        for (size_t at = answer.find("HTTP/1."); at != std::string::npos;
             at = answer.find("HTTP/1.", at + 1))
            ++statusLines;
        EXPECT_LE(statusLines, 1u) << c.name << "\n" << answer;
        if (*c.statusLine != '\0') {
            EXPECT_EQ(statusLines, 1u) << c.name << "\n" << answer;
        }
    }
    EXPECT_TRUE(looksUpDog()) << "after " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    LookupServer, HostileRequest,
    ::testing::Values(
        HostileCase{"a plain lookup", "GET /browse/dog HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK"},
        HostileCase{"bare LF line ends", "GET /browse/dog HTTP/1.1\nHost: x\n\n",
                    "HTTP/1.1 200 OK"},
        HostileCase{"HEAD", "HEAD /browse/dog HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
        HostileCase{"a small body is read past",
                    "GET /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc",
                    "HTTP/1.1 200 OK"},
        HostileCase{"HTTP/1.1 without Host", "GET /browse/dog HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
        HostileCase{"an absolute-form target",
                    "GET http://127.0.0.1:8466/browse/dog HTTP/1.1\r\nHost: x\r\n\r\n",
                    "HTTP/1.1 200 OK"},
        HostileCase{"an absolute-form target without a path",
                    "GET http://127.0.0.1:8466 HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400 "},
        HostileCase{"POST", "POST /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n",
                    "HTTP/1.1 405 "},
        HostileCase{"a head of 8 KiB", headOfSize(8192), "HTTP/1.1 200 OK"},
        HostileCase{"a head past 8 KiB", headOfSize(8193), "HTTP/1.1 431 "},
        HostileCase{"an endless head",
                    "GET /browse/dog HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n",
                    "HTTP/1.1 431 "},
        HostileCase{"an endless request line", "GET /" + std::string(20000, 'a'), "HTTP/1.1 414 "},
        HostileCase{"a large body", "GET /browse/dog HTTP/1.1\r\nContent-Length: 5000\r\n\r\n",
                    "HTTP/1.1 413 "},
        HostileCase{"a length past 64 bits",
                    "GET / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
                    "HTTP/1.1 413 "},
        HostileCase{"a negative length", "GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"two lengths",
                    "GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"chunked", "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
                    "HTTP/1.1 501 "},
        HostileCase{"no version", "GET /browse/dog\r\n\r\n", "HTTP/1.1 400 "},
        HostileCase{"HTTP/2", "GET /browse/dog HTTP/2.0\r\n\r\n", "HTTP/1.1 505 "},
        HostileCase{"a control byte in the target", "GET /browse/d\x01g HTTP/1.1\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"a NUL byte in the target",
                    std::string("GET /browse/d\0g HTTP/1.1\r\nHost: x\r\n\r\n", 38),
                    "HTTP/1.1 400 "},
        HostileCase{"a NUL byte in a header",
                    std::string("GET /browse/dog HTTP/1.1\r\nHost: x\r\nX: a\0b\r\n\r\n", 45),
                    "HTTP/1.1 400 "},
        HostileCase{"a request line split by tabs", "GET\t/browse/dog\tHTTP/1.1\r\nHost: x\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"a tab before the version", "GET /browse/dog\tHTTP/1.1\r\nHost: x\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"a blank before a header's colon",
                    "GET /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length : 3\r\n\r\nabc",
                    "HTTP/1.1 400 "},
        HostileCase{"a tab before a header's colon",
                    "GET /browse/dog HTTP/1.1\r\nHost\t: x\r\n\r\n", "HTTP/1.1 400 "},
        HostileCase{"a length that is no number",
                    "GET /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"a length with a blank after it",
                    "GET /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length: 3 \r\n\r\nabc",
                    "HTTP/1.1 400 "},
        HostileCase{"an empty length",
                    "GET /browse/dog HTTP/1.1\r\nHost: x\r\nContent-Length:\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"a header without a colon", "GET / HTTP/1.1\r\nnonsense\r\n\r\n",
                    "HTTP/1.1 400 "},
        HostileCase{"noise",  // a request line without a blank is closed at once
                    std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15), ""},
        HostileCase{"a request cut short", "GET /browse/dog HTTP/1.1\r\nHost:", ""},
        HostileCase{"a body that never comes", "GET / HTTP/1.1\r\nContent-Length: 100\r\n\r\nab",
                    ""}));

}  // namespace
