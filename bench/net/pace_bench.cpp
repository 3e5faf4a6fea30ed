// What the host's send pause costs the host: its CPU while three computer players (glyphbot
// processes, --pace 0) play against it, and a player coming back into a long game (its copy
// is sent every word played so far) while the game goes on. Each benchmark runs once
// (Iterations(1)); its figures are the counters.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "benchmemory.h"
#include "benchwait.h"
#include "bot/botbrain.h"
#include "bot/botplayer.h"
#include "bot/wordindex.h"
#include "botprocesses.h"
#include "botseat.h"
#include "cp1252.h"
#include "framereader.h"
#include "gamecopy.h"
#include "hostsession.h"
#include "mainwindow.h"
#include "messagewriter.h"
#include "netlink.h"
#include "uicopy.h"
#include "wire/wire.h"

namespace {

using benchcopy::app;

using benchwait::waitFor;

// CPU seconds (user and system) this process has used.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using benchmemory::heapMegabytes;
using benchmemory::rssMegabytes;

using benchcopy::closedPort;
using benchcopy::msg;

// A folder with the word list and settings that send definition lookups nowhere.
bool prepareFolder(const QTemporaryDir& dir) {
    QFile ini(dir.filePath(QStringLiteral("Settings.ini")));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    ini.write("[Definitions]\r\nDefinitionHost=127.0.0.1:" + closedPort() + "\r\n");
    ini.close();
    return QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/dictionary.dic"),
                       dir.filePath(QStringLiteral("dictionary.dic")));
}

