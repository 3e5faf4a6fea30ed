// What a player's name may be: the characters the wire carries, at most 32 of them, and two
// names that arrive as one are one.
#include <gtest/gtest.h>

#include "setup/playername.h"

namespace {

TEST(PlayerName, FitKeepsWhatTheWireCarriesAndSaysWhatItLeftOut) {
    struct Case {
        QString text, name, refused;
        bool cut;
    };
    // The blanks on both sides of a refused character stay, which leaves two at the end of the
    // second name. A character refused twice is listed once, as the row with two omegas shows. The
    // cut flag is about length only: 33 characters become 32 with nothing refused.
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann"), QString(), false},
        {QStringLiteral("Zo\u00EB \u03A9 \U0001F3B2"), QStringLiteral("Zo\u00EB  "),
         QStringLiteral("\u03A9\U0001F3B2"), false},
        {QStringLiteral("\u03A9a\u03A9"), QStringLiteral("a"), QStringLiteral("\u03A9"), false},
        {QStringLiteral("\u20AC\u0178\u00FF"), QStringLiteral("\u20AC\u0178\u00FF"), QString(),
         false},
        {QStringLiteral("tab\there"), QStringLiteral("tabhere"), QStringLiteral("\t"), false},
        {QString(33, QLatin1Char('x')), QString(32, QLatin1Char('x')), QString(), true},
    };
    for (const Case& c : cases) {
        const playername::Fitting fit = playername::fit(c.text);
        EXPECT_EQ(fit.name, c.name) << c.text.toStdString();
        EXPECT_EQ(fit.refused, c.refused) << c.text.toStdString();
        EXPECT_EQ(fit.cut, c.cut) << c.text.toStdString();
    }
}

TEST(PlayerName, NamesAreComparedAsTheyArrive) {
    // The die takes two UTF-16 units in a QString but becomes a single question mark.
    EXPECT_EQ(playername::wireForm(QStringLiteral("Zo\u00EB \u03A9 \U0001F3B2")),
              QStringLiteral("Zo\u00EB ? ?"));
    // An omega and a snowman both arrive as a question mark, so these two names can't be told
    // apart.
    EXPECT_TRUE(playername::sameOnWire(QStringLiteral("Zo\u00EB \u03A9"),
                                       QStringLiteral("Zo\u00EB \u2603")));
    EXPECT_TRUE(playername::sameOnWire(QStringLiteral("a\u00A7\u00FEb"), QStringLiteral("a?\u00FEb")));
    // Case survives the wire, so it keeps names apart.
    EXPECT_FALSE(playername::sameOnWire(QStringLiteral("Ann"), QStringLiteral("ann")));
}

}  // namespace
