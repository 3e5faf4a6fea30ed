#include "words/definitionpage.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace definitionpage;

namespace {

struct CutCase {
    const char* name;
    QString reply;
    QString expected;
};
// Names the case in test listings.
inline void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }


class CutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTest, FollowsTheLiteralFormula) {
    EXPECT_EQ(cutDefinition(GetParam().reply).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutTest,
    ::testing::Values(
        // The worked cut: table tag, two letters, a link, a line break, three letters.
        CutCase{"worked", "<HTML><TABLE>ab<a href=\"x\">link</a><BR>cde</TABLE></HTML>",
                "<TABLE>ab<BR>cde"},
        // No "<a": everything up to and including the "<" of the first "<BR>" goes.
        CutCase{"no_link", "<TABLE>ab<BR>cde</TABLE>", "BR>cde"},
        // No "<BR>": the first p characters, then the whole text again.
        CutCase{"no_break", "<TABLE>ab<a>x</TABLE>", "<TABLE>ab<<TABLE>ab<a>x"},
        // Neither: the table part unchanged.
        CutCase{"neither", "x<TABLE>abc</TABLE>y", "<TABLE>abc"},
        // "<BR>" before "<a": Left(text, p) + Right(text, Len - q) repeats the middle.
        CutCase{"break_first", "<TABLE>1<BR>2<a>3</TABLE>", "<TABLE>1<BR>2<BR>2<a>3"},
        // "</TABLE>" before "<TABLE>": the table cut is skipped, the whole reply is used.
        CutCase{"close_first", "</TABLE>ab<a>L<BR>cd<TABLE>", "</TABLE>ab<BR>cd<TABLE>"},
        // Only the first table and the first link and break count.
        CutCase{"first_only", "<TABLE>a<a>1<BR>b<a>2<BR>c</TABLE>d</TABLE>",
                "<TABLE>a<BR>b<a>2<BR>c"},
        // Lower-case "<A" is not a link; "<br>" is not a break.
        CutCase{"case", "<TABLE>x<A>y<br>z<BR>w</TABLE>", "BR>w"}),
    [](const ::testing::TestParamInfo<CutCase>& test) { return std::string(test.param.name); });

TEST(ClassifyReply, SortsRepliesInTheLookupOrder) {
    struct Case {
        QString reply;
        ReplyKind kind;
    };
    const Case cases[] = {
        {QString(), ReplyKind::Null},
        {QString(MaxReplyLength + 1, QLatin1Char('x')), ReplyKind::Null},
        {QStringLiteral("<TABLE>") + QString(MaxReplyLength - 15, QLatin1Char('x')) +
             QStringLiteral("</TABLE>"),
         ReplyKind::Definition},
        {QStringLiteral("<p>No entry found for QQ</p>"), ReplyKind::NoEntry},
        {QStringLiteral("<TABLE>x</TABLE> No entry found for x"), ReplyKind::NoEntry},
        {QStringLiteral("<TABLE>a</TABLE>"), ReplyKind::Definition},
        {QStringLiteral("</TABLE><TABLE>"), ReplyKind::Definition},
        {QStringLiteral("<TABLE>no end"), ReplyKind::Invalid},
        {QStringLiteral("<table>lower</table>"), ReplyKind::Invalid},
        {QStringLiteral("No entry found for"), ReplyKind::Invalid},  // no blank after "for"
        {QStringLiteral("plain text"), ReplyKind::Invalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyReply(c.reply), c.kind) << c.reply.left(60).toStdString();
    }
    EXPECT_EQ(replyLength(QString(MaxReplyLength, QLatin1Char('x'))), MaxReplyLength);
    EXPECT_EQ(replyLength(QString(MaxReplyLength + 1, QLatin1Char('x'))), 0);
}

TEST(Pages, HaveTheGameTextsWithTheWordEscaped) {
    EXPECT_EQ(waitingPage("CAT", "WordNet"),
              "<HTML><b>Checking meaning of \"CAT\" on WordNet</b></HTML>");
    EXPECT_EQ(noEntryPage("QZX", "WordNet"),
              "<HTML><I><b>There is no entry for QZX</b><BR>Please note that the spellchecking "
              "dictionary and the definition dictionary are different services.  The "
              "spellchecking dictionary is a compilation of many different spellchecking "
              "dictionaries and has words in it that are not found on the WordNet "
              "website.</I></HTML>");
    EXPECT_EQ(nullReplyPage(),
              "<HTML><I><b>The server returned a null reply.</b><BR>Please ensure that your "
              "internet is connected and try again by clicking on the 'Check Word' "
              "button.</I></HTML>");
    EXPECT_EQ(invalidReplyPage(),
              "<HTML><I><b>The server returned an invalid reply.</b><BR>Please ensure that your "
              "internet is connected and try again.</I></HTML>");

    const QString hostile = QStringLiteral("<img src=x onerror=\"a&b\">'");
    const QString escaped = QStringLiteral("&lt;img src=x onerror=&quot;a&amp;b&quot;&gt;&#39;");
    EXPECT_TRUE(waitingPage(hostile, "S").contains("\"" + escaped + "\""));
    EXPECT_TRUE(noEntryPage(hostile, "S").contains("There is no entry for " + escaped + "</b>"));
    EXPECT_FALSE(noEntryPage(hostile, "S").contains("<img"));
    EXPECT_EQ(escapeHtml("ABCXYZ"), "ABCXYZ");
}

}  // namespace