// The host, a whole copy of the game with its windows (offscreen), plays its own turns with a
// normal computer brain; three glyphbot processes at --pace 0 play theirs. Counted while the
// computer players have the turn (from the end of the host's turn until its next one begins):
// the host's CPU time over the wall time. `rounds` rounds are played.
void BM_HostWhileComputersPlay(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        app();
        QTemporaryDir dir;
        if (!prepareFolder(dir)) return state.SkipWithError("no program folder");
        GameCopy host(dir.path(), std::make_shared<TwisterRandom>(1));
        host.main().setMessageBoxHandler([](const QString&) {});
        if (!host.load()) return state.SkipWithError("the host did not load");
        GameSession& hs = host.session();
        hs.setup().takeRole(NetworkRole::Host, QStringLiteral("Hal"));
        hs.net().setPortOverride(0);
        hs.net().setLoopbackOnly(true);
        if (!hs.setup().host()) return state.SkipWithError("the host did not listen");
        const quint16 port = hs.net().listeningPort();

        BotProcesses bots;
        bots.setPaceMs(0);
        const std::array<BotLevel, 3> levels{BotLevel::Easy, BotLevel::Normal, BotLevel::Hard};
        for (int b = 0; b < 3; ++b) {
            QString error;
            if (!bots.start(QStringLiteral("Computer %1").arg(b + 1), static_cast<qint16>(b + 3),
                            levels[static_cast<std::size_t>(b)], port, &error))
                return state.SkipWithError(qPrintable(error));
            // One after the other, so that they sit on sockets 1, 2 and 3.
            if (!waitFor([&] { return hs.lobby().slot(b + 1).name == QStringLiteral("Computer %1").arg(b + 1); },
                         20000))
                return state.SkipWithError("a computer player did not join");
        }
        // The last one has heard the host's own "IAm" and the others' "NewPlayer".
        QElapsedTimer settle;
        settle.start();
        waitFor([&] { return settle.elapsed() > 500; }, 1000);

        WordIndex index;
        index.build(hs.model().wordList());
        BotBrain brain(index, BotLevel::Normal, std::make_shared<TwisterRandom>(2));
        BotPlayer player(brain);
        QTimer step;
        step.setInterval(1);
        QObject::connect(&step, &QTimer::timeout, [&] { performBotAction(hs, player.next(hs.model().state(), hs.model().words().playEnabled())); });

        // The computer players' share of each round, from the end of the host's turn.
        double othersWall = 0, othersCpu = 0;
        QElapsedTimer segment;
        double segmentCpu = 0;
        QObject::connect(&hs, &GameSession::phaseChanged, [&](TurnPhase phase) {
            if (phase == TurnPhase::Waiting) {
                step.stop();
                segment.start();
                segmentCpu = cpuSeconds();
            } else if (segment.isValid()) {
                othersWall += static_cast<double>(segment.nsecsElapsed()) / 1e9;
                othersCpu += cpuSeconds() - segmentCpu;
                segment.invalidate();
                step.start();
            } else {
                step.start();
            }
        });
        QElapsedTimer whole;
        whole.start();
        const double cpu0 = cpuSeconds();
        if (!hs.startGame()) return state.SkipWithError("the game did not start");
        step.start();
        const bool done = waitFor(
            [&] {
                return hs.model().row(0).turns >= rounds &&
                       hs.localTurn().phase() != TurnPhase::Waiting;
            },
            rounds * 60000);
        step.stop();
        const double wallAll = static_cast<double>(whole.nsecsElapsed()) / 1e9;
        const double cpuAll = cpuSeconds() - cpu0;
        if (!done) return state.SkipWithError("the rounds were not played");
        if (bots.runningCount() != 3) return state.SkipWithError("a computer player ended");
        state.counters["rounds"] = rounds;
        state.counters["others_turns_s"] = othersWall;
        state.counters["host_cpu_in_others_turns_pct"] = othersWall > 0 ? 100 * othersCpu / othersWall : 0;
        state.counters["whole_game_s"] = wallAll;
        state.counters["host_cpu_whole_game_pct"] = wallAll > 0 ? 100 * cpuAll / wallAll : 0;
        hs.leave();
        bots.stopAll();
    }
}
BENCHMARK(BM_HostWhileComputersPlay)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One host send with its pause, in a whole copy of the game with its windows (offscreen) and
// `players` players connected: how long the game's pause lasts, and its CPU time.
void BM_PauseInAGameCopy(benchmark::State& state) {
    app();
    QTemporaryDir dir;
    if (!prepareFolder(dir)) return state.SkipWithError("no program folder");
    GameCopy host(dir.path(), std::make_shared<TwisterRandom>(1));
    host.main().setMessageBoxHandler([](const QString&) {});
    if (!host.load()) return state.SkipWithError("the host did not load");
    GameSession& hs = host.session();
    hs.setup().takeRole(NetworkRole::Host, QStringLiteral("Hal"));
    hs.net().setPortOverride(0);
    if (!hs.setup().host()) return state.SkipWithError("the host did not listen");
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    qint64 received = 0;  // bytes that reached the first player
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, hs.net().listeningPort());
        QTcpSocket* raw = s.get();
        QObject::connect(raw, &QTcpSocket::readyRead, [raw, i, &received] {
            const qint64 n = raw->readAll().size();
            if (i == 0) received += n;
        });
        sockets.push_back(std::move(s));
        if (!waitFor([&] { return hs.net().hostSession()->isConnected(i + 1); }, 10000))
            return state.SkipWithError("no connection");
    }
    waitFor([&] { return received > 0; }, 10000);  // "Who?"
    const double cpu0 = cpuSeconds();
    // Each send is counted until its frame has arrived: one send after another, each frame
    // one pause after the one before.
    for (auto _ : state) {
        const qint64 before = received;
        hs.net().hostSession()->sendToSocket(QStringLiteral("YourTurn"), 1);
        if (!waitFor([&] { return received > before; }, 10000))
            return state.SkipWithError("the frame did not arrive");
    }
    state.counters["cpu_per_pause_ms"] =
        1000 * (cpuSeconds() - cpu0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PauseInAGameCopy)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Windows that keep only what a returning player's copy must end up knowing.
struct CountingHooks : NetGameHooks {
    std::array<int, 4> squares{-1, -1, -1, -1};
    int words = 0;
    bool started = false;
    bool ended = false;
    void playerMoved(int seat, qint16 square) override {
        squares[static_cast<std::size_t>(seat)] = square;
    }
    void wordPlayed(int, const QString&, qint16) override { ++words; }
    void startMultiPlayerGame() override { started = true; }
    void endProgram() override { ended = true; }
};

