#include "rackreturn.h"

#include "clientsession.h"
#include "gamemodel.h"
#include "netlink.h"
#include "sessionsetup.h"
#include "words/keptrack.h"

RackReturn::RackReturn(GameContext& context, GameModel& model, NetLink& link,
                       const SessionSetup& setup)
    : m_context(context), m_model(model), m_link(link), m_setup(setup) {}

void RackReturn::keepOnLeaving(bool gameStarted) {
    const ClientSession* client = m_link.clientSession();
    if (m_context.networkRole != NetworkRole::Joining || !gameStarted || !client) return;
    const QString folder = m_context.racksFolder();
    if (client->hostGone()) {
        keptrack::forget(folder, m_setup.joinedHost(), m_context.myPlayerName);
        return;
    }
    // The window is closing: a rack that cannot be written is simply not there on return.
    keptrack::save(folder, m_setup.joinedHost(), m_context.myPlayerName, m_model.rack());
}

void RackReturn::takeBack() {
    const QString folder = m_context.racksFolder();
    if (!m_model.counter(0).visible) {
        // A new game: a rack kept for an earlier game on this host is no rack of this one.
        keptrack::forget(folder, m_setup.joinedHost(), m_context.myPlayerName);
        return;
    }
    const std::optional<Rack> kept =
        m_rackToTakeBack ? m_rackToTakeBack
                         : keptrack::load(folder, m_setup.joinedHost(), m_context.myPlayerName);
    if (!kept) return;
    for (int s = 0; s < Rack::SlotCount; ++s) m_model.words().setRackSlot(s, kept->slot(s));
}
