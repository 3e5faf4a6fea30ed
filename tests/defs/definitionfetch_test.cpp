/*
 * Runs real fetches over loopback against a small HTTP server that each test scripts with a body,
 * a raw reply or a function working on the socket. The fixture's get() performs one fetch and
 * leaves its duration and failure kind in members, so a test must look at them before fetching
 * again. Between them the tests cover how a body is delimited and decoded, which replies count as
 * failures, and the limits on time and size. The last two use no fixture: one passes malformed
 * hosts and paths, the other a port whose server has gone.
 */
#include "fetchnow.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "fakehttpserver.h"

namespace {

// Short enough to keep the silent cases quick; the time checks below allow some slack around it.
constexpr int kTimeoutMs = 400;
constexpr int kCap = 32767;

// Holds the connection open without a word until the client hangs up.
void waitForHangUp(int fd, const std::atomic<bool>& stopping) {
    // Polling in 50 ms slices lets the loop notice the stop flag although the client stays silent.
    // Bytes that do arrive, such as the request, are read and dropped one at a time; a result of
    // zero or less from recv means the client has closed or the connection failed.
    while (!stopping) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char c;
        if (::recv(fd, &c, 1, 0) <= 0) return;
    }
}

class FetchTest : public ::testing::Test {
protected:
    // Does not reset the failure member itself, so its value is worth checking only after a fetch
    // that is expected to fail.
    QString get(const QByteArray& path = "/browse/CAT", int cap = kCap) {
        QElapsedTimer timer;
        timer.start();
        const QString reply = fetchNow(QString::fromStdString(server.hostAndPort()), path,
                                       kTimeoutMs, cap, &failure);
        elapsedMs = timer.elapsed();
        return reply;
    }
    // GoogleTest builds a new fixture for each test, so the list of requests starts empty every
    // time.
    FakeHttpServer server;
    qint64 elapsedMs = 0;
    DefinitionFetch::Failure failure = DefinitionFetch::Failure::None;
};

TEST_F(FetchTest, ReturnsTheBodyOfAGoodReply) {
    server.setBody("<TABLE>cat</TABLE>");
    EXPECT_EQ(get().toStdString(), "<TABLE>cat</TABLE>");
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front(), "GET /browse/CAT HTTP/1.1");
    // A host name is resolved too.
    const QString named = "localhost:" + QString::number(server.port());
    EXPECT_EQ(fetchNow(named, "/browse/CAT", kTimeoutMs, kCap).toStdString(),
              "<TABLE>cat</TABLE>");
}

