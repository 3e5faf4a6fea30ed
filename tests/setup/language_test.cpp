/*
 * Checks how desktopLanguages turns environment variables into an ordered list of languages. Each
 * row's map stands in for the environment and is passed as a lookup function, so the test neither
 * reads nor changes the variables of its own process.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "setup/language.h"

namespace {

struct LanguageCase {
    // This becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    QMap<QString, QString> environment;
    QStringList languages;
};

class DesktopLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DesktopLanguage, FollowsTheDesktopsVariables) {
    const LanguageCase& c = GetParam();
    // A variable missing from the map reads as an empty string.
    const auto read = [&c](const char* name) { return c.environment.value(QString::fromLatin1(name)); };
    EXPECT_EQ(desktopLanguages(read), c.languages);
}

// LC_ALL comes before LC_MESSAGES, and that before LANG. The first one set decides even when it is
// C, so LANG=de_DE behind LC_MESSAGES=C gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguage,
    ::testing::Values(
        LanguageCase{"nothing_set", {}, {}},
        LanguageCase{"c_locale", {{"LANG", "C"}}, {}},
        LanguageCase{"c_utf8", {{"LANG", "C.UTF-8"}}, {}},
        LanguageCase{"posix", {{"LC_ALL", "POSIX"}}, {}},
        LanguageCase{"lang", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        LanguageCase{"lang_with_modifier", {{"LANG", "fr_FR.UTF-8@euro"}}, {"fr_FR"}},
        LanguageCase{"messages_before_lang",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR"}},
        LanguageCase{"all_before_messages",
                     {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"de_AT"}},
        LanguageCase{"language_list", {{"LANGUAGE", "fr:de:en"}, {"LANG", "de_DE.UTF-8"}},
                     {"fr", "de", "en"}},
        LanguageCase{"language_over_a_c_lang", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
                     {"de"}},
        LanguageCase{"c_lc_all_over_language", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {}},
        LanguageCase{"empty_language_entries", {{"LANGUAGE", ":de::"}}, {"de"}},
        LanguageCase{"c_lang_stops_the_search", {{"LC_MESSAGES", "C"}, {"LANG", "de_DE"}}, {}}),
    [](const ::testing::TestParamInfo<LanguageCase>& test) { return std::string(test.param.name); });

}  // namespace
