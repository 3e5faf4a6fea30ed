#include <gtest/gtest.h>

#include <QFile>

#include "words/wordlist.h"

// The word list compiled at build time: lower-case a..z words, strictly ascending, CR LF ends.

namespace {

TEST(DictionaryFile, IsStrictlyAscendingLowerCaseWithCrLf) {
    const QString path = QStringLiteral(GQ_DICTIONARY_FILE);
    if (!QFile::exists(path)) GTEST_SKIP() << "no compiled word list at " << GQ_DICTIONARY_FILE;

    WordList list;
    QString error;
    ASSERT_TRUE(list.loadFile(path, &error)) << error.toStdString();
    const qsizetype fileSize = QFile(path).size();
    ASSERT_GT(list.count(), 100000);

    // Every word is followed by CR LF, so the split ends with one empty entry.
    EXPECT_TRUE(list.entry(list.count() - 1).isEmpty());
    QByteArrayView previous;
    for (qsizetype i = 0; i + 1 < list.count(); ++i) {
        const QByteArrayView word = list.entry(i);
        ASSERT_FALSE(word.isEmpty()) << "entry " << i;
        for (char c : word) ASSERT_TRUE(c >= 'a' && c <= 'z') << "entry " << i;
        if (i > 0) {
            ASSERT_LT(previous.compare(word), 0) << "entry " << i;  // bytes, unsigned
        }
        previous = word;
    }
    EXPECT_TRUE(list.isInDictionary(QStringLiteral("cat")));
    EXPECT_TRUE(list.isInDictionary(QStringLiteral("zebra")));
    EXPECT_FALSE(list.isInDictionary(QStringLiteral("Cat")));
    EXPECT_LE(list.memoryBytes(), 2 * fileSize);
}

}  // namespace
