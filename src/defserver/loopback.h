#pragma once

#include <string>
#include <string_view>

// The service listens on loopback only: 127.0.0.0/8 or ::1.
namespace loopback {

// Whether `address` is an IPv4 or IPv6 loopback address in plain form ("127.0.0.1", "::1");
// when it is not, `why` says what it is instead.
bool isLoopbackAddress(std::string_view address, std::string& why);

// `address` and `port` as one would type them: "127.0.0.1:8466", "[::1]:8466".
std::string hostAndPort(const std::string& address, int port);

}  // namespace loopback
