#pragma once
// A table of texts checked in today's English under no language and in German and French from
// the built translations (GQ_TRANSLATIONS_FOLDER).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <ostream>

#include "setup/language.h"

struct TextCase {
    const char* name;
    std::function<QString()> text;
    const char* english;
    const char* german;
    const char* french;
};

inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TranslatedTexts : public ::testing::TestWithParam<TextCase> {
protected:
    // Installs the game's translation for `languages`; returns the language installed.
    QString install(const QStringList& languages) {
        return installTranslations(*QCoreApplication::instance(),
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

// The three checks every table gets, for a fixture derived from TranslatedTexts.
#define GQ_TRANSLATED_TEXT_TESTS(Fixture)                                          \
    TEST_P(Fixture, IsTodaysEnglishUnderNoLanguage) {                              \
        const auto none = [](const char*) { return QString(); };                  \
        EXPECT_EQ(install(desktopLanguages(none)), QString());                     \
        EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().english));       \
    }                                                                              \
    TEST_P(Fixture, IsGermanUnderGerman) {                                         \
        ASSERT_EQ(install({QStringLiteral("de_DE")}), QStringLiteral("de"));       \
        EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().german));        \
    }                                                                              \
    TEST_P(Fixture, IsFrenchUnderFrench) {                                         \
        ASSERT_EQ(install({QStringLiteral("fr_FR")}), QStringLiteral("fr"));       \
        EXPECT_EQ(GetParam().text(), QString::fromUtf8(GetParam().french));        \
    }
