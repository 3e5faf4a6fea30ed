// The catch-up of a player who comes back into a running game.
#include <algorithm>
#include <chrono>
#include <memory>

#include "catchup.h"
#include "hostsession.h"
#include "netlog.h"
#include "peerconnection.h"
#include "wire/messages.h"

void HostSession::bringUpToDate(int back) {
    const QPointer<PeerConnection> peer = seat(back).connection;
    if (!peer) return;
    qCDebug(lcNet) << "host: bringing socket" << back << "up to date";
    const auto catchUp = std::make_shared<CatchUp>(m_return, back);
    const auto sent = std::make_shared<int>(0);
    const Pause pause =
        std::max(m_tuning.sendPause, Pause{std::chrono::seconds{1}} / CatchUp::MessagesPerSecond);
    peer->sendAlongside(
        [this, back, peer, catchUp, sent]() -> std::optional<QString> {
            if (m_leaving || m_sendsClosed || seat(back).connection != peer) return std::nullopt;
            std::optional<QString> text = catchUp->next();
            if (text) {
                // A player announced here is not announced again when it comes back.
                if (const int away = catchUp->takeAnnounced()) seat(back).announced[away] = true;
                if (const int gone = catchUp->takeDeparted()) seat(back).announced[gone] = false;
                traceSent(*text);
                ++*sent;
            }
            return text;
        },
        pause,
        [this, back, peer, sent] {
            qCDebug(lcNet) << "host: catch-up of socket" << back << "over after" << *sent
                           << "messages";
            caughtUp(back, peer);
        });
}

void HostSession::caughtUp(int back, const QPointer<PeerConnection>& peer) {
    if (m_leaving || !peer || seat(back).connection != peer) return;
    // Nothing is left to send: from here on the game reaches this seat as every other seat.
    seat(back).catchingUp = false;
    // Its turn, if the rotation stood at its seat while it was away or catching up.
    if (m_turn.holds(back)) sendToSocket(wire::build(wire::YourTurn{}), back);
}
