/*
 * Checks word lookups and the web replies built from them, against the WordNet files installed on
 * the machine. The tests share one database, loaded by whichever test asks first, and pass request
 * targets straight to handleTarget, so no socket takes part. Replies are searched for pieces of
 * text, and one also goes through the definitionpage functions, which ties the page's layout to
 * what they expect.
 */
#include <gtest/gtest.h>

#include "defpages.h"
#include "wordnetdb.h"
#include "words/definitionpage.h"

namespace {

// The lambda runs on the first call only, and the database is kept until the process ends. A
// failed load is reported in whichever test called first, and the object is still returned.
const wordnet::Database& db() {
    static const wordnet::Database* db = [] {
        auto* loaded = new wordnet::Database;
        std::string error;
        if (!loaded->load("/usr/share/wordnet", error)) ADD_FAILURE() << error;
        return loaded;
    }();
    return *db;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
        ++n;
    return n;
}

TEST(WordNet, FindsBaseFormsOfInflectedWords) {
    struct Case {
        const char* word;
        wordnet::Pos pos;
        const char* base;
    };
    const Case cases[] = {
        {"cats", wordnet::Pos::Noun, "cat"},    {"geese", wordnet::Pos::Noun, "goose"},
        {"ran", wordnet::Pos::Verb, "run"},     {"boxes", wordnet::Pos::Noun, "box"},
        {"flies", wordnet::Pos::Noun, "fly"},   {"walked", wordnet::Pos::Verb, "walk"},
        {"making", wordnet::Pos::Verb, "make"}, {"bigger", wordnet::Pos::Adjective, "big"},
        {"women", wordnet::Pos::Noun, "woman"}};
    for (const Case& c : cases) {
        const std::vector<std::string> bases = db().baseForms(c.word, c.pos);
        EXPECT_NE(std::find(bases.begin(), bases.end(), c.base), bases.end()) << c.word;
    }
    // A final s alone does not make a plural: glass must yield no base form, not even itself.
    EXPECT_TRUE(db().baseForms("glass", wordnet::Pos::Noun).empty());
    EXPECT_TRUE(db().lookup("qzxvbnj").empty());
    EXPECT_TRUE(db().lookup("").empty());
}

TEST(DefinitionsService, AnswersAWordWithOneCleanTable) {
    const defpages::Reply reply = defpages::handleTarget(db(), "/browse/CAT");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(count(reply.body, "<TABLE>"), 1u);
    EXPECT_EQ(count(reply.body, "</TABLE>"), 1u);
    EXPECT_EQ(count(reply.body, "No entry found for "), 0u);
    EXPECT_NE(reply.body.find("feline mammal usually having thick soft fur"), std::string::npos);

    // The game's cut leaves the senses and drops only the heading link.
    const QString cut = definitionpage::cutDefinition(QString::fromStdString(reply.body));
    EXPECT_TRUE(cut.startsWith("<TABLE><tr><td><BR>")) << cut.left(80).toStdString();
    EXPECT_FALSE(cut.contains("<a"));
    EXPECT_TRUE(cut.contains("feline mammal"));
    EXPECT_EQ(definitionpage::classifyReply(QString::fromStdString(reply.body)),
              definitionpage::ReplyKind::Definition);

    // The query must not reach the lookup: the note has to read "cats", not "cats?x=1", while the
    // entry shown is that of cat.
    const defpages::Reply cats = defpages::handleTarget(db(), "/browse/cats?x=1");
    EXPECT_NE(cats.body.find("feline mammal"), std::string::npos);
    EXPECT_NE(cats.body.find("(base form of cats)"), std::string::npos);
    EXPECT_NE(defpages::handleTarget(db(), "/browse/geese").body.find("<b>goose</b>"),
              std::string::npos);
    EXPECT_NE(defpages::handleTarget(db(), "/browse/ran").body.find("<b>run</b> <i>verb</i>"),
              std::string::npos);
    EXPECT_NE(defpages::handleTarget(db(), "/browse/ice%20cream").body.find("<b>ice cream</b>"),
              std::string::npos);
}

TEST(DefinitionsService, EscapesAndCapsTheWordAndChecksThePath) {
    struct Case {
        const char* target;
        int status;
        const char* contains;
    };
    // The path has to be judged before it is decoded, and decoded only once. So %2F is a slash
    // within the word while a bare slash gives 404, and x%252F becomes x%2F and stays so. Bad hex,
    // a cut-off escape, bytes that are not UTF-8 and encoded line breaks give 400. An empty word
    // still gets a 200 page.
    const Case cases[] = {
        {"/browse/%3Cscript%3Ealert(1)%3C%2Fscript%3E", 200,
         "No entry found for &lt;script&gt;alert(1)&lt;/script&gt;"},
        {"/browse/x%252F", 200, "No entry found for x%2F"},
        {"/browse/a%2Fb", 200, "No entry found for a/b"},
        {"/browse/%2E%2E", 200, "No entry found for .."},
        {"/browse/", 200, "No entry found for </p>"},
        {"/browse/a/b", 404, "Not found"},
        {"/browse/../etc/passwd", 404, "Not found"},
        {"/browse/%zz", 400, "not well-formed"},
        {"/browse/%4", 400, "not well-formed"},
        {"/browse/%FF%FE", 400, "not well-formed"},
        {"/browse/%0D%0Ax", 400, "not well-formed"},
        {"/etc/passwd", 404, "Not found"},
        {"/", 200, "/browse/WORD"},
    };
    for (const Case& c : cases) {
        const defpages::Reply reply = defpages::handleTarget(db(), c.target);
        EXPECT_EQ(reply.status, c.status) << c.target;
        EXPECT_NE(reply.body.find(c.contains), std::string::npos) << c.target << "\n" << reply.body;
        EXPECT_EQ(reply.body.find("<script"), std::string::npos);
    }

    const std::string longWord(10000, 'a');
    const defpages::Reply capped = defpages::handleTarget(db(), "/browse/" + longWord);
    EXPECT_EQ(capped.status, 200);
    // The dots must follow exactly MaxWordBytes letters, since one letter more would stand where
    // the first dot is expected.
    EXPECT_NE(
        capped.body.find("No entry found for " + std::string(defpages::MaxWordBytes, 'a') + "..."),
        std::string::npos);
    EXPECT_LT(capped.body.size(), 1000u);
}

}  // namespace
