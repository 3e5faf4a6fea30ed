// Network play over loopback: the host's send with its pause, a broadcast to three players,
// how long a joining player's move takes to reach the other joining players' boards, how long
// a received frame waits before it is handed on, and how far apart the pieces of one write
// arrive (what the quiet gap that ends a frame is chosen from).
#include <benchmark/benchmark.h>

#include "benchwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

#include "cp1252.h"
#include "framereader.h"
#include "hostsession.h"
#include "messagewriter.h"
#include "netlink.h"
#include "peerconnection.h"
#include "wire/messages.h"
#include "wire/wire.h"

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "net_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Waits as benchwait::waitFor does, looking at the condition every 5 ms (the CPU column then
// shows what the game used, not the wait).
template <class F>
bool waitFor(F condition, int ms = 10000) {
    return benchwait::waitFor(condition, ms, 5);
}

// Windows that only remember where the counters stand.
struct BoardHooks : NetGameHooks {
    std::array<int, 4> squares{-1, -1, -1, -1};
    bool myTurn = false;
    void addHistory(const QString&, ColourValue, bool, bool) override {}
    void playerMoved(int seat, qint16 square) override {
        squares[static_cast<std::size_t>(seat)] = square;
    }
    void turnTo(int seat) override { myTurn = seat == 0; }
    void startMultiPlayerGame() override {}
    void hideSetupDialog() override {}
    void showLobby() override {}
    void setJoinEnabled(bool) override {}
    void setStartEnabled(bool) override {}
    void endProgram() override {}
};

struct Copy {
    GameContext ctx;
    Lobby lobby;
    BoardHooks hooks;
    NetLink link{ctx};
    Copy(const QString& name, qint16 role, std::chrono::microseconds pause) {
        ctx.networkRole = static_cast<NetworkRole>(role);
        ctx.myPlayerName = name;
        lobby.setName(0, name);
        link.setHooks(&hooks);
        link.setLobby(&lobby);
        link.setPortOverride(0);
        link.tuning().sendPause = pause;
    }
};

// A host with `players` joining copies registered, all in this process.
struct Table {
    Copy host;
    std::vector<std::unique_ptr<Copy>> players;
    Table(int count, std::chrono::microseconds pause) : host(QStringLiteral("Hal"), 1, pause) {
        app();
        if (!host.link.host()) return;
        const quint16 port = host.link.listeningPort();
        for (int i = 0; i < count; ++i) {
            auto p = std::make_unique<Copy>(QStringLiteral("P%1").arg(i + 1), 2, pause);
            p->link.setPortOverride(port);
            p->link.join(QStringLiteral("127.0.0.1"));
            waitFor([&] { return host.link.hostSession()->isRegistered(i + 1); });
            players.push_back(std::move(p));
        }
        // Let the lobby announcements settle.
        waitFor([&] {
            return players.back()->lobby.slot(1).name == QLatin1String("Hal") &&
                   players.front()->lobby.slot(count).name == QStringLiteral("P%1").arg(count);
        });
    }
};

