#pragma once

#include <QDebug>
#include <QString>
#include <QTcpServer>

#include "cp1252.h"
#include "fakehooks.h"
#include "game/colours.h"
#include "hostsession.h"
#include "loopback.h"
#include "messagewriter.h"
#include "netlink.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"
#include "wire/shortened.h"

// Makes `link` the network side of one player under test: role, name and counter in the
// context and in lobby slot 0 (as the lobby entry shows them), the fake hooks wired, any free
// port, and the given send pause and settle time.
inline void preparePlayer(GameContext& ctx, Lobby& lobby, FakeHooks& hooks, NetLink& link,
                          qint16 role, const QString& name, qint16 counter,
                          std::chrono::microseconds pause,
                          int settleMs) {
    ctx.networkRole = static_cast<NetworkRole>(role);
    ctx.myPlayerName = name;
    ctx.myCounterColour = counter;
    lobby.setName(0, name);
    lobby.setLobbyCounter(0, counter);
    hooks.lobby = &lobby;
    link.setHooks(&hooks);
    link.setLobby(&lobby);
    link.setPortOverride(0);
    link.tuning().sendPause = pause;
    link.tuning().quietGap = std::chrono::milliseconds{settleMs};
}

// A hand-driven connection to the host behind `link` that has had "Who?" and not yet answered.
inline std::unique_ptr<RawPeer> connectPeer(NetLink& link) {
    auto peer = RawPeer::connectTo(link.listeningPort());
    if (!waitFor([&] { return peer->received(QStringLiteral("Who?")); })) return nullptr;
    return peer;
}

// A hand-driven player registered on `socket` as `name` with `colour`, once the host (Hal,
// counter 2) has answered its "IAm".
inline std::unique_ptr<RawPeer> joinPeer(NetLink& link, const QString& name,
                                         const QString& colour, int socket) {
    auto peer = connectPeer(link);
    if (!peer) return nullptr;
    peer->send(msg({"IAm", name, colour}));
    if (!waitFor([&] {
            return link.hostSession()->isRegistered(socket) &&
                   peer->received(msg({"IAm", "Hal", "2"}));
        }))
        return nullptr;
    return peer;
}

// A host, Hal (counter 2), listening on a free loopback port once host() is called, and
// hand-driven joiners.
struct FakeHost {
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};

    explicit FakeHost(std::chrono::microseconds pause = std::chrono::microseconds{8}) {
        preparePlayer(ctx, lobby, hooks, link, 1, QStringLiteral("Hal"), 2, pause, 5);
    }
    HostSession& session() { return *link.hostSession(); }
    // A connection that has had "Who?" and not yet answered.
    std::unique_ptr<RawPeer> connect() { return connectPeer(link); }
    std::unique_ptr<RawPeer> join(const QString& name, const QString& colour, int socket) {
        return joinPeer(link, name, colour, socket);
    }
};

// One copy of the game: its globals, its lobby, its windows (fake) and its network link.
struct FakePlayer {
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    std::unique_ptr<NetLink> link;

    FakePlayer(const QString& name, qint16 role, qint16 counter, std::chrono::microseconds pause,
               int settleMs) {
        ctx.myChatColour = counterTextColour(counter);
        link = std::make_unique<NetLink>(ctx);
        preparePlayer(ctx, lobby, hooks, *link, role, name, counter, pause, settleMs);
    }
};

// Joins `p` to the host on `port` and waits until the host has registered it on `socket` and
// each shows the other in its lobby; on failure both histories go to the test log.
inline bool joinHost(FakePlayer& host, FakePlayer& p, quint16 port, int socket) {
    p.link->setPortOverride(port);
    p.link->join(QStringLiteral("127.0.0.1"));
    const bool ok = waitFor([&] {
        return host.link->hostSession()->isRegistered(socket) &&
               host.lobby.slot(socket).name == p.ctx.myPlayerName &&
               p.lobby.slot(1).name == host.ctx.myPlayerName;
    });
    if (!ok) {
        for (const auto& l : p.hooks.history) qWarning() << "joiner:" << l.text;
        for (const auto& l : host.hooks.history) qWarning() << "host:" << l.text;
    }
    return ok;
}

// `host` hosts, and each of `joiners` joins it in turn as joinHost does, on sockets 1, 2, ...;
// whether all of them have.
inline bool hostWith(FakePlayer& host, std::initializer_list<FakePlayer*> joiners) {
    if (!host.link->host()) return false;
    const quint16 port = host.link->listeningPort();
    int socket = 1;
    for (FakePlayer* p : joiners)
        if (!joinHost(host, *p, port, socket++)) return false;
    return true;
}

