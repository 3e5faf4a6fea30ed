// The rack of a joining player who leaves a running game and comes back to it.
#include "clientsession.h"
#include "gamesession.h"
#include "netlink.h"
#include "words/keptrack.h"

void GameSession::keepRackOnLeaving() {
    const ClientSession* client = m_link->clientSession();
    if (m_context.NetworkRole != NetworkRole::Joining || !m_gameStarted || !client) return;
    const QString folder = m_context.racksFolder();
    if (client->hostGone()) {
        keptrack::Forget(folder, m_joinedHost, m_context.MyPlayerName);
        return;
    }
    // The window is closing: a rack that cannot be written is simply not there on return.
    keptrack::Save(folder, m_joinedHost, m_context.MyPlayerName, m_model.rack());
}

void GameSession::takeRackBack() {
    const QString folder = m_context.racksFolder();
    if (!m_model.counter(0).visible) {
        // A new game: a rack kept for an earlier game on this host is no rack of this one.
        keptrack::Forget(folder, m_joinedHost, m_context.MyPlayerName);
        return;
    }
    const std::optional<Rack> kept =
        m_rackToTakeBack ? m_rackToTakeBack
                         : keptrack::Load(folder, m_joinedHost, m_context.MyPlayerName);
    if (!kept) return;
    for (int s = 0; s < Rack::SlotCount; ++s) m_model.words().setRackSlot(s, kept->slot(s));
}
