#pragma once

#include <QtGlobal>
#include <chrono>

// What one connection may ask of this copy of the game. A peer that goes past a limit is
// dropped and handled as if it had left.
struct PeerLimits {
    // Frames a peer may send within one second (a turn takes a handful).
    int framesPerSecond = 200;
    // Frames that fail to be handled (receive errors, unknown keywords, oversized frames)
    // within a minute.
    int failuresPerMinute = 10;
    // Bytes read from the peer but not yet handed on.
    qsizetype unhandledBytes = 1024 * 1024;
    // Bytes queued or written for the peer but not yet taken by the system.
    qsizetype unsentBytes = 1024 * 1024;
    // How long a new connection has, from the host's "Who?", to say who it is with "IAm";
    // then the host closes it.
    std::chrono::milliseconds introduction{std::chrono::seconds{10}};
    // After the peer has closed, frames already read are still handed on for this long; then
    // the connection counts as closed and the rest is dropped.
    std::chrono::milliseconds closeGrace{250};
};

// TCP keepalive on a connection: a peer that vanished without closing is noticed after about
// idle + interval × probes while the connection is idle, and after userTimeout while sent
// data waits for its acknowledgement.
struct KeepAliveTimes {
    std::chrono::seconds idle{20};
    std::chrono::seconds interval{5};
    int probes = 6;
    std::chrono::milliseconds userTimeout{50000};
};

// How this copy's connections are run: the pause between the host's messages, the quiet gap
// that ends an unfinished frame, the limits and keepalive of every connection, and the waits
// of a turn and of a join. One value, held by the link and read by its sessions where it
// applies: the pause at every send, the connection settings when a connection is made, the
// waits when they start.
struct NetTuning {
    using Pause = std::chrono::microseconds;
    // The host's pause after every message to one copy: what the pause after each send of the
    // game's first version lasted in a copy with its windows and a player connected, on the
    // machine the game is developed on (bench/net).
    static constexpr Pause DefaultSendPause{50000};
    // The joining copy's pause after each message: shorter than a millisecond, so the next
    // message leaves on the next turn of the event loop.
    static constexpr Pause ClientSendPause{1};

    // How long the host's messages to one copy stay apart on the wire (tests lower it; under
    // a millisecond: until the next turn of the event loop; 0: no pause at all). The sends
    // themselves return at once.
    Pause sendPause = DefaultSendPause;
    // How long an unfinished received frame waits for the rest. One write arrives in one piece
    // over loopback even at an Ethernet MTU (bench/net); on a network its pieces come at most
    // a round trip apart, as nothing is held back for acknowledgements. 50 ms covers a LAN or
    // Wi-Fi round trip and is about one host send pause, which is what a frame at the end of
    // a run now waits.
    std::chrono::milliseconds quietGap{50};
    // Frames passed on from one player that may wait behind a connection's pause before the
    // host takes nothing more from that player until they have gone out: a player who sends
    // faster than the pause lets the host pass his frames on waits in his own connection (and,
    // once that is full, in his own copy), so the others' lines do not queue behind his and no
    // connection is dropped for what the pause held back.
    qsizetype relayBacklog = 0;
    // What each connection may ask before it is dropped.
    PeerLimits limits;
    // The keepalive timing of each connection.
    KeepAliveTimes keepAlive;
    // How long a joining player's turn may go with nothing from it before the host's history
    // says so.
    std::chrono::milliseconds stallAfter{std::chrono::minutes{2}};
    // How long a join waits for the host's "Who?" before it is given up.
    std::chrono::milliseconds welcomeWait{std::chrono::seconds{10}};

    // The game's own settings (every field at its default).
    static const NetTuning& game();
};

inline const NetTuning& NetTuning::game() {
    static const NetTuning game;
    return game;
}