TEST_F(FetchTest, ReadsBodiesWithoutLengthOrInChunksOrInLatin1) {
    // With neither a length nor chunks, the closing of the connection marks the end of the body.
    server.setRawReply("HTTP/1.0 200 OK\r\n\r\nuntil close");
    EXPECT_EQ(get().toStdString(), "until close");
    server.setRawReply(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n<TAB\r\n3\r\nLE>\r\n0\r\n\r\n");
    EXPECT_EQ(get().toStdString(), "<TABLE>");
    // A chunked reply ends at its last chunk even while the connection stays open.
    server.setBehaviour([&](int fd, const std::atomic<bool>& stopping) {
        server.writeAll(fd,
                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
                        stopping);
        waitForHangUp(fd, stopping);
    });
    EXPECT_EQ(get().toStdString(), "ok");
    // The server holds the connection until the client hangs up, so finishing in under 400 ms
    // shows that the zero-sized chunk ended the reply, not the timeout.
    EXPECT_LT(elapsedMs, kTimeoutMs);
    // Header lines may end in a bare line feed. The first blank line ends the header, so the CR LF
    // pairs further on belong to the body and must come through unchanged.
    server.setRawReply("HTTP/1.0 200 OK\n\nbare\r\n\r\nline ends");
    EXPECT_EQ(get().toStdString(), "bare\r\n\r\nline ends");
    // In Latin-1 é is the single byte E9, hence a length of 4. The next reply names no charset and
    // sends é as two UTF-8 bytes, hence 5; both must decode to the same text.
    server.setRawReply(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=ISO-8859-1\r\n"
        "Content-Length: 4\r\n\r\ncaf\xe9");
    EXPECT_EQ(get(), QStringLiteral("caf\u00e9"));
    server.setRawReply("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\ncaf\xc3\xa9");
    EXPECT_EQ(get(), QStringLiteral("caf\u00e9"));
    // A redirect is an answer, not silence.
    server.setRawReply("HTTP/1.1 302 Found\r\nLocation: /browse/DOG\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(get().isEmpty());
    EXPECT_EQ(failure, DefinitionFetch::Failure::BadReply);
}

TEST_F(FetchTest, AnyFailureGivesAnEmptyReply) {
    // Several of these carry a body that must not reach the caller. Others break the framing: 9
    // bytes arrive where 100 were announced, or the chunk size "zz" is not a hexadecimal number.
    const std::string cases[] = {
        "HTTP/1.1 301 Moved Permanently\r\nLocation: /browse/DOG\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 7\r\n\r\n<TABLE>",
        "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\n<TABLE>",
        "HTTP/1.1 500 Oops\r\n\r\n<TABLE></TABLE>",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nbad\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n",
        "SMTP ready\r\n\r\n<TABLE></TABLE>",
        "",
    };
    for (const std::string& raw : cases) {
        server.setRawReply(raw);
        EXPECT_TRUE(get().isEmpty()) << raw;
        // A connection closed without a word is no answer.
        if (raw.empty()) {
            EXPECT_EQ(failure, DefinitionFetch::Failure::NoAnswer);
        }
    }
    // A redirect is not followed: every request asks for CAT (a client may ask again on a
    // fresh connection when the first closed without a whole reply, and a connection it opened
    // and closed unused sends no request line at all).
    std::size_t asked = 0;
    for (const std::string& request : server.requests()) {
        if (request.empty()) continue;
        EXPECT_EQ(request, "GET /browse/CAT HTTP/1.1");
        ++asked;
    }
    // At least one request for each of the nine cases; repeated attempts may add more, so equality
    // would be too strict.
    EXPECT_GE(asked, std::size(cases));
}

TEST_F(FetchTest, NoAnswerEndsWithinTheTimeout) {
    server.setBehaviour(waitForHangUp);
    EXPECT_TRUE(get().isEmpty());
    EXPECT_EQ(failure, DefinitionFetch::Failure::NoAnswer);
    // The lower bound shows that the fetch really waited and did not give up early; the upper one
    // leaves 1.5 seconds for a slow machine.
    EXPECT_GE(elapsedMs, kTimeoutMs - 50);
    EXPECT_LT(elapsedMs, kTimeoutMs + 1500);
}

TEST_F(FetchTest, ADrippingBodyEndsWithinTheTimeout) {
    server.setBehaviour([&](int fd, const std::atomic<bool>& stopping) {
        if (!server.writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n", stopping)) return;
        // Each byte is followed by 20 pauses of 50 ms, so the whole body would take about 50
        // seconds. The pause is sliced so that the server can stop promptly.
        for (int i = 0; i < 50 && !stopping; ++i) {
            if (!server.writeAll(fd, "x", stopping)) return;
            for (int t = 0; t < 20 && !stopping; ++t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    });
    EXPECT_TRUE(get().isEmpty());
    EXPECT_LT(elapsedMs, kTimeoutMs + 1500);
}

TEST_F(FetchTest, AHugeBodyStopsAtTheCap) {
    // 64 MiB, or 67108864 bytes, the length announced below.
    const std::string huge(64 << 20, 'x');
    // Announced length over the cap: no body is read at all.
    server.setBehaviour([&](int fd, const std::atomic<bool>& stopping) {
        server.writeAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 67108864\r\n\r\n" + huge, stopping);
    });
    EXPECT_TRUE(get().isEmpty());
    // The bound is far above the cap because the server can write into socket buffers before it
    // notices that the client has stopped reading.
    EXPECT_LT(server.bytesWritten(), 16ll << 20);
    // No length: reading stops once the body passes the cap.
    server.setBehaviour([&](int fd, const std::atomic<bool>& stopping) {
        server.writeAll(fd, "HTTP/1.0 200 OK\r\n\r\n" + huge, stopping);
    });
    EXPECT_TRUE(get().isEmpty());
    EXPECT_LT(server.bytesWritten(), 16ll << 20);
}

TEST_F(FetchTest, TheCapCountsCharacters) {
    // A body of exactly the cap is returned whole; one character more gives an empty reply, not a
    // shortened one.
    server.setBody(std::string(kCap, 'x'));
    EXPECT_EQ(get().size(), kCap);
    server.setBody(std::string(kCap + 1, 'x'));
    EXPECT_TRUE(get().isEmpty());
    // 20 three-byte characters are 60 bytes but only 20 characters.
    std::string wide;
    for (int i = 0; i < 20; ++i) wide += "\xe2\x98\xba";
    server.setBody(wide);
    EXPECT_EQ(get("/browse/CAT", 20).size(), 20);
    EXPECT_TRUE(get("/browse/CAT", 19).isEmpty());
}

TEST(Fetch, RefusesBadHostsAndPathsWithoutConnecting) {
    FakeHttpServer server;
    const QString port = QString::number(server.port());
    // Most of these contain the live server's port, so ignoring the malformed part could lead to a
    // real connection. The number 99999 exceeds 65535, the highest port there is.
    const QString hosts[] = {"",
                             "127.0.0.1:" + port + "/x",
                             "user@127.0.0.1:" + port,
                             "127.0.0.1:99999",
                             "127.0.0.1:0",
                             "127.0.0.1: " + port,
                             "[::1",
                             "bad host:" + port};
    for (const QString& host : hosts) {
        EXPECT_TRUE(fetchNow(host, "/browse/CAT", kTimeoutMs, kCap).isEmpty())
            << host.toStdString();
    }
    // A path must begin with a slash and hold no blank or line break; the CR LF in the third would
    // otherwise add a header line to the request.
    const QByteArray paths[] = {"browse/CAT", "/browse/C AT", "/browse/CAT\r\nX: y", ""};
    for (const QByteArray& path : paths) {
        EXPECT_TRUE(fetchNow("127.0.0.1:" + port, path, kTimeoutMs, kCap).isEmpty());
    }
    // Checked once after both loops, so it covers the bad hosts and the bad paths together.
    EXPECT_TRUE(server.requests().empty());
}

TEST(Fetch, AClosedPortFailsAtOnce) {
    int port = 0;
    {
        // The inner block destroys the server before the fetch, which leaves a valid port number
        // with its listener gone. A refused connection is reported as NoAnswer, the same as
        // silence.
        FakeHttpServer gone;
        port = gone.port();
    }
    DefinitionFetch::Failure failure = DefinitionFetch::Failure::None;
    EXPECT_TRUE(fetchNow("127.0.0.1:" + QString::number(port), "/browse/CAT", 2000, kCap,
                         &failure)
                    .isEmpty());
    EXPECT_EQ(failure, DefinitionFetch::Failure::NoAnswer);
}

}  // namespace
