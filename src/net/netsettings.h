#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "setup/gamecontext.h"

// The network settings of Settings.ini (the port is written from the host frame's Port box),
// the host and port a player types, and the ports a host listens on and a joining player tries.
namespace netsettings {

// The TCP port every copy uses unless Settings.ini says otherwise.
constexpr quint16 DefaultPort = 101;
// The port a host falls back to when it is not allowed to listen on DefaultPort.
constexpr quint16 FallbackPort = 10101;
// Where the port setting lives: key Port in section [Network].
inline const char* const Section = "Network";
inline const char* const PortKey = "Port";

// The port from Settings.ini in the program's folder: a whole number 1..65535, or
// DefaultPort when the setting is missing or unusable.
quint16 configuredPort(const GameContext& context);
// The usable port set in Settings.ini, or nullopt when none is set.
std::optional<quint16> portSetting(const GameContext& context);
// Keeps `port` as the Port setting; nullopt leaves it empty (the usual ports). False when
// the file could not be written.
bool savePortSetting(const GameContext& context, std::optional<quint16> port);

// A host to join, as typed: ADDRESS, ADDRESS:PORT, [IPv6] or [IPv6]:PORT; a bare IPv6 address
// (more than one colon) is all host.
struct JoinAddress {
    QString host;
    std::optional<quint16> port;
};
// Reads the join box text. On failure returns nullopt and puts a message for the player in
// `error` naming what was typed and what is wrong with it.
std::optional<JoinAddress> parseJoinAddress(const QString& text, QString* error);

// The port tried first when none is set, and the one tried when that is not allowed.
struct DefaultPorts {
    quint16 first = DefaultPort;
    quint16 fallback = FallbackPort;
};

// The ports a joining player tries, in order: the typed port; else the fixed port (the
// Settings.ini setting or a test's choice); else the first default port and then the fallback.
QList<quint16> joinPorts(std::optional<quint16> typedPort, std::optional<quint16> fixedPort,
                         DefaultPorts defaults = {});

// Why listening on a port failed.
enum class ListenFailure { None, NotAllowed, InUse, Other };
struct ListenResult {
    ListenFailure failure = ListenFailure::None;
    QString reason;
};
// One attempt to listen on a port (0: any free port).
using ListenStep = std::function<ListenResult(quint16 port)>;

// What came of hosting: the port listened on, or the message for the player.
struct HostingOutcome {
    bool listening = false;
    quint16 port = 0;
    QString error;
};
// Listens on `fixedPort` when one is set; otherwise on the first default port and, only when
// this user is not allowed to listen there, on the fallback port.
HostingOutcome listenForPlayers(const ListenStep& listen, std::optional<quint16> fixedPort,
                                DefaultPorts defaults = {});

// "port 101" or "ports 101 and 10101": the ports tried, for a message.
QString portList(const QList<quint16>& ports);
// The message for a join given up because the host at `host` did not say "Who?" on any of
// `ports` within `waitedMs` milliseconds.
QString noAnswerMessage(const QString& host, const QList<quint16>& ports, int waitedMs);

// The dialog's note for a host listening on `port` reached at `address`.
QString hostingNote(quint16 port, const QString& address, const QString& computerName);

// The first IPv4 address of this computer that is not a loopback one (127.0.0.1 if none).
QString localAddress();

}  // namespace netsettings