// One host send after another to one player, each counted until the player has it: the send
// returns at once, and each frame leaves one pause after the one before.
void BM_HostSendWithPause(benchmark::State& state) {
    Table table(1, std::chrono::microseconds{state.range(0)});
    qint16 square = 0;
    for (auto _ : state) {
        square = static_cast<qint16>((square + 1) % 76);
        table.host.link.hostSession()->sendToSocket(
            wire::build(wire::Move{QStringLiteral("Hal"), square}), 1);
        if (!waitFor([&] { return table.players[0]->hooks.squares[1] == square; }))
            state.SkipWithError("move did not arrive");
    }
}
BENCHMARK(BM_HostSendWithPause)
    ->Arg(NetTuning::DefaultSendPause.count())
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One broadcast after another, each counted until all three players have it.
void BM_BroadcastToThree(benchmark::State& state) {
    Table table(3, std::chrono::microseconds{state.range(0)});
    qint16 square = 0;
    for (auto _ : state) {
        square = static_cast<qint16>((square + 1) % 76);
        table.host.link.hostSession()->broadcast(
            wire::build(wire::Move{QStringLiteral("Hal"), square}), -1);
        const bool ok = waitFor([&] {
            return std::all_of(table.players.begin(), table.players.end(),
                               [&](const auto& p) { return p->hooks.squares[1] == square; });
        });
        if (!ok) state.SkipWithError("move did not arrive");
    }
}
BENCHMARK(BM_BroadcastToThree)
    ->Arg(NetTuning::DefaultSendPause.count())
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From P1's sendMove until both other joining players have drawn the counter, in a running
// game in P1's turn (the host takes moves in their player's turn only).
void BM_MoveToOtherBoards(benchmark::State& state) {
    Table table(3, std::chrono::microseconds{state.range(0)});
    Copy& mover = *table.players[0];
    table.host.link.sendStartSquare(QStringLiteral("Hal"), 0);
    table.host.link.sendGameStarted();
    table.host.link.sendTurnOver();  // "YourTurn" to socket 1
    if (!waitFor([&] { return mover.hooks.myTurn; })) state.SkipWithError("no turn for P1");
    qint16 square = 0;
    for (auto _ : state) {
        square = static_cast<qint16>((square + 1) % 76);
        mover.link.sendMove(square);
        // P1 is row 2 on both other joining copies.
        const bool ok = waitFor([&] {
            return table.players[1]->hooks.squares[2] == square &&
                   table.players[2]->hooks.squares[2] == square;
        });
        if (!ok) state.SkipWithError("move did not arrive");
    }
}
BENCHMARK(BM_MoveToOtherBoards)
    ->Arg(NetTuning::DefaultSendPause.count())
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_EncodeAndSplitFrames(benchmark::State& state) {
    QByteArray stream;
    for (int i = 0; i < 50; ++i)
        stream += messagewriter::encodeFrame(wire::build(
            wire::Msg{QStringLiteral("Ann"), QStringLiteral("hello there, all of you"), 255}));
    for (auto _ : state) {
        FrameReader reader;
        int n = 0;
        for (const QByteArray& f : reader.feed(stream))
            n += wire::ReceivedMessage(cp1252::decode(f)).fieldCount();
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_EncodeAndSplitFrames);

// A loopback connection: a plain socket writing, and the receiving end as the game has it.
struct Wire {
    QTcpServer server;
    std::unique_ptr<QTcpSocket> sender;
    QTcpSocket* receiver = nullptr;
    Wire() {
        app();
        server.listen(QHostAddress::LocalHost, 0);
        sender = std::make_unique<QTcpSocket>();
        sender->connectToHost(QHostAddress::LocalHost, server.serverPort());
        sender->waitForConnected(5000);
        server.waitForNewConnection(5000);
        receiver = server.nextPendingConnection();
        sender->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
};

// From the write of one "Move" frame until the receiving connection hands it on, with the
// quiet gap given in milliseconds (the frame is the last of its run: no marker follows).
void BM_FrameHandedOn(benchmark::State& state) {
    Wire wire;
    PeerConnection peer(wire.receiver);
    NetTuning tuning;
    tuning.quietGap = std::chrono::milliseconds{state.range(0)};
    peer.setTuning(tuning);
    int handed = 0;
    peer.setFrameHandler([&](const QString&) { ++handed; });
    const QByteArray frame =
        messagewriter::encodeFrame(wire::build(wire::Move{QStringLiteral("Ann"), 12}));
    for (auto _ : state) {
        const int before = handed;
        wire.sender->write(frame);
        wire.sender->flush();
        if (!waitFor([&] { return handed > before; })) state.SkipWithError("not handed on");
    }
}
BENCHMARK(BM_FrameHandedOn)
    ->Arg(5)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The pieces in which one write of a frame of the given size reaches the receiver: the
// longest quiet time between two pieces of one frame, and how many pieces a frame came in.
void BM_PiecesOfOneWrite(benchmark::State& state) {
    Wire wire;
    const auto size = static_cast<qsizetype>(state.range(0));
    const QByteArray frame = messagewriter::encodeFrame(
        wire::build(wire::Msg{QStringLiteral("Ann"), QString(size, QLatin1Char('m')), 0}));
    qint64 longestGapNs = 0;
    qint64 pieces = 0;
    qint64 frames = 0;
    for (auto _ : state) {
        qsizetype got = 0;
        QElapsedTimer sinceLast;
        wire.sender->write(frame);
        wire.sender->flush();
        while (got < frame.size()) {
            wire.receiver->waitForReadyRead(1000);
            const qsizetype n = wire.receiver->readAll().size();
            if (n == 0) continue;
            if (sinceLast.isValid())
                longestGapNs = std::max(longestGapNs, sinceLast.nsecsElapsed());
            sinceLast.start();
            got += n;
            ++pieces;
        }
        ++frames;
    }
    state.counters["longest_gap_us"] = static_cast<double>(longestGapNs) / 1000;
    state.counters["pieces_per_frame"] = static_cast<double>(pieces) / static_cast<double>(frames);
}
BENCHMARK(BM_PiecesOfOneWrite)
    ->Arg(16)
    ->Arg(1024)
    ->Arg(16 * 1024)
    ->Arg(60 * 1024)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
