#pragma once

#include <QString>

#include "hostconnections.h"
#include "receivedframe.h"
#include "wire/messages.h"

// The host's registration of joining players: the "IAm" refused (a name no copy could tell
// apart, too long, or a late or foreign return) or taken, the seat of a player coming back,
// and the announcements to and from the newcomer.
class HostRegistration : public HostConnections {
    Q_OBJECT
protected:
    HostRegistration(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                     const NetTuning& tuning, QObject* parent);

    // The player on `seat` has come back: its connection learns the game so far.
    virtual void bringUpToDate(int seat) = 0;

    void registerPlayer(int index, const wire::IAm& m, const ReceivedFrame& r);
    // Why the "IAm" name `name` on socket `index` cannot be taken (the red line), or empty
    // text when it can.
    QString refusalOf(int index, const QString& name) const;
    // Why the player called `name`, who left a seat of the running game, cannot take it back
    // on socket `index` (it comes from another address than the one it left from), or empty
    // text when it can.
    QString returnRefusalOf(int index, const QString& name) const;
    // Refuses the "IAm" on socket `index`: the red line `line`, then the socket closes.
    void refuse(int index, const QString& line);
    // Refuses the "IAm" on socket `index` whose name is longer than a name may be: the red
    // line, a "Msg" that tells the player why, then the socket closes once that is out.
    void refuseLongName(int index, const QString& name);
};
