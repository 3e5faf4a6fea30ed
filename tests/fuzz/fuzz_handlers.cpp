// Fuzz target: the receive handlers of the host and of a joining copy, driven without sockets.
// The first byte picks the role (bit 0: joining copy) and whether the game has started
// (bit 1); the second spreads the host's frames over sockets 1..3. The rest is the byte stream
// the peers send, cut into frames as a connection cuts it. Whatever arrives, nothing crashes or
// misbehaves under the sanitizers and every counter stands on the board or off it.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../net/fakehooks.h"
#include "clientsession.h"
#include "cp1252.h"
#include "framereader.h"
#include "fuzzinput.h"
#include "hostsession.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "fuzz_handlers";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

QList<QString> framesOf(std::string_view bytes) {
    FrameReader reader;
    QList<QString> frames;
    for (const QByteArray& f : reader.feed(QByteArrayView(bytes.data(), qsizetype(bytes.size()))))
        frames.append(cp1252::decode(f));
    const QByteArray tail = reader.takePending();
    if (!tail.isEmpty()) frames.append(cp1252::decode(tail));
    return frames;
}

void checkSquares(const FakeHooks& hooks) {
    for (int square : hooks.squares) check(square >= -1 && square <= 75);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app();
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const uint8_t spread = in.byte();
    const QList<QString> frames = framesOf(in.rest());

    GameContext context;
    context.myPlayerName = QStringLiteral("Hal");
    FakeHooks hooks;
    Lobby lobby;
    hooks.lobby = &lobby;
    if (mode & 1) {
        context.networkRole = NetworkRole::Joining;
        lobby.setName(0, context.myPlayerName);
        ClientSession client(context, lobby, &hooks);
        for (const QString& frame : frames) client.handleFrame(frame);
        checkSquares(hooks);
    } else {
        context.networkRole = NetworkRole::Host;
        lobby.setName(0, context.myPlayerName);
        HostSession host(context, lobby, &hooks);
        host.setGameRunning(mode & 2);
        int i = 0;
        for (const QString& frame : frames) {
            host.handleFrame(1 + ((spread >> (2 * (i++ % 4))) & 3) % 3, frame);
        }
        checkSquares(hooks);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
