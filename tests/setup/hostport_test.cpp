// Every form of a host and port the game reads: the join box, glyphbot's --host, the
// definitions host and the check for a definitions host on this computer.
#include "setup/hostport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using hostport::Fault;
using hostport::HostKind;

namespace {

struct FormCase {
    const char* text;
    Fault fault;
    const char* host;  // the host part read (also for a faulty port)
    int port;          // -1: none written
    HostKind kind;
    const char* authority;  // with port 80 where none is written; "" when refused
    bool loopback;
};

class HostPortForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(HostPortForms, ReadsOrNamesTheFault) {
    const FormCase& c = GetParam();
    const hostport::Parsed parsed = hostport::parse(QString::fromUtf8(c.text));
    EXPECT_EQ(parsed.fault, c.fault);
    EXPECT_EQ(parsed.host, QString::fromUtf8(c.host));
    if (c.fault != Fault::None) {
        EXPECT_FALSE(parsed.address.has_value());
        return;
    }
    ASSERT_TRUE(parsed.address.has_value());
    const hostport::HostPort& a = *parsed.address;
    EXPECT_EQ(a.host, QString::fromUtf8(c.host));
    EXPECT_EQ(a.port, c.port < 0 ? std::nullopt : std::optional<quint16>(c.port));
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.authority(80), QString::fromUtf8(c.authority));
    EXPECT_EQ(a.isLoopback(), c.loopback);
}

constexpr HostKind N = HostKind::Name, V4 = HostKind::IPv4, V6 = HostKind::IPv6,
                   O = HostKind::Other;

INSTANTIATE_TEST_SUITE_P(
    Forms, HostPortForms,
    ::testing::Values(
        // A name, an IPv4 address and a bracketed IPv6 address, each with and without a port.
        FormCase{"hal-pc", Fault::None, "hal-pc", -1, N, "hal-pc:80", false},
        FormCase{"hal-pc:101", Fault::None, "hal-pc", 101, N, "hal-pc:101", false},
        FormCase{"localhost:8466", Fault::None, "localhost", 8466, N, "localhost:8466", true},
        FormCase{"127.1.3.232:8466", Fault::None, "127.1.3.232", 8466, V4, "127.1.3.232:8466",
                 true},
        FormCase{"192.168.1.5", Fault::None, "192.168.1.5", -1, V4, "192.168.1.5:80", false},
        FormCase{"127.0.0.1:8466", Fault::None, "127.0.0.1", 8466, V4, "127.0.0.1:8466", true},
        FormCase{"[::1]", Fault::None, "::1", -1, V6, "[::1]:80", true},
        FormCase{"[::1]:8466", Fault::None, "::1", 8466, V6, "[::1]:8466", true},
        FormCase{"[fe80::1:2]:65535", Fault::None, "fe80::1:2", 65535, V6, "[fe80::1:2]:65535",
                 false},
        // A bare IPv6 address is all host.
        FormCase{"::1", Fault::None, "::1", -1, V6, "[::1]:80", true},
        FormCase{"fe80::1:2", Fault::None, "fe80::1:2", -1, V6, "[fe80::1:2]:80", false},
        // Hosts that are neither a name nor an address are read, but told apart.
        FormCase{"my host:5", Fault::None, "my host", 5, O, "my host:5", false},
        FormCase{"user@hal:5", Fault::None, "user@hal", 5, O, "user@hal:5", false},
        FormCase{"[hal]:5", Fault::None, "hal", 5, O, "[hal]:5", false},
        FormCase{"1.2.3:5", Fault::None, "1.2.3", 5, N, "1.2.3:5", false},
        // Empty and missing hosts.
        FormCase{"", Fault::NoHost, "", 0, O, "", false},
        FormCase{":8466", Fault::NoHost, "", 0, O, "", false},
        FormCase{"[]:8466", Fault::NoHost, "", 0, O, "", false},
        // Bad and out-of-range ports.
        FormCase{"hal:", Fault::NoPort, "hal", 0, O, "", false},
        FormCase{"[::1]:", Fault::NoPort, "::1", 0, O, "", false},
        FormCase{"hal:abc", Fault::PortNotNumber, "hal", 0, O, "", false},
        FormCase{"hal:-5", Fault::PortNotNumber, "hal", 0, O, "", false},
        FormCase{"hal: 5", Fault::PortNotNumber, "hal", 0, O, "", false},
        FormCase{"hal:0", Fault::PortOutOfRange, "hal", 0, O, "", false},
        FormCase{"hal:65536", Fault::PortOutOfRange, "hal", 0, O, "", false},
        FormCase{"hal:99999999999999999999", Fault::PortOutOfRange, "hal", 0, O, "", false},
        // Trailing garbage.
        FormCase{"127.0.0.1:8466/x", Fault::PortNotNumber, "127.0.0.1", 0, O, "", false},
        FormCase{"[::1]x", Fault::AfterBracket, "", 0, O, "", false},
        FormCase{"[::1]8466", Fault::AfterBracket, "", 0, O, "", false},
        FormCase{"[::1:8466", Fault::UnclosedBracket, "", 0, O, "", false}),
    [](const ::testing::TestParamInfo<FormCase>& test) {
        // The case's number and its text, letters and digits only.
        std::string name = std::to_string(test.index) + "_";
        for (const char* c = test.param.text; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

TEST(HostPort, TheFaultyPortIsQuoted) {
    EXPECT_EQ(hostport::parse(QStringLiteral("hal:abc")).portText, QStringLiteral("abc"));
    EXPECT_EQ(hostport::parse(QStringLiteral("[::1]:99999")).portText, QStringLiteral("99999"));
}

}  // namespace
