/*
 * Runs complete games and bare sockets in one thread, joined by real loopback connections and
 * moved along by a shared event loop. A UiCopy prepares its own folder and settings, then builds
 * the game on them. Once such a copy is hosting, joinRaw() connects a RawEnd to it and answers the
 * greeting through frameOf(). Nothing arrives at these sockets unless events are processed, so a
 * benchmark waits with waitFor() rather than by blocking.
 */
#pragma once
// Whole copies of the game (windows included, headless) and hand-driven peers over loopback,
// for the benchmarks that put a copy under pressure.

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "benchmemory.h"
#include "cp1252.h"
#include "framereader.h"
#include "gamecopy.h"
#include "hostsession.h"
#include "mainwindow.h"
#include "messagewriter.h"
#include "netlink.h"
#include "setupdialog.h"
#include "wire/wire.h"

namespace benchcopy {

inline QApplication& app() {
    // QApplication keeps references to argc and argv, so they are static and outlive the call; the
    // platform must be set before it is constructed.
    static int argc = 1;
    static char name[] = "glyphquest_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

template <class F>
inline bool waitFor(F condition, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that comes true during the last round of
    // events still counts, and ms = 0 tests it exactly once.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

using benchmemory::heapMegabytes;
using benchmemory::rssMegabytes;

// The keyword and fields in `pieces`, joined by the field separator (no marker).
inline QString msg(const QStringList& pieces) { return pieces.join(wire::fieldSeparator()); }
inline QByteArray frameOf(const QStringList& pieces) {
    return messagewriter::encodeFrame(msg(pieces));
}

// A loopback port nobody listens on: definition lookups fail at once.
inline QByteArray closedPort() {
    static const QByteArray port = [] {
        QTcpServer probe;
        // Port 0 lets the system pick a free port; the probe closes it on leaving the lambda.
        probe.listen(QHostAddress::LocalHost, 0);
        return QByteArray::number(probe.serverPort());
    }();
    return port;
}

// One copy of the game with both its windows and its own folder; its boxes are counted.
struct UiCopy {
    // Declared before the game, so the folder is removed only after the game has been destroyed.
    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
    int boxes = 0;
    bool ended = false;

    UiCopy(const QString& name, qint16 role, qint16 counter, std::chrono::microseconds pause) {
        app();
        QFile ini(dir.filePath(QStringLiteral("Settings.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Definitions]\r\nDefinitionHost=127.0.0.1:" + closedPort() + "\r\n");
        // Closing puts the settings on disk before GameCopy is given the folder.
        ini.close();
        game = std::make_unique<GameCopy>(dir.path());
        game->main().setMessageBoxHandler([this](const QString&) { ++boxes; });
        QObject::connect(&game->main(), &MainWindow::programEnded, [this] { ended = true; });
        GameContext& ctx = game->context();
        ctx.networkRole = static_cast<NetworkRole>(role);
        ctx.myPlayerName = name;
        ctx.myCounterColour = counter;
        game->setup().lobby().setName(0, name);
        game->setup().lobby().setLobbyCounter(0, counter);
        net().setPortOverride(0);
        net().tuning().sendPause = pause;
    }
    NetLink& net() { return game->main().net(); }
    GameModel& model() { return game->main().model(); }
};

// A hand-driven copy at the other end of a loopback connection.
struct RawEnd {
    std::unique_ptr<QTcpSocket> socket;
    FrameReader reader;
    QStringList frames;
    // Takes ownership of the socket. The handler captures this, so a RawEnd must stay at its
    // address.
    explicit RawEnd(QTcpSocket* s) : socket(s) {
        QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] {
            for (const QByteArray& f : reader.feed(socket->readAll()))
                frames.append(cp1252::decode(f));
        });
    }
    void write(const QByteArray& bytes) {
        socket->write(bytes);
        socket->flush();
    }
    bool got(const QString& text) {
        // A message may still be held in the reader instead of handed out as a frame; the pending
        // bytes count only when they are exactly that message.
        return frames.contains(wire::frameText(text)) ||
               cp1252::decode(reader.pending()) == wire::frameText(text);
    }
};

inline std::unique_ptr<RawEnd> joinRaw(UiCopy& host, const QString& name,
                                       const QString& colour, int socket) {
    auto* s = new QTcpSocket;
    s->connectToHost(QHostAddress::LocalHost, host.net().listeningPort());
    // connectToHost() returns before any data is read, so the handler is in place in time for the
    // greeting.
    auto end = std::make_unique<RawEnd>(s);
    waitFor([&] { return end->got(QStringLiteral("Who?")); });
    end->write(frameOf({"IAm", name, colour}));
    waitFor([&] { return host.net().hostSession()->isRegistered(socket); });
    return end;
}

}  // namespace benchcopy
