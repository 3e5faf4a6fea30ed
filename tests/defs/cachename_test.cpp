/*
 * Pins down how a word becomes a cache file name and how it becomes part of a web address. The
 * first three tests cover file names: exact results for chosen words, then rules that must hold
 * for a mixed list of awkward ones, then the shortening of long ones. The last test covers
 * addresses, where the escapes differ from those in file names. Nothing here touches the disk,
 * since the names and paths are only compared as text.
 */
#include "words/cachename.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(CacheFileName, KeepsRackWordsAndEncodesEverythingElse) {
    struct Case {
        QString word;
        QString name;
    };
    // The percent sign is itself escaped, and that keeps escapes unambiguous: "x/" would give
    // x%2F.htm, while the word "x%2F" gives x%252F.htm. The last entry is a one-character string
    // holding NUL, not an empty one.
    const Case cases[] = {
        {"CAT", "CAT.htm"},
        {"ZYZZYVA", "ZYZZYVA.htm"},
        {"", ".htm"},
        {"cat", "cat.htm"},
        {"..", "%2E%2E.htm"},
        {"../x", "%2E%2E%2Fx.htm"},
        {"a/b", "a%2Fb.htm"},
        {"a\\b", "a%5Cb.htm"},
        {"C:", "C%3A.htm"},
        {"CON", "CON.htm"},
        {"x%2F", "x%252F.htm"},
        {"two words", "two%20words.htm"},
        {"caf\u00e9", "caf%u00E9.htm"},
        {"a=b", "a%3Db.htm"},
        {QString(QChar(0)), "%00.htm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cacheFileName(c.word).toStdString(), c.name.toStdString())
            << c.word.toStdString();
    }
}

TEST(CacheFileName, NamesStayDirectlyInsideCacheAndApart) {
    const QStringList words = {"",
                               ".",
                               "..",
                               "../x",
                               "a/b",
                               "C:",
                               "CON",
                               "x%2F",
                               "x/",
                               "%2E",
                               "%",
                               "%25",
                               "u",
                               "%u",
                               "cat",
                               "CAT",
                               "Cat",
                               "a b",
                               "a+b",
                               "\t",
                               "a\nb",
                               "\u00e9",
                               "%u00E9",
                               "e\u0301",
                               QString(10000, 'A'),
                               QString(10000, 'A') + "B",
                               QString(5000, QChar(0x263A)),
                               QString(181, 'x'),
                               QString(180, 'x'),
                               QString(100, '.') + "x"};
    // Because the names go into a set, two words sharing a name leave it smaller than the list.
    // The list must therefore hold no duplicates itself. The two spellings of é, one character or
    // e with a combining accent, count as different words.
    QSet<QString> names;
    for (const QString& word : words) {
        const QString name = cacheFileName(word);
        EXPECT_FALSE(name.contains('/')) << name.toStdString();
        EXPECT_FALSE(name.contains('\\'));
        EXPECT_FALSE(name.contains(':'));
        EXPECT_TRUE(name.endsWith(".htm"));
        // Measured in UTF-8 bytes, because common file systems limit a name to 255 bytes, not
        // characters.
        EXPECT_LE(name.toUtf8().size(), 255) << word.left(20).toStdString();
        const QString stem = name.chopped(4);
        // The empty word gives ".htm" with an empty stem, which is allowed; a stem made only of
        // dots is not.
        EXPECT_FALSE(!stem.isEmpty() && stem.count('.') == stem.size()) << name.toStdString();
        names.insert(name);

        const QString path = cacheFilePath("/game", word);
        EXPECT_EQ(path, "/game/Cache/" + name);
    }
    EXPECT_EQ(names.size(), words.size()) << "two words share a cache file";
}

TEST(CacheFileName, ShortensLongWordsWithAHashOfTheWholeWord) {
    const QString name = cacheFileName(QString(10000, 'A'));
    // The 65 characters given up are the "=" and the 64 after it. A plain name cannot imitate this
    // form, since "=" in a word becomes %3D.
    EXPECT_TRUE(name.startsWith(QString(MaxPlainCacheStem - 65, 'A') + "="));
    EXPECT_EQ(name.size(), MaxPlainCacheStem + 4);
    // An escape is never split by the shortening.
    const QString mixed = cacheFileName(QString(300, QChar(0xE9)));
    // Each é takes six characters, so a cut at a fixed position could fall inside one.
    EXPECT_TRUE(mixed.section('=', 0, 0).endsWith("%u00E9"));
    // The limit is inclusive: a stem of exactly this length stays as it is.
    EXPECT_EQ(cacheFileName(QString(MaxPlainCacheStem, 'x')),
              QString(MaxPlainCacheStem, 'x') + ".htm");
}

// Here é becomes its two UTF-8 bytes, %C3%A9, where a file name has %u00E9. Left plain, "?" and
// "#" would end the path and start a query or a fragment.
TEST(EncodeWordForAddress, KeepsTheWordInOnePathSegment) {
    EXPECT_EQ(encodeWordForAddress("CAT"), "CAT");
    EXPECT_EQ(encodeWordForAddress(""), "");
    EXPECT_EQ(encodeWordForAddress(".."), "%2E%2E");
    EXPECT_EQ(encodeWordForAddress("a/b"), "a%2Fb");
    EXPECT_EQ(encodeWordForAddress("x%2F"), "x%252F");
    EXPECT_EQ(encodeWordForAddress("a b?c#d"), "a%20b%3Fc%23d");
    EXPECT_EQ(encodeWordForAddress("caf\u00e9"), "caf%C3%A9");
    EXPECT_EQ(encodeWordForAddress("~"), "%7E");
}

}  // namespace
