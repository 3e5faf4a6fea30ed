// The join box's ADDRESS[:PORT], and the ports a host and a joining player use.
#include <gtest/gtest.h>

#include <QMap>

#include "netsettings.h"

using namespace netsettings;

namespace {

// One row of the table. A null host marks a refusal, and then only inMessage is compared; the 0 in
// the port column of those rows is never looked at. For the other rows inMessage is unused.
struct AddressCase {
    const char* typed;
    const char* host;  // nullptr: refused
    int port;          // -1: none typed
    const char* inMessage;
};

class JoinAddressCases : public ::testing::TestWithParam<AddressCase> {};

// Runs once for each row, taking the refusal branch or the success branch by whether the row has a
// host.
TEST_P(JoinAddressCases, ReadsOrExplains) {
    const AddressCase& c = GetParam();
    QString error;
    const auto address = parseJoinAddress(QString::fromUtf8(c.typed), &error);
    if (!c.host) {
        ASSERT_FALSE(address.has_value()) << c.typed;
        // The message has to quote the text as typed, less the spaces around it, so that the
        // player sees what was refused.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.typed).trimmed())) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.inMessage))) << error.toStdString();
        // A refused address holds no value, so the checks below must not dereference it.
        return;
    }
    ASSERT_TRUE(address.has_value()) << error.toStdString();
    EXPECT_EQ(address->host, QString::fromUtf8(c.host));
    // A missing port has to stay an empty optional and not become a default here: joinPorts picks
    // differently when no port was typed.
    if (c.port < 0) {
        EXPECT_FALSE(address->port.has_value());
    } else {
        EXPECT_EQ(address->port, std::optional<quint16>(static_cast<quint16>(c.port)));
    }
}

// The rows with several colons fix how IPv6 is told from a port: "fe80::1:2" is a host as a whole,
// its ":2" being no port, while "[::1]:10101" needs the brackets to give host "::1" and port
// 10101.
INSTANTIATE_TEST_SUITE_P(
    Typed, JoinAddressCases,
    ::testing::Values(AddressCase{"hal-pc", "hal-pc", -1, ""},
                      AddressCase{" 192.168.1.5 ", "192.168.1.5", -1, ""},
                      AddressCase{"192.168.1.5:10101", "192.168.1.5", 10101, ""},
                      AddressCase{"hal-pc:101", "hal-pc", 101, ""},
                      AddressCase{"[::1]:10101", "::1", 10101, ""},
                      AddressCase{"[::1]", "::1", -1, ""}, AddressCase{"::1", "::1", -1, ""},
                      AddressCase{"fe80::1:2", "fe80::1:2", -1, ""},
                      AddressCase{"host:", nullptr, 0, "no port follows the colon"},
                      AddressCase{"host:0", nullptr, 0, "not from 1 to 65535"},
                      AddressCase{"host:99999", nullptr, 0, "not from 1 to 65535"},
                      AddressCase{"host:abc", nullptr, 0, "\"abc\" is not a number"},
                      AddressCase{"host:-5", nullptr, 0, "is not a number"},
                      AddressCase{":10101", nullptr, 0, "name or IP address"},
                      AddressCase{"", nullptr, 0, "name or IP address"},
                      AddressCase{"[::1:10101", nullptr, 0, "\"]\""},
                      AddressCase{"[::1]x", nullptr, 0, "\"]\""},
                      AddressCase{"my host", nullptr, 0, "no spaces"}));

// The first argument is the typed port, the second the setting. Either one gives a list of a
// single port, so 5000 typed over a setting of 4242 gives just 5000 and no default is tried after
// it.
TEST(JoinPorts, TypedPortThenSettingThenTheTwoDefaults) {
    EXPECT_EQ(joinPorts(std::nullopt, std::nullopt), (QList<quint16>{101, 10101}));
    EXPECT_EQ(joinPorts(std::nullopt, 4242), (QList<quint16>{4242}));
    EXPECT_EQ(joinPorts(5000, 4242), (QList<quint16>{5000}));
    // The third argument replaces the default pair 101 and 10101.
    EXPECT_EQ(joinPorts(std::nullopt, std::nullopt, {7, 8}), (QList<quint16>{7, 8}));
}

// A listen step that refuses some ports and records every port asked for.
struct FakeListen {
    // Kept in the order of asking, so a needless second try shows up as well as a missing one.
    QList<quint16> asked;
    QMap<quint16, ListenFailure> refusals;
    // The returned function holds a pointer to this object, which must therefore outlive it.
    ListenStep step() {
        return [this](quint16 port) {
            asked << port;
            ListenResult r;
            // A port with no entry in refusals is granted.
            r.failure = refusals.value(port, ListenFailure::None);
            if (r.failure != ListenFailure::None) r.reason = QStringLiteral("system says no");
            return r;
        };
    }
};

// Only NotAllowed on 101 leads on to 10101. A port in use ends the attempt at once, and so does
// any refusal of a port fixed by the setting, such as 99.
TEST(ListenForPlayers, FallsBackOnlyWhenNotAllowedOnTheDefaultPort) {
    const struct {
        const char* what;
        std::optional<quint16> fixed;
        QMap<quint16, ListenFailure> refusals;
        QList<quint16> asked;
        bool listening;
        // The last port asked for, also when hosting failed: 10101 when both defaults are refused.
        quint16 port;
        const char* inError;
    } cases[] = {
        {"root on 101", std::nullopt, {}, {101}, true, 101, ""},
        {"user on 101",
         std::nullopt,
         {{101, ListenFailure::NotAllowed}},
         {101, 10101},
         true,
         10101,
         ""},
        {"101 in use",
         std::nullopt,
         {{101, ListenFailure::InUse}},
         {101},
         false,
         101,
         "TCP port 101 on this computer is already in use"},
        {"both refused",
         std::nullopt,
         {{101, ListenFailure::NotAllowed}, {10101, ListenFailure::InUse}},
         {101, 10101},
         false,
         10101,
         "TCP port 10101 on this computer is already in use"},
        {"setting wins", 4242, {}, {4242}, true, 4242, ""},
        {"setting not allowed",
         99,
         {{99, ListenFailure::NotAllowed}},
         {99},
         false,
         99,
         "not allowed to listen on TCP port 99"},
    };
    for (const auto& c : cases) {
        // A new fake for each case, so the list of asked ports starts empty.
        FakeListen fake;
        fake.refusals = c.refusals;
        const HostingOutcome out = listenForPlayers(fake.step(), c.fixed);
        EXPECT_EQ(fake.asked, c.asked) << c.what;
        EXPECT_EQ(out.listening, c.listening) << c.what;
        EXPECT_EQ(out.port, c.port) << c.what;
        if (!c.listening) {
            EXPECT_TRUE(out.error.contains(QString::fromUtf8(c.inError)))
                << out.error.toStdString();
            // The system's own words stay out; the box says what to do in the game itself.
            EXPECT_FALSE(out.error.contains("system says no")) << c.what;
            EXPECT_TRUE(out.error.contains("Port box")) << c.what;
            EXPECT_FALSE(out.error.contains("Settings.ini")) << c.what;
        }
    }
}

TEST(HostingNote, NamesThePortAndTheAddressToGive) {
    const QString note = hostingNote(10101, "192.168.1.5", "hal-pc");
    EXPECT_TRUE(note.startsWith("Hosting on port 10101")) << note.toStdString();
    EXPECT_TRUE(note.contains("192.168.1.5:10101"));
    EXPECT_TRUE(note.contains("hal-pc"));
}

}  // namespace
