#pragma once

#include <QHostAddress>
#include <QString>

#include "wire/shortened.h"

// How the host's red lines quote what a player sent.
namespace hostlines {

// `text` in double quotes, cut after 40 characters.
inline QString quoted(const QString& text) {
    return QLatin1Char('"') + wire::shortened(text, 40) + QLatin1Char('"');
}

// `address` as a red line names it: an IPv4 address in its IPv4 form, also when it came
// mapped into IPv6.
inline QString address(const QHostAddress& address) {
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

// Whether two connections came from the same address (an IPv4 address and its IPv6-mapped
// form are the same).
inline bool sameAddress(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::TolerantConversion);
}

}  // namespace hostlines
