#pragma once

#include <optional>

#include "words/rack.h"

class GameModel;
class NetLink;
class SessionSetup;
struct GameContext;

// The rack of a joining player who leaves a running game and comes back to it: kept in the
// racks folder under the host as the player typed it and the player's name. Owned by the game
// session.
class RackReturn {
public:
    RackReturn(GameContext& context, GameModel& model, NetLink& link, const SessionSetup& setup);

    // A joining player coming back to a saved game taken up again gets `rack` back instead
    // of a rack it kept itself.
    void setRackToTakeBack(const Rack& rack) { m_rackToTakeBack = rack; }
    // Leaving a running game (`gameStarted`): the rack is kept for coming back; once the host
    // has gone the game is over and nothing is kept.
    void keepOnLeaving(bool gameStarted);
    // The game starts on a joining copy: a player coming back (the host has placed its
    // counter) takes back the rack it kept; a new game forgets any rack kept for that host.
    void takeBack();

private:
    GameContext& m_context;
    GameModel& m_model;
    NetLink& m_link;
    const SessionSetup& m_setup;
    std::optional<Rack> m_rackToTakeBack;
};
