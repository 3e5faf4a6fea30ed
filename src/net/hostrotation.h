#pragma once

#include "hostregistration.h"
#include "stallwatch.h"
#include "turnrotation.h"

// The host's turn rotation: the host, then each seated player in socket order; the hand-over
// with "YourTurn", every finished turn told to the others as "CantMakeWord", and a player who
// goes quiet in its turn noted in the history.
class HostRotation : public HostRegistration {
    Q_OBJECT
public:
    // The host's turn is over and everything it changed has been shown: the turn goes to the
    // first connected player (socket 1 while nobody has left); with nobody connected the
    // host's next turn begins at once.
    void endOwnTurn();

protected:
    HostRotation(GameContext& context, Lobby& lobby, NetGameHooks* hooks, const NetTuning& tuning,
                 QObject* parent);

    // The turn moves on to the next seated player, or back to the host.
    void advanceTurn();
    // The player on `seat` (0: the host, whose own row counts its turns) has finished a turn:
    // its row counts it, the game record keeps it, and every other player hears it as
    // "CantMakeWord" with that player's name.
    void turnOver(int seat);
    // "YourTurn" to `slot`, unless it is still being brought up to date.
    void handTurnTo(qint16 slot);
    // The host's own turn begins.
    void beginHostTurn();
    // The player on `seat` has sent nothing for the stall time in its turn: the history says
    // so.
    void noteStall(int seat);

    TurnRotation m_turn;
    StallWatch m_stall{m_tuning.stallAfter, [this](int seat) { noteStall(seat); }};
};
