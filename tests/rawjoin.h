#pragma once
// Hand-driven players (RawPeer, over loopback) at a whole copy of the game that hosts.

#include <memory>

#include "gamesession.h"
#include "hostsession.h"
#include "net/loopback.h"
#include "netlink.h"
#include "wire/messages.h"

namespace rawjoin {

// A hand-driven player connected to `host` that has been asked who it is, or none.
inline std::unique_ptr<RawPeer> connectRaw(GameSession& host) {
    auto peer = RawPeer::connectTo(host.net().listeningPort());
    if (!waitFor([&] { return peer->received(QStringLiteral("Who?")); })) return nullptr;
    return peer;
}

// A hand-driven player that has joined `host` as `name` in `colour` and is registered on
// `socket`, or none.
inline std::unique_ptr<RawPeer> joinRaw(GameSession& host, const QString& name, qint16 colour,
                                        int socket) {
    auto peer = connectRaw(host);
    if (!peer) return nullptr;
    peer->send(wire::build(wire::IAm{name, colour}));
    if (!waitFor([&] { return host.net().hostSession()->isRegistered(socket); })) return nullptr;
    return peer;
}

}  // namespace rawjoin
