#pragma once

#include <QString>

#include "setup/gamecontext.h"

// The network settings read from Settings.ini (never written).
namespace NetSettings {

// The TCP port every copy uses unless Settings.ini says otherwise.
constexpr quint16 DefaultPort = 101;
// Where the port setting lives: key Port in section [Network].
inline const char* const Section = "Network";
inline const char* const PortKey = "Port";

// The port from Settings.ini in the program's folder: a whole number 1..65535, or
// DefaultPort when the setting is missing or unusable.
quint16 ConfiguredPort(const GameContext& context);

}  // namespace NetSettings
