// The network game's texts (joining, hosting, the host-left box) in German and French from the
// built translations, and exactly today's English when no language is asked for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>

#include "hostleft.h"
#include "netsettings.h"
#include "setup/language.h"

namespace {

struct TextCase {
    const char* name;
    std::function<QString()> text;
    const char* english;
    const char* german;
    const char* french;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

QString joinError(const QString& typed) {
    QString error;
    NetSettings::ParseJoinAddress(typed, &error);
    return error;
}

QString hostLeftFirstLines() {
    const QList<StandingsRow> rows{
        {1, SeatScore{0, QStringLiteral("Ann"), 12, 1}, QStringLiteral("12")}};
    return HostLeftText(QStringLiteral("Bob"), rows, 2).section(QLatin1Char('\n'), 3);
}

class NetTexts : public ::testing::TestWithParam<TextCase> {
protected:
    QString install(const QStringList& languages) {
        return InstallTranslations(*QCoreApplication::instance(),
                                   QStringLiteral(GQ_TRANSLATIONS_FOLDER), languages);
    }

    void TearDown() override {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }
};

TEST_P(NetTexts, IsTodaysEnglishUnderNoLanguage) {
    const auto none = [](const char*) { return QString(); };
    EXPECT_EQ(install(DesktopLanguages(none)), QString());
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));
}

TEST_P(NetTexts, IsGermanUnderGerman) {
    ASSERT_EQ(install({QStringLiteral("de_DE")}), QStringLiteral("de"));
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().german));
}

TEST_P(NetTexts, IsFrenchUnderFrench) {
    ASSERT_EQ(install({QStringLiteral("fr_FR")}), QStringLiteral("fr"));
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().french));
}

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
                     return NetSettings::HostingNote(10101, QStringLiteral("10.0.0.2"),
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
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