// A joining copy, Ann (counter 3), and a hand-driven host, Hal (counter 2), with Bob in the
// lobby once setUp() has run.
struct FakeJoiner {
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};
    QTcpServer server;
    std::unique_ptr<RawPeer> host;

    explicit FakeJoiner(const PeerLimits& limits = {}) {
        preparePlayer(ctx, lobby, hooks, link, 2, QStringLiteral("Ann"), 3,
                      std::chrono::microseconds{8}, 5);
        link.tuning().limits = limits;
    }
    bool setUp() {
        if (!server.listen(QHostAddress::LocalHost, 0)) return false;
        link.setPortOverride(server.serverPort());
        link.join(QStringLiteral("127.0.0.1"));
        if (!waitFor([&] { return server.hasPendingConnections(); })) return false;
        host = std::make_unique<RawPeer>(server.nextPendingConnection());
        host->send(QStringLiteral("Who?"));
        if (!waitFor([&] { return host->received(msg({"IAm", "Ann", "3"})); })) return false;
        host->sendBytes(messagewriter::encodeFrame(msg({"IAm", "Hal", "2"})) +
                        messagewriter::encodeFrame(msg({"NewPlayer", "Bob", "4"})));
        return waitFor([&] { return lobby.slot(2).name == QLatin1String("Bob"); });
    }
};

// A host, Hal, with Ann on socket 1 and Bob on socket 2, the game running and Ann's turn.
struct HostTable {
    GameContext ctx;
    Lobby lobby;
    FakeHooks hooks;
    NetLink link{ctx};
    std::unique_ptr<RawPeer> ann, bob;

    explicit HostTable(std::chrono::microseconds pause = std::chrono::microseconds{8},
                       const PeerLimits& limits = {}) {
        preparePlayer(ctx, lobby, hooks, link, 1, QStringLiteral("Hal"), 2, pause, 5);
        link.tuning().limits = limits;
    }
    HostSession& session() { return *link.hostSession(); }
    bool setUp() {
        if (!link.host()) return false;
        ann = joinPeer(link, QStringLiteral("Ann"), QStringLiteral("3"), 1);
        bob = ann ? joinPeer(link, QStringLiteral("Bob"), QStringLiteral("4"), 2) : nullptr;
        if (!bob) return false;
        link.sendGameStarted();
        link.sendTurnOver();
        return waitFor([&] {
            return ann->received(QStringLiteral("YourTurn")) &&
                   bob->received(QStringLiteral("GameStarted"));
        });
    }
    bool annGone() const {
        return hooks.hasLine(StatusColour, QStringLiteral("Ann has left the game!")) &&
               !link.hostSession()->isConnected(1);
    }
};

// Sends one frame and waits until its black trace line shows that it has been handled.
inline bool deliver(FakeHooks& hooks, RawPeer& from, const QByteArray& frame) {
    const QString raw = wire::shortened(cp1252::decode(frame), wire::TracedLength);
    const int before = hooks.countLines(ReceivedTraceColour, raw);
    from.sendBytes(frame);
    return waitFor([&] { return hooks.countLines(ReceivedTraceColour, raw) > before; });
}

// Sentinels. A check that something did not happen sends a frame after the one under test and
// waits for that frame's effect instead of waiting a fixed time: one connection's frames are
// sent, and handled, in order.

// The text of the next sentinel chat line.
inline QString nextSentinel() {
    static int n = 0;
    return QStringLiteral("sentinel %1").arg(++n);
}

// Whether `frame` is a sentinel chat line.
inline bool isSentinel(const QString& frame) {
    const wire::ReceivedMessage m(frame);
    return m.keyword() == QLatin1String("Msg") &&
           m.field(2).value_or(QString()).startsWith(QLatin1String("sentinel "));
}

// The host behind `host` sends a chat line and each of `peers` (registered players) receives
// it: whatever the host sent them before has arrived.
inline bool hostSentinel(NetLink& host, std::initializer_list<RawPeer*> peers) {
    const QString text = nextSentinel();
    host.sendChat(text);
    return waitFor([&] {
        for (RawPeer* p : peers) {
            bool heard = false;
            for (const QString& f : p->allFrames())
                heard = heard || (isSentinel(f) && wire::ReceivedMessage(f).field(2) == text);
            if (!heard) return false;
        }
        return true;
    });
}

// The host behind `host` sends a chat line and each of `copies` (joining copies) shows it:
// whatever the host sent them before has been handled.
inline bool hostSentinel(NetLink& host, const QString& hostName,
                         std::initializer_list<FakeHooks*> copies) {
    const QString text = nextSentinel();
    host.sendChat(text);
    return waitFor([&] {
        for (FakeHooks* c : copies) {
            bool shown = false;
            for (const FakeHooks::Line& l : c->history)
                shown = shown || l.text == hostName + QStringLiteral(": ") + text;
            if (!shown) return false;
        }
        return true;
    });
}

// `peer` sends a chat line as `name` and the host behind `hooks` has traced it: whatever
// `peer` sent before has been handled.
inline bool peerSentinel(FakeHooks& hooks, RawPeer& peer, const QString& name) {
    return deliver(hooks, peer, messagewriter::encodeFrame(msg({"Msg", name, nextSentinel(), "0"})));
}