// One copy of the game's network side, windows left out.
struct Copy {
    GameContext ctx;
    Lobby lobby;
    CountingHooks hooks;
    NetLink link{ctx};
    Copy(const QString& name, NetworkRole role, qint16 colour) {
        ctx.networkRole = role;
        ctx.myPlayerName = name;
        ctx.myCounterColour = colour;
        lobby.setName(0, name);
        lobby.setLobbyCounter(0, colour);
        link.setHooks(&hooks);
        link.setLobby(&lobby);
        link.setPortOverride(0);
    }
};

// A player who only reads: what it has received (the last frame may still be pending).
struct Reader {
    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    FrameReader frames;
    int wordsBefore = 0;
    bool welcomedBefore = false;
    std::function<void(const wire::ReceivedMessage&)> onFrame;
    explicit Reader(quint16 port) {
        QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] {
            for (const QByteArray& f : frames.feed(socket->readAll())) {
                const wire::ReceivedMessage m(cp1252::decode(f));
                if (onFrame) onFrame(m);
                const QString keyword = m.keyword();
                wordsBefore += keyword == QLatin1String("MadeWord") ? 1 : 0;
                welcomedBefore = welcomedBefore || keyword == QLatin1String("Who?");
            }
            // The last frame of a run is pending until the quiet gap: its arrival counts.
            if (onFrame && !frames.pending().isEmpty())
                onFrame(wire::ReceivedMessage(cp1252::decode(frames.pending())));
        });
        socket->connectToHost(QHostAddress::LocalHost, port);
    }
    QString pendingKeyword() const {
        return wire::ReceivedMessage(cp1252::decode(frames.pending())).keyword();
    }
    int words() const { return wordsBefore + (pendingKeyword() == QLatin1String("MadeWord") ? 1 : 0); }
    bool welcomed() const { return welcomedBefore || pendingKeyword() == QLatin1String("Who?"); }
    void send(const QString& text) {
        socket->write(messagewriter::encodeFrame(text));
        socket->flush();
    }
};

