#pragma once
// What the tests of one computer player against a loopback host share: the word list in the
// folder the player reads it from, its options, the fast network timings and the hand-driven
// host's greeting.
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "../net/loopback.h"
#include "botseat.h"
#include "netlink.h"

namespace botfixture {

// Copies the game's word list into `dir`, where a BotSeat made on that folder reads it.
inline bool copyWordList(const QTemporaryDir& dir) {
    return QFile::copy(QStringLiteral(DICTIONARY_PATH),
                       dir.filePath(QStringLiteral("dictionary.dic")));
}

// "Robo" in colour 4 joining 127.0.0.1 on `port` (none: the ports a join tries), playing at
// once with `seed`.
inline BotOptions robo(std::optional<quint16> port, int seed) {
    BotOptions o;
    o.address = QStringLiteral("127.0.0.1");
    o.port = port;
    o.name = QStringLiteral("Robo");
    o.colour = 4;
    o.seed = seed;
    o.paceMs = 0;
    return o;
}

// Short send pauses and quiet gaps, so a test's frames go through at once.
inline void fastNetwork(BotSeat& bot, int settleMs) {
    bot.session().net().tuning().sendPause = std::chrono::microseconds{30};
    bot.session().net().tuning().quietGap = std::chrono::milliseconds{settleMs};
}

// As the hand-driven host: asks the player at the other end of `host` who it is; whether Robo
// in colour 4 answers within `ms` milliseconds.
inline bool askWho(RawPeer& host, int ms = 10000) {
    host.send(msg({"Who?"}));
    return waitFor([&] { return host.received(msg({"IAm", "Robo", "4"})); }, ms);
}

// As the hand-driven host Hal in colour 2: tells `bot` so; whether its lobby shows Hal.
inline bool answerAsHal(BotSeat& bot, RawPeer& host) {
    host.send(msg({"IAm", "Hal", "2"}));
    return waitFor([&] { return bot.session().lobby().slot(1).name == QLatin1String("Hal"); });
}

}  // namespace botfixture
