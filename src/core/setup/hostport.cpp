/*
 * Splits a text into host and optional port, and joins them again for display. parse() separates
 * the two by the shape of the text, checks the port and only then has kindOf() classify the host,
 * so the first fault met is the one reported. An unusual host is no fault: it comes back as
 * HostKind::Other, and the caller has to look at the kind.
 */
#include "hostport.h"

#include <arpa/inet.h>

namespace hostport {

namespace {

bool isNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_' || c == u'.';
}

bool isAddress(int family, const QString& host) {
    // toLatin1() would replace characters outside Latin-1, and a NUL would end the C string early,
    // so inet_pton could judge another text than the one given.
    for (const QChar c : host) {
        if (c.unicode() > 0x7E || c.unicode() <= 0x20) return false;
    }
    unsigned char buffer[16];
    return ::inet_pton(family, host.toLatin1().constData(), buffer) == 1;
}

HostKind kindOf(const QString& host) {
    if (isAddress(AF_INET6, host)) return HostKind::IPv6;
    if (isAddress(AF_INET, host)) return HostKind::IPv4;
    for (const QChar c : host) {
        if (!isNameChar(c)) return HostKind::Other;
    }
    return HostKind::Name;
}

Parsed failed(Fault fault, const QString& host = QString(), const QString& portText = QString()) {
    Parsed result;
    result.fault = fault;
    result.host = host;
    result.portText = portText;
    return result;
}

}  // namespace

QString HostPort::authority(std::optional<quint16> fallbackPort) const {
    QString text = kind == HostKind::IPv6 || bracketed
                       ? QLatin1Char('[') + host + QLatin1Char(']')
                       : host;
    if (const std::optional<quint16> shown = port ? port : fallbackPort) {
        text += QLatin1Char(':') + QString::number(*shown);
    }
    return text;
}

bool HostPort::isLoopback() const {
    return (kind == HostKind::IPv4 && host.startsWith(QLatin1String("127."))) ||
           host == QLatin1String("localhost") || host == QLatin1String("::1");
}

Parsed parse(const QString& text) {
    HostPort address;
    QString portText;
    bool hasPort = false;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0) return failed(Fault::UnclosedBracket);
        address.host = text.mid(1, close - 1);
        address.bracketed = true;
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':'))) return failed(Fault::AfterBracket);
            hasPort = true;
            portText = rest.mid(1);
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        // Exactly one colon means a port follows; with more, as in ::1, the whole text is the
        // host.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        address.host = text.left(colon);
        portText = text.mid(colon + 1);
        hasPort = true;
    } else {
        address.host = text;  // a name, an IPv4 address or a bare IPv6 address
    }
    if (address.host.isEmpty()) return failed(Fault::NoHost);
    if (hasPort) {
        if (portText.isEmpty()) return failed(Fault::NoPort, address.host);
        int value = 0;
        for (const QChar c : portText) {
            if (c < u'0' || c > u'9') return failed(Fault::PortNotNumber, address.host, portText);
            // Growth stops once the value passes 65535, so a long run of digits cannot overflow:
            // 99999999 stays at 99999, still out of range, while the loop goes on looking for
            // non-digits.
            if (value <= 65535) value = value * 10 + (c.unicode() - u'0');
        }
        if (value < 1 || value > 65535)
            return failed(Fault::PortOutOfRange, address.host, portText);
        address.port = static_cast<quint16>(value);
    }
    address.kind = kindOf(address.host);
    // Brackets hold an IPv6 address only.
    if (address.bracketed && address.kind != HostKind::IPv6) address.kind = HostKind::Other;
    Parsed result;
    result.host = address.host;
    result.address = address;
    return result;
}

}  // namespace hostport