// A long game: the host Hal, Ann, Bob and Cy (readers that play no turn). Ann's copy vanishes,
// `words` words are played, and Ann starts her copy again and joins: counted from her join
// until her copy knows every word and where the host's counter stands, while the game goes on
// (Bob chats every second, the host moves every 500 ms and plays a word every 2 s); Bob's chat
// lines are timed until Cy has them. Ann's
// copy is the game's own joining copy (0: the limits of a connection apply) or a reader that
// takes everything (1).
void BM_ReturnAfterWords(benchmark::State& state) {
    const int words = static_cast<int>(state.range(0));
    const bool reader = state.range(1) == 1;
    for (auto _ : state) {
        app();
        Copy hal(QStringLiteral("Hal"), NetworkRole::Host, 2);
        if (!hal.link.host()) return state.SkipWithError("the host did not listen");
        const quint16 port = hal.link.listeningPort();
        HostSession& hs = *hal.link.hostSession();
        auto ann = std::make_unique<Copy>(QStringLiteral("Ann"), NetworkRole::Joining, 3);
        ann->link.setPortOverride(port);
        ann->link.join(QStringLiteral("127.0.0.1"));
        if (!waitFor([&] { return hs.isRegistered(1); }, 10000)) return state.SkipWithError("Ann did not join");
        Reader bob(port);
        if (!waitFor([&] { return bob.welcomed(); }, 10000)) return state.SkipWithError("no Who?");
        bob.send(msg({"IAm", "Bob", "4"}));
        if (!waitFor([&] { return hs.isRegistered(2); }, 10000)) return state.SkipWithError("Bob did not join");
        Reader cy(port);
        if (!waitFor([&] { return cy.welcomed(); }, 10000)) return state.SkipWithError("no Who?");
        cy.send(msg({"IAm", "Cy", "5"}));
        if (!waitFor([&] { return hs.isRegistered(3); }, 10000)) return state.SkipWithError("Cy did not join");
        QElapsedTimer chatClock;
        chatClock.start();
        std::vector<qint64> chatWritten, chatArrived;  // ns on chatClock, by line number
        cy.onFrame = [&](const wire::ReceivedMessage& m) {
            const QString text = m.field(2).value_or(QString());
            if (m.keyword() != QLatin1String("Msg") || !text.startsWith(QLatin1String("line ")) ||
                !m.field(3))
                return;
            const auto n = static_cast<std::size_t>(text.mid(5).toInt());
            if (chatArrived.size() <= n) chatArrived.resize(n + 1, -1);
            if (chatArrived[n] < 0) chatArrived[n] = chatClock.nsecsElapsed();
        };
        hal.link.sendStartSquare(QStringLiteral("Hal"), 7);
        hal.link.sendGameStarted();
        if (!waitFor([&] { return ann->hooks.started; }, 10000)) return state.SkipWithError("no start");
        ann.reset();
        if (!waitFor([&] { return !hs.vacatedName(1).isEmpty(); }, 10000))
            return state.SkipWithError("Ann's seat was not left");

        // The long game so far, without the pause (nobody but Bob is there to hear it).
        hal.link.tuning().sendPause = std::chrono::microseconds{0};
        for (int w = 0; w < words; ++w) hal.link.sendMadeWord(QStringLiteral("CAT"), 9);
        hal.link.tuning().sendPause = NetTuning::DefaultSendPause;

        int played = words;
        qint16 square = 7;
        QTimer chat, move, word;
        QObject::connect(&chat, &QTimer::timeout, [&] {
            chatWritten.push_back(chatClock.nsecsElapsed());
            bob.send(msg({"Msg", "Bob", QStringLiteral("line %1").arg(chatWritten.size() - 1), "0"}));
        });
        QObject::connect(&move, &QTimer::timeout, [&] {
            square = static_cast<qint16>((square + 1) % 76);
            hal.link.sendMove(square);
        });
        QObject::connect(&word, &QTimer::timeout, [&] {
            ++played;
            hal.link.sendMadeWord(QStringLiteral("DOG"), 9);
        });
        const double rss0 = rssMegabytes(), heap0 = heapMegabytes();
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuSeconds();
        chat.start(1000);
        move.start(500);
        word.start(2000);

        std::unique_ptr<Copy> again;
        std::unique_ptr<Reader> raw;
        if (reader) {
            raw = std::make_unique<Reader>(port);
            waitFor([&] { return raw->welcomed(); }, 10000);
            raw->send(msg({"IAm", "Ann", "3"}));
        } else {
            again = std::make_unique<Copy>(QStringLiteral("Ann"), NetworkRole::Joining, 3);
            again->link.setPortOverride(port);
            again->link.join(QStringLiteral("127.0.0.1"));
        }
        const auto knows = [&] {
            if (raw) return raw->words() >= played;
            return again->hooks.words >= played && again->hooks.squares[1] == square;
        };
        bool seated = false;  // the returning copy has had its seat back
        const auto gone = [&] {
            if (!again) return false;
            seated = seated || hs.isRegistered(1);
            return again->hooks.ended || (seated && !hs.isRegistered(1));
        };
        const bool back = waitFor([&] { return knows() || gone(); }, 180000) && knows();
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        chat.stop();
        move.stop();
        word.stop();
        state.counters["words"] = words;
        state.counters["brought_back"] = back ? 1 : 0;
        state.counters["words_known"] = raw ? raw->words() : again->hooks.words;
        state.counters["return_s"] = seconds;
        state.counters["host_cpu_s"] = cpu;
        state.counters["rss_before_MB"] = rss0;
        state.counters["rss_after_MB"] = rssMegabytes();
        state.counters["heap_before_MB"] = heap0;
        state.counters["heap_after_MB"] = heapMegabytes();
        // Bob's chat lines during the return: their way to Cy (a line that never came counts
        // as the whole return).
        waitFor([&] { return chatArrived.size() >= chatWritten.size(); }, 5000);
        std::vector<double> ms;
        for (std::size_t i = 0; i < chatWritten.size(); ++i) {
            const bool came = i < chatArrived.size() && chatArrived[i] >= 0;
            ms.push_back(came ? static_cast<double>(chatArrived[i] - chatWritten[i]) / 1e6 : seconds * 1000);
        }
        std::sort(ms.begin(), ms.end());
        state.counters["chat_lines"] = static_cast<double>(ms.size());
        state.counters["chat_median_ms"] = ms.empty() ? -1 : ms[ms.size() / 2];
        state.counters["chat_max_ms"] = ms.empty() ? -1 : ms.back();
    }
}
BENCHMARK(BM_ReturnAfterWords)
    ->Args({600, 0})
    ->Args({600, 1})
    ->Args({1000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
