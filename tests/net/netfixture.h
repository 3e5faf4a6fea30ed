#pragma once

#include <QString>

#include "fakehooks.h"
#include "netlink.h"
#include "setup/gamecontext.h"
#include "setup/lobby.h"

// Makes `link` the network side of one player under test: role, name and counter in the
// context and in lobby slot 0 (as the lobby entry shows them), the fake hooks wired, any free
// port, and the given send pause and settle time.
inline void preparePlayer(GameContext& ctx, Lobby& lobby, FakeHooks& hooks, NetLink& link,
                          qint16 role, const QString& name, qint16 counter, int pausePasses,
                          int settleMs) {
    ctx.NetworkRole = role;
    ctx.MyPlayerName = name;
    ctx.MyCounterColour = counter;
    lobby.setName(0, name);
    lobby.SetLobbyCounter(0, counter);
    hooks.lobby = &lobby;
    link.setHooks(&hooks);
    link.setLobby(&lobby);
    link.setPortOverride(0);
    link.setPausePasses(pausePasses);
    link.setSettleInterval(settleMs);
}
