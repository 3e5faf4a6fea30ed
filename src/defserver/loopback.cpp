/*
 * Tells whether a numeric address is a loopback one, and writes an address with its port for
 * messages.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace loopback {

bool isLoopbackAddress(std::string_view address, std::string& why) {
    const std::string text(address);
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        if ((ntohl(v4.s_addr) >> 24) == 127) return true;
    } else if (::inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    } else {
        why = "not an IP address";
        return false;
    }
    why = "not a loopback address";
    return false;
}

std::string hostAndPort(const std::string& address, int port) {
    const bool v6 = address.find(':') != std::string::npos;
    return (v6 ? '[' + address + ']' : address) + ':' + std::to_string(port);
}

}  // namespace loopback
