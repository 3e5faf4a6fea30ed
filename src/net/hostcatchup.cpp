// The catch-up of a player who comes back into a running game.
#include <chrono>

#include "catchup.h"
#include "hostsession.h"
#include "netlog.h"
#include "peerconnection.h"
#include "wire/messages.h"

bool HostSession::sendCatchUp(int back, const QPointer<PeerConnection>& peer,
                              const QString& text) {
    const auto going = [&] {
        return !m_leaving && peer && seat(back).connection == peer && peer->isConnected();
    };
    if (!going() || !sendTraced(peer, text)) return false;
    pauseAfterSend(std::chrono::microseconds{std::chrono::seconds{1}} / CatchUp::MessagesPerSecond);
    return going();
}

void HostSession::bringUpToDate(int back) {
    const QPointer<PeerConnection> peer = seat(back).connection;
    qCDebug(lcNet) << "host: bringing socket" << back << "up to date";
    CatchUp catchUp(m_return, back);
    int sent = 0;
    while (const std::optional<QString> text = catchUp.next()) {
        if (!sendCatchUp(back, peer, *text)) {
            qCDebug(lcNet) << "host: catch-up of socket" << back << "ended after" << sent
                           << "messages";
            return;
        }
        ++sent;
    }
    qCDebug(lcNet) << "host: socket" << back << "is up to date after" << sent << "messages";
    // Nothing is left to send: from here on the game reaches this seat as every other seat.
    seat(back).catchingUp = false;
    // Its turn, if the rotation stood at its seat while it was away or catching up.
    if (m_turn.holds(back)) SendToSocket(wire::Build(wire::YourTurn{}), back);
}
