// The texts of the rules and of the program's start, in German and French from the built
// translations, and exactly today's English when no language is asked for.
#include <gtest/gtest.h>

#include "commandline.h"
#include "game/playto.h"
#include "game/standings.h"
#include "setup/language.h"
#include "translatedtexts.h"
#include "wire/shortened.h"
#include "words/definitionpage.h"

namespace {

QString firstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0); }

// The help's line of option --help.
QString helpOptionLine(const QString& text) {
    // Finds the line by its option letters, which stay the same in every language. If there is
    // none, the empty result fails the comparison with the expected line.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  -h"))) return line;
    return {};
}

QString averageOf(int total, int turns) {
    // One seat is ranked alone, so front() is that seat and its average is total over turns: 10 in
    // 3 turns gives 3.33.
    return rankStandings({SeatScore{0, QStringLiteral("Ann"), total, turns, 0, {}, 0, 0}}).front().average;
}

// Adds nothing to its base but a suite name, which the macro, TEST_P and the instantiation below
// must share.
class CoreTexts : public TranslatedTexts {};

GQ_TRANSLATED_TEXT_TESTS(CoreTexts)

TEST_P(CoreTexts, IsTodaysEnglishUnderTheCLocale) {
    // Stands in for the environment: LC_ALL says C and every other variable says German. C must
    // win, so no language is installed and the English stays.
    const auto cLocale = [](const char* name) {
        return qstrcmp(name, "LC_ALL") == 0 ? QStringLiteral("C") : QStringLiteral("de_DE");
    };
    EXPECT_EQ(install(desktopLanguages(cLocale)), QString());
    EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));
}

// Each case holds a function and not a finished string, because the table is built before a test
// installs its language. The texts follow as English, German, French. In left_out, 45 letters cut
// at 40 leave 5 over, and mid(40) drops the kept part. GoogleTest allows only letters, digits and
// underscores in the case names.
INSTANTIATE_TEST_SUITE_P(
    Texts, CoreTexts,
    ::testing::Values(
        TextCase{"points", [] { return PlayTo{PlayTo::Goal::Points, 50}.caption(); },
                 "50 points", "50 Punkte", "50 points"},
        TextCase{"one_point", [] { return PlayTo{PlayTo::Goal::Points, 1}.caption(); },
                 "1 points", "1 Punkt", "1 point"},
        TextCase{"one_round", [] { return PlayTo{PlayTo::Goal::Rounds, 1}.caption(); },
                 "1 round", "1 Runde", "1 tour"},
        TextCase{"rounds", [] { return PlayTo{PlayTo::Goal::Rounds, 10}.caption(); },
                 "10 rounds", "10 Runden", "10 tours"},
        TextCase{"no_end", [] { return PlayTo{}.caption(); }, "No end", "Kein Ende", "Sans fin"},
        TextCase{"help_first_line", [] { return firstLine(commandline::helpText()); },
                 "Usage: glyphquest [--help] [--version]",
                 "Aufruf: glyphquest [--help] [--version]",
                 "Utilisation\u00a0: glyphquest [--help] [--version]"},
        TextCase{"help_option", [] { return helpOptionLine(commandline::helpText()); },
                 "  -h, --help     show this help and exit",
                 "  -h, --help     diese Hilfe zeigen und beenden",
                 "  -h, --help     afficher cette aide et quitter"},
        TextCase{"wrong_option", [] { return commandline::wrongOptionText("--fast"); },
                 "glyphquest: unknown option '--fast'", "glyphquest: unbekannte Option „--fast“",
                 "glyphquest: option inconnue «\u00a0--fast\u00a0»"},
        TextCase{"waiting_page",
                 [] { return definitionpage::waitingPage("CAT", "WordNet"); },
                 "<HTML><b>Checking meaning of \"CAT\" on WordNet</b></HTML>",
                 "<HTML><b>Bedeutung von „CAT“ wird bei WordNet nachgeschlagen</b></HTML>",
                 "<HTML><b>Recherche de la définition de «\u00a0CAT\u00a0» sur WordNet</b></HTML>"},
        TextCase{"left_out", [] { return wire::shortened(QString(45, u'a'), 40).mid(40); },
                 "... (5 bytes left out)", "... (5 Bytes ausgelassen)", "... (5 octets omis)"},
        TextCase{"average", [] { return averageOf(10, 3); }, "3.33", "3,33", "3,33"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

}  // namespace
