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
    if (m_context.NetworkRole != NetworkRole::Joining || !gameStarted || !client) return;
    const QString folder = m_context.racksFolder();
    if (client->hostGone()) {
        keptrack::Forget(folder, m_setup.joinedHost(), m_context.MyPlayerName);
        return;
    }
    // The window is closing: a rack that cannot be written is simply not there on return.
    keptrack::Save(folder, m_setup.joinedHost(), m_context.MyPlayerName, m_model.rack());
}

void RackReturn::takeBack() {
    const QString folder = m_context.racksFolder();
    if (!m_model.counter(0).visible) {
        // A new game: a rack kept for an earlier game on this host is no rack of this one.
        keptrack::Forget(folder, m_setup.joinedHost(), m_context.MyPlayerName);
        return;
    }
    const std::optional<Rack> kept =
        m_rackToTakeBack ? m_rackToTakeBack
                         : keptrack::Load(folder, m_setup.joinedHost(), m_context.MyPlayerName);
    if (!kept) return;
    for (int s = 0; s < Rack::SlotCount; ++s) m_model.words().setRackSlot(s, kept->slot(s));
}
