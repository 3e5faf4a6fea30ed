// Help > Contents and Help > About in German and French, through the real windows: no English
// sentence of the game's own texts is left; only the licence notices stay as their authors
// wrote them.
#include <QTest>
#include <QTextBrowser>

#include "aboutinfo.h"
#include "englishleft.h"
#include "helpwindows.h"
#include "setup/language.h"

namespace {

struct Page {
    QString title;
    QString text;
};

// The window's title and the text it shows, from a window opened afresh.
Page openPage(helpwindows::TextWindow* (*show)(QWidget*)) {
    QWidget parent;
    helpwindows::TextWindow* window = show(&parent);
    const Page page{window->windowTitle(), window->view()->toPlainText()};
    window->close();
    return page;
}

}  // namespace

class HelpLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { englishleft::backToEnglish(); }

    void englishSaysTheWordsAreEnglish() {
        QVERIFY(helpwindows::rulesHtml().contains(
            QStringLiteral("<p>The word list and the meanings are English.</p>")));
    }

    void helpAndAboutAreTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wordsAreEnglish");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringLiteral("Die Wortliste und die Bedeutungen sind englisch.");
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringLiteral(
                                       "La liste de mots et les définitions sont en anglais.");
    }

    void helpAndAboutAreTranslated() {
        QFETCH(QString, language);
        QFETCH(QString, wordsAreEnglish);
        const Page englishHelp = openPage(&helpwindows::showContents);
        const Page englishAbout = openPage(&helpwindows::showAbout);
        QVERIFY(englishleft::sentences(englishHelp.text).size() > 60);

        QCOMPARE(installTranslations(*QCoreApplication::instance(),
                                     QStringLiteral(GQ_TRANSLATIONS_DIR), {language}),
                 language);
        const Page help = openPage(&helpwindows::showContents);
        const Page about = openPage(&helpwindows::showAbout);

        QVERIFY(help.title != englishHelp.title);
        QVERIFY(about.title != englishAbout.title);
        QVERIFY(help.text.contains(wordsAreEnglish));
        const QStringList helpLeft = englishleft::left(englishHelp.text, help.text);
        QVERIFY2(helpLeft.isEmpty(), qPrintable(helpLeft.join(QLatin1Char('\n'))));
        const QString notices = about::wordListNotice() + QLatin1Char('\n') + about::wordNetNotice();
        const QStringList aboutLeft = englishleft::left(englishAbout.text, about.text, notices);
        QVERIFY2(aboutLeft.isEmpty(), qPrintable(aboutLeft.join(QLatin1Char('\n'))));
        // The notices themselves stay word for word.
        QVERIFY(about.text.simplified().contains(about::wordNetNotice().simplified()));
    }
};

QTEST_MAIN(HelpLanguageTest)
#include "help_language_test.moc"
