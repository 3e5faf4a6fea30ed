#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <array>
#include <bitset>

#include "peerconnection.h"

namespace host {

// What the host keeps for one connection socket k (1..3), the seat of lobby slot k: the
// connection, its player's registration, what that player has heard of, and the name of a
// player who left the running game from it.
struct Seat {
    // Slot 0 (the host itself, no connection) and the three sockets.
    static constexpr int Count = 4;

    // The connection on the socket; null while the socket is closed.
    QPointer<PeerConnection> connection;
    // Its player has said who it is with "IAm".
    bool registered = false;
    // The host's "IAm" reply has gone out on the connection.
    bool replied = false;
    // A player coming back who has not yet been sent the game so far.
    bool catchingUp = false;
    // The seats whose players it has been sent a "NewPlayer" for.
    std::bitset<Count> announced;
    // The player who left this seat of the running game and may come back to it; empty when
    // the seat is taken or was never left.
    QString vacatedName;
    // The address that player's connection came from: only a connection from there may take
    // the seat back.
    QHostAddress vacatedAddress;

    // Whether the connection is open.
    bool connected() const { return connection && connection->isConnected(); }
    // Whether a registered player sits on an open connection.
    bool seated() const { return registered && connected(); }
};

// The host's seats by socket index; index 0 stands for the host and holds no connection.
using Seats = std::array<Seat, Seat::Count>;

}  // namespace host
