#pragma once

#include <QString>
#include <optional>

// A computer's name or address with an optional port, as a player types it or a setting holds
// it: NAME, NAME:PORT, a.b.c.d, a.b.c.d:PORT, [IPv6], [IPv6]:PORT, or a bare IPv6 address
// (more than one colon, all of it the host).
namespace hostport {

// What the host part is.
enum class HostKind {
    Name,  // letters, digits, '-', '_' and '.', not an IPv4 address
    IPv4,  // a dotted IPv4 address
    IPv6,  // an IPv6 address, bracketed or bare
    Other  // anything else (a space, '@', a bracketed text that is no IPv6 address, ...)
};

// A host and the port that was written, if any.
struct HostPort {
    QString host;  // without brackets
    std::optional<quint16> port;
    HostKind kind = HostKind::Other;
    bool bracketed = false;

    // The host as it stands in an address: an IPv6 address in brackets, with ":PORT" when
    // `port` (or, failing that, `fallbackPort`) is set.
    QString authority(std::optional<quint16> fallbackPort = std::nullopt) const;
    // Whether the host is this computer's loopback: any 127.x.x.x, localhost or ::1.
    bool isLoopback() const;
};

// Why a text is not a host and port.
enum class Fault {
    None,
    NoHost,           // nothing before the port (or an empty text)
    UnclosedBracket,  // "[" without its "]"
    AfterBracket,     // something other than ":PORT" after the "]"
    NoPort,           // a colon with nothing after it
    PortNotNumber,    // the port holds something other than digits
    PortOutOfRange    // the port is not 1..65535
};

// The result of reading a text: the host and port, or the fault (and the port text it
// concerns, for the two port faults).
struct Parsed {
    std::optional<HostPort> address;
    Fault fault = Fault::None;
    QString host;  // the host part as read, also when the port is at fault
    QString portText;
};

// Reads `text` exactly as given (callers trim what a player typed).
Parsed parse(const QString& text);

}  // namespace hostport
