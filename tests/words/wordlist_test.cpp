/*
 * Checks how WordList splits its content into entries, looks words up and loads a file. A lookup
 * answers as a scan from the first entry would: it succeeds at an equal entry and gives up at the
 * first entry that sorts after the word by bytes. The order of the entries therefore decides what
 * can be found. Most tests set the content from a literal through listOf; the last two go through
 * loadFile.
 */
#include "words/wordlist.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qtprint.h"

namespace {

// The QByteArray copies the text, so a temporary may be passed in. It stops at the first zero
// byte, so content holding one cannot be built this way.
WordList listOf(const char* content) {
    WordList list;
    list.setContent(QByteArray(content));
    return list;
}

struct LookupCase {
    const char* name;
    const char* content;
    const char* found;    // space-separated words that are found
    const char* missing;  // space-separated words that are not ('_' stands for a space)
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// In OutOfOrder the search for "cat" meets "dog" first, which sorts after it, and stops. Capitals
// have lower byte values than small letters, so "CAT" and "Cat" are passed over on the way to
// "cat". With lone line feeds the content is one long entry, and no single word equals it.
const LookupCase lookupCases[] = {
    {"Ordered", "cat\r\ncatalog\r\ndog", "cat catalog dog", "ca cats zebra a"},
    {"OutOfOrder", "dog\r\ncat", "dog", "cat"},
    {"CapitalNeverMatches", "Cat\r\ndog", "dog", "cat"},
    {"LowerCaseEntryAfterCapital", "Cat\r\ncat", "Cat cat", "Cat_"},
    {"TrailingSpaceNeverMatches", "cat \r\ndog", "dog", "cat"},
    {"FinalLineEnd", "cat\r\ndog\r\n", "cat dog", "ca zebra"},
    {"LoneLineFeedsJoinLines", "cat\ndog\nemu", "", "cat dog emu"},
    {"UpperCaseEntries", "CAT\r\nDOG", "", "cat dog"},
    {"UpperCaseEntryStopsNothing", "CAT\r\ncat\r\ndog", "CAT cat dog", "Cat"},
};

// Splitting an empty text gives one empty piece; removing it makes an empty column mean no words,
// not a lookup of the empty word.
QList<QByteArray> wordsOf(const char* list) {
    QList<QByteArray> words = QByteArray(list).split(' ');
    words.removeAll(QByteArray());
    return words;
}

class Lookup : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FollowsTheScanFromTheFirstEntry) {
    const LookupCase& c = GetParam();
    const WordList list = listOf(c.content);
    // Taken by value because replace changes the array in place.
    for (QByteArray w : wordsOf(c.found)) {
        EXPECT_TRUE(list.isInDictionary(QString::fromLatin1(w.replace('_', ' ')))) << w.data();
    }
    for (QByteArray w : wordsOf(c.missing)) {
        EXPECT_FALSE(list.isInDictionary(QString::fromLatin1(w.replace('_', ' ')))) << w.data();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Lookup, testing::ValuesIn(lookupCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WordList, SplitsOnCarriageReturnLineFeedOnly) {
    // A lone CR or LF stays inside its entry. Two line ends in a row give an empty entry, and so
    // does the one at the end, hence five.
    const WordList list = listOf("cat\r\na\nb\rc\r\n\r\ndog\r\n");
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.entry(0), "cat");
    EXPECT_EQ(list.entry(1), "a\nb\rc");
    EXPECT_EQ(list.entry(2), "");
    EXPECT_EQ(list.entry(3), "dog");
    EXPECT_EQ(list.entry(4), "");
}

TEST(WordList, SplitsLineEndsAtAnyOffset) {
    // Growing the first entry a byte at a time puts the CR LF at offsets 0 to 199, so a search
    // that works in blocks meets pairs split across a block edge.
    for (int at = 0; at < 200; ++at) {
        const QByteArray first(at, 'a');
        const WordList list = listOf(first + "\r\nb\nc\r" + first + "\r\r\n");
        ASSERT_EQ(list.count(), 3) << at;
        EXPECT_EQ(list.entry(0), first) << at;
        // Of the closing CR CR LF, the first CR belongs to the entry and the second begins the
        // line end.
        EXPECT_EQ(list.entry(1), "b\nc\r" + first + "\r") << at;
        EXPECT_EQ(list.entry(2), "") << at;
        EXPECT_TRUE(list.isInDictionary(QByteArrayView(first))) << at;
    }
}

// The empty word sorts before any text, so a non-empty first entry ends the search before a later
// empty one is reached.
TEST(WordList, EmptyWordFoundOnlyWhenFirstEntryIsEmpty) {
    EXPECT_FALSE(listOf("cat\r\n").isInDictionary(QString()));
    EXPECT_FALSE(listOf("cat\r\n\r\ndog").isInDictionary(QString()));
    EXPECT_TRUE(listOf("\r\ncat").isInDictionary(QString()));
}

TEST(WordList, EmptyContentHasNoEntries) {
    const WordList list = listOf("");
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.isInDictionary(QString()));
    EXPECT_FALSE(list.isInDictionary(QStringLiteral("cat")));
    EXPECT_EQ(listOf("\r\n").count(), 2);
}

TEST(WordList, TextIsLookedUpInLatin1) {
    const WordList list = listOf("caf\xe9\r\nna\xefve");
    EXPECT_TRUE(list.isInDictionary(QStringLiteral("caf\u00e9")));
    EXPECT_TRUE(list.isInDictionary(QStringLiteral("na\u00efve")));
    EXPECT_FALSE(list.isInDictionary(QStringLiteral("caf\u0117")));  // no Latin-1 form
}

TEST(WordList, LoadsAFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dictionary.dic"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("cat\r\ncatalog\r\ndog\r\n");
    file.close();

    WordList list;
    QString error;
    ASSERT_TRUE(list.loadFile(path, &error)) << error.toStdString();
    // Three words and the empty entry after the final line end.
    EXPECT_EQ(list.count(), 4);
    EXPECT_TRUE(list.isInDictionary(QStringLiteral("catalog")));

    // An emptied file loads successfully, and the four earlier entries must be gone.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    ASSERT_TRUE(list.loadFile(path, &error));
    EXPECT_EQ(list.count(), 0);
}

TEST(WordList, MissingFileFailsWithAReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WordList list;
    // Filled first so that the count of 0 below shows that a failed load drops the old entries.
    list.setContent("cat");
    QString error;
    EXPECT_FALSE(list.loadFile(dir.filePath(QStringLiteral("dictionary.dic")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("dictionary.dic"))) << error.toStdString();
    // The message has to say more than the file name alone.
    EXPECT_GT(error.size(), QStringLiteral("dictionary.dic").size() + 20) << error.toStdString();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.loadFile(dir.path(), &error)) << "a folder is no word list";
}

}  // namespace
