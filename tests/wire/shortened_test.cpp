// How lines show long texts, and how long a frame of each kind can sensibly be.
#include "wire/shortened.h"

#include <gtest/gtest.h>

#include "../wiretext.h"
#include "setup/playername.h"
#include "wire/wire.h"
#include "words/wordrules.h"

TEST(Shortened, KeepsShortTextsAndSaysHowMuchWasLeftOut) {
    struct Case {
        QString text;
        qsizetype keep;
        QString shown;
    };
    const Case cases[] = {
        {QString(), 5, QString()},
        {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abcdef"), 5, QStringLiteral("abcde... (1 bytes left out)")},
        {QString(60000, QLatin1Char('7')), 3, QStringLiteral("777... (59997 bytes left out)")},
    };
    for (const Case& c : cases) EXPECT_EQ(wire::shortened(c.text, c.keep), c.shown) << c.keep;
}

TEST(LongestFrame, EveryKindButChatHasABoundFarAboveWhatACopySends) {
    const QString longestName(254, QLatin1Char('n'));
    for (const wire::KindInfo& info : wire::keywordTable()) {
        const std::optional<qsizetype> longest = wire::longestFrame(info.kind);
        if (info.kind == wire::Kind::Msg) {
            EXPECT_FALSE(longest);
            continue;
        }
        ASSERT_TRUE(longest) << info.keyword.toString().toStdString();
        // Every field as long as the longest name is well inside; the 60,000
        // characters are far outside.
        QStringList fields;
        for (int i = 0; i < info.fields; ++i) fields << longestName;
        const QString frame = wire::frameText(msg(QStringList{info.keyword.toString()} + fields));
        EXPECT_LT(frame.size() * 3, *longest) << info.keyword.toString().toStdString();
        EXPECT_LT(*longest, 60000);
    }
}

TEST(LongestFrame, EveryFrameOfARegisteredPlayerFitsItsKindsBound) {
    // The longest name the host registers, the longest word, the widest numbers.
    const QString name(playername::MaxLength, QChar(0x00FF));
    const QString word(wordrules::LongestWord, QLatin1Char('W'));
    const QString number = QStringLiteral("-32768");
    const QStringList fieldsOf[] = {
        {name, number},        // IAm
        {name, number},        // CounterChange
        {name, number},        // Move
        {name},                // CantMakeWord
        {name, word, number},  // MadeWord
        {name},                // Leaving
    };
    const wire::Kind kinds[] = {wire::Kind::IAm,          wire::Kind::CounterChange,
                                wire::Kind::Move,         wire::Kind::CantMakeWord,
                                wire::Kind::MadeWord,     wire::Kind::Leaving};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const QString frame =
            wire::frameText(msg(QStringList{wire::keywordOf(kinds[i])} + fieldsOf[i]));
        ASSERT_TRUE(wire::longestFrame(kinds[i]));
        EXPECT_LE(frame.size(), *wire::longestFrame(kinds[i])) << wire::keywordOf(kinds[i]).toStdString();
    }
    // A name one past the bound is not a name the host registers.
    EXPECT_TRUE(playername::isTooLong(playername::MaxLength + 1));
    EXPECT_FALSE(playername::isTooLong(playername::MaxLength));
}
