// The network game's texts (joining, hosting, the host-left box) in German and French from the
// built translations, and exactly today's English when no language is asked for.
#include <gtest/gtest.h>

#include "hostleft.h"
#include "netsettings.h"
#include "setup/language.h"
#include "translatedtexts.h"

namespace {

// Only the error text matters here, so the parsed result is dropped. An address that sets no error
// gives an empty string.
QString joinError(const QString& typed) {
    QString error;
    netsettings::parseJoinAddress(typed, &error);
    return error;
}

// One player with 12 points in 1 turn, after 2 rounds, which brings out the singular "turn" beside
// the plural "points" and "rounds".
QString hostLeftFirstLines() {
    const QList<StandingsRow> rows{
        {1, SeatScore{0, QStringLiteral("Ann"), 12, 1, 0, {}, 0, 0}, QStringLiteral("12")}};
    // Section 3 counts from zero: the first three lines are dropped and everything from the fourth
    // to the end is kept, here the heading of the standings and Ann's row.
    return hostLeftText(QStringLiteral("Bob"), rows, 2).section(QLatin1Char('\n'), 3);
}

class NetTexts : public TranslatedTexts {};

// Each test runs once for every entry of the table below, so three entries give nine tests. An
// entry holds a function rather than a finished text because the table is built before a test
// installs its language; the text must be made after that.
GQ_TRANSLATED_TEXT_TESTS(NetTexts)

INSTANTIATE_TEST_SUITE_P(
    Texts, NetTexts,
    ::testing::Values(
        TextCase{"no_host", [] { return joinError(QStringLiteral(":10101")); },
                 "The address \":10101\" cannot be joined: type the name or IP address of the "
                 "host computer first.",
                 "Der Adresse „:10101“ kann nicht beigetreten werden: Geben Sie zuerst den Namen "
                 "oder die IP-Adresse des Gastgeber-Computers ein.",
                 "Impossible de rejoindre l'adresse «\u00a0:10101\u00a0»\u00a0: saisissez "
                 "d'abord le nom ou l'adresse IP de l'ordinateur hôte."},
        TextCase{"hosting_note",
                 [] {
                     return netsettings::hostingNote(10101, QStringLiteral("10.0.0.2"),
                                                     QStringLiteral("box"));
                 },
                 "Hosting on port 10101: give the others 10.0.0.2:10101\r\nComputer Name is box",
                 "Gastgeber auf Port 10101: Geben Sie den anderen 10.0.0.2:10101\r\n"
                 "Computername ist box",
                 "Hébergement sur le port 10101\u00a0: donnez aux autres 10.0.0.2:10101\r\n"
                 "Le nom de l'ordinateur est box"},
        TextCase{"host_left", hostLeftFirstLines,
                 "The standings so far, after 2 rounds:\n1. Ann: 12 points in 1 turn, average 12",
                 "Die Tabelle bisher, nach 2 Runden:\n1. Ann: 12 Punkte in 1 Zug, Durchschnitt 12",
                 "Le classement jusqu'ici, après 2 tours\u00a0:\n1. Ann\u00a0: 12 points en 1 "
                 "tour, moyenne 12"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

}  // namespace
