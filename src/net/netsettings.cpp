/*
 * Turns the port setting and the text a player types into the ports to listen on or try, and words
 * the messages for when that fails. A port that was set or typed is used alone; without one, both
 * the host's attempts and the joining player's list go from the first default port to the
 * fallback, so the two sides need the same DefaultPorts to meet. Failures come back as values
 * carrying a translated text for the player. The functions keep no state of their own between
 * calls.
 */
#include "netsettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>

#include "netlog.h"
#include "setup/hostport.h"
#include "setup/inifile.h"
#include "wire/wire.h"

namespace netsettings {

namespace {

// The range suggested starts at 1024, narrower than the 1 to 65535 that portSetting accepts, since
// lower ports can end in the NotAllowed failure.
QString portBoxHint() {
    //: "Click to host a game" is the setup dialog's button; the Port box stands beside it.
    return QCoreApplication::translate(
        "NetSettings",
        "Type another port number from 1024 to 65535 in the Port box beside \"Click to host a "
        "game\" and click it again; the players who join add it to your address, as in "
        "192.168.1.5:10101.");
}

}  // namespace

// Text that does not parse as a number from 1 to 65535 counts as no setting, without an error. The
// upper bound is what lets the cast to 16 bits keep the value.
std::optional<quint16> portSetting(const GameContext& context) {
    const QString value = inifile::readSetting(
        context.settingsPath(), QLatin1String(Section), QLatin1String(PortKey), QString());
    const std::optional<qint64> port = wire::parseNumber(value.trimmed(), 1, 65535);
    if (!port) return std::nullopt;
    return static_cast<quint16>(*port);
}

// Saving 101 differs from saving nullopt: portSetting gives 101 back as a set port, and passed on
// as fixedPort it rules out the fallback.
bool savePortSetting(const GameContext& context, std::optional<quint16> port) {
    return inifile::writeSetting(context.settingsPath(), QLatin1String(Section),
                                        QLatin1String(PortKey),
                                        port ? QString::number(*port) : QString());
}

// A stored 101 and a missing setting look the same here; use portSetting where the difference
// matters.
quint16 configuredPort(const GameContext& context) {
    return portSetting(context).value_or(DefaultPort);
}

// The faults are checked in two rounds with the test for spaces between them, which decides the
// message when a text has several things wrong.
std::optional<JoinAddress> parseJoinAddress(const QString& typed, QString* error) {
    const QString text = typed.trimmed();
    // `error` may be null, and it is left untouched when parsing succeeds.
    const auto fail = [error](const QString& message) -> std::optional<JoinAddress> {
        if (error) *error = message;
        return std::nullopt;
    };
    const hostport::Parsed parsed = hostport::parse(text);
    switch (parsed.fault) {
        case hostport::Fault::UnclosedBracket:
            return fail(QCoreApplication::translate(
                            "NetSettings",
                            "The address \"%1\" cannot be joined: the \"]\" that ends "
                            "the IPv6 address is missing (for example [::1]:10101).")
                            .arg(text));
        case hostport::Fault::AfterBracket:
            return fail(
                QCoreApplication::translate("NetSettings",
                                            "The address \"%1\" cannot be joined: only a colon and "
                                            "a port may follow the \"]\".")
                    .arg(text));
        case hostport::Fault::NoHost:
            return fail(QCoreApplication::translate(
                            "NetSettings",
                            "The address \"%1\" cannot be joined: type the name or IP "
                            "address of the host computer first.")
                            .arg(text));
        // The port faults wait for the second switch, after the host has been checked.
        default:
            break;
    }
    // The text is already trimmed, so a space found here lies inside the host. It is reported
    // ahead of a port fault, which needs parsed.host to be filled even when the port is bad.
    if (parsed.host.contains(QLatin1Char(' '))) {
        return fail(
            QCoreApplication::translate("NetSettings",
                                        "The address \"%1\" cannot be joined: a computer name or "
                                        "address holds no spaces.")
                .arg(text));
    }
    switch (parsed.fault) {
        case hostport::Fault::NoPort:
            return fail(QCoreApplication::translate(
                            "NetSettings",
                            "The address \"%1\" cannot be joined: no port follows the "
                            "colon. Type a port number from 1 to 65535 after it, or "
                            "leave the colon out.")
                            .arg(text));
        // Both texts go into one arg() call, so a "%2" typed by the player is not taken for a
        // placeholder.
        case hostport::Fault::PortNotNumber:
            return fail(QCoreApplication::translate(
                            "NetSettings",
                            "The address \"%1\" cannot be joined: the port \"%2\" is not a number. "
                            "Type the host's name or address, optionally followed by a colon and "
                            "a port number from 1 to 65535 (for example 192.168.1.5:10101).")
                            .arg(text, parsed.portText));
        case hostport::Fault::PortOutOfRange:
            return fail(QCoreApplication::translate(
                            "NetSettings",
                            "The address \"%1\" cannot be joined: the port \"%2\" is not from 1 to "
                            "65535. Type the host's name or address, optionally followed by a "
                            "colon and a port number from 1 to 65535 (for example "
                            "192.168.1.5:10101).")
                            .arg(text, parsed.portText));
        default:
            break;
    }
    // Dereferencing parsed.address relies on hostport::parse filling it when there is no fault. A
    // new Fault value needs a case above, or it falls through to here.
    return JoinAddress{parsed.address->host, parsed.address->port};
}

// With nothing typed or fixed the list is 101, 10101 by default: the order in which
// listenForPlayers tries them, so a host that had to fall back is met on the second try.
QList<quint16> joinPorts(std::optional<quint16> typedPort, std::optional<quint16> fixedPort,
                         DefaultPorts defaults) {
    if (typedPort) return {*typedPort};
    if (fixedPort) return {*fixedPort};
    return {defaults.first, defaults.fallback};
}

// Calls `listen` once, or twice when the first default port is refused for lack of rights.
HostingOutcome listenForPlayers(const ListenStep& listen, std::optional<quint16> fixedPort,
                                DefaultPorts defaults) {
    const quint16 first = fixedPort.value_or(defaults.first);
    ListenResult result = listen(first);
    quint16 port = first;
    // A port in use does not lead to the fallback: with 101 taken by another program, hosting
    // fails and the message names 101. A fixed port is not replaced whatever the failure.
    if (result.failure == ListenFailure::NotAllowed && !fixedPort) {
        port = defaults.fallback;
        result = listen(port);
    }
    HostingOutcome outcome;
    // This is the port asked for, set on failure too. A request for 0 stays 0, as ListenResult has
    // no field for the number the system picked.
    outcome.port = port;
    if (result.failure == ListenFailure::None) {
        outcome.listening = true;
        return outcome;
    }
    // After a fallback, `port` and `result` both belong to the second attempt, so the message
    // speaks of 10101 and not of 101.
    const QString shown = port == 0 ? QCoreApplication::translate("NetSettings", "any free port")
                                    : QString::number(port);
    QString why;
    switch (result.failure) {
        case ListenFailure::InUse:
            why = QCoreApplication::translate(
                      "NetSettings",
                      "TCP port %1 on this computer is already in use by another "
                      "program, perhaps another copy of the game; close it or choose "
                      "another port.")
                      .arg(shown);
            break;
        case ListenFailure::NotAllowed:
            why = QCoreApplication::translate(
                      "NetSettings",
                      "this user is not allowed to listen on TCP port %1 (ports below "
                      "1024 need administrator rights).")
                      .arg(shown);
            break;
        default:
            why = QCoreApplication::translate("NetSettings", "listening on TCP port %1 failed.")
                      .arg(shown);
            break;
    }
    // The system's own words stay out of the box: they go to the debug log.
    if (!result.reason.isEmpty())
        qCDebug(lcNet) << "hosting: listening on" << shown << "failed:" << result.reason;
    outcome.error =
        QCoreApplication::translate("NetSettings", "The game cannot be hosted: %1").arg(why) +
        QLatin1Char('\n') + portBoxHint();
    return outcome;
}

// Ports 1, 2 and 3 give "ports 1, 2 and 3". An empty list takes the single-port branch, which
// keeps takeLast() away from it, and yields "port" with no number.
QString portList(const QList<quint16>& ports) {
    QStringList parts;
    for (quint16 p : ports) parts << QString::number(p);
    //: Completes "on %2" in a message about joining.
    if (parts.size() <= 1)
        return QCoreApplication::translate("NetSettings", "port %1").arg(parts.join(QString()));
    // Taking the last port out leaves the others to be joined with commas.
    const QString last = parts.takeLast();
    //: Completes "on %2" in a message about joining; %1 is a list of ports, %2 the last one.
    return QCoreApplication::translate("NetSettings", "ports %1 and %2")
        .arg(parts.join(QStringLiteral(", ")), last);
}

// Dividing by 1000.0 keeps fractions: 2500 ms reads as 2.5 and 10000 ms as 10.
QString noAnswerMessage(const QString& host, const QList<quint16>& ports, int waitedMs) {
    return QCoreApplication::translate(
               "NetSettings",
               "The computer \"%1\" did not answer on %2 within %3 seconds, so joining was "
               "given up. Check the name or IP address and the port the host's dialog shows, "
               "and that the host has clicked \"Click to host a game\"; then try again.")
        .arg(host, portList(ports), QString::number(waitedMs / 1000.0));
}

QString hostingNote(quint16 port, const QString& address, const QString& computerName) {
    return QCoreApplication::translate("NetSettings", "Hosting on port %1: give the others %2:%1")
               .arg(QString::number(port), address) +
           QStringLiteral("\r\n") +
           QCoreApplication::translate("NetSettings", "Computer Name is %1").arg(computerName);
}

// With several network adapters the answer depends on the order in which Qt lists their addresses.
// The loopback address returned at the end reaches this computer only.
QString localAddress() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    }
    return QStringLiteral("127.0.0.1");
}

}  // namespace netsettings
