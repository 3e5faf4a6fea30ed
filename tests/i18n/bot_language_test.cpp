// glyphbot speaks the desktop's language on its command line: the built program's --help and
// its complaint about a wrong option under LANGUAGE=de and LANGUAGE=fr keep no English line of
// their English texts, which stay as they are without a language.
#include <QProcess>
#include <QTest>

#include "englishleft.h"

namespace {

struct Said {
    QString out;
    QString err;
    int code;
};

// Runs the built glyphbot with `arguments`, in `language` ("" for none set).
Said run(const QStringList& arguments, const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    if (!language.isEmpty()) environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess bot;
    bot.setProcessEnvironment(environment);
    bot.start(QStringLiteral(GLYPHBOT_PATH), arguments);
    if (!bot.waitForFinished(60000)) return {};
    return {QString::fromUtf8(bot.readAllStandardOutput()),
            QString::fromUtf8(bot.readAllStandardError()), bot.exitCode()};
}

}  // namespace

class BotLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishWithoutALanguage() {
        const Said help = run({QStringLiteral("--help")}, QString());
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: glyphbot [options]\n")));
        QVERIFY(help.out.contains(QStringLiteral("A computer player for Glyphquest")));
        const Said wrong = run({QStringLiteral("--colour"), QStringLiteral("9"),
                                QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                QStringLiteral("--name"), QStringLiteral("Bot")},
                               QString());
        QCOMPARE(wrong.code, 2);
        QCOMPARE(wrong.err,
                 QStringLiteral("glyphbot: --colour must be a number 1..6.\nTry glyphbot --help.\n"));
    }

    void translated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Aufruf: glyphbot");
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringLiteral("Utilisation\u00a0: glyphbot");
    }

    void translated() {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--help")},
              QStringList{QStringLiteral("--colour"), QStringLiteral("9"),
                          QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("--name"), QStringLiteral("Bot")}}) {
            const Said english = run(arguments, QString());
            const Said translated = run(arguments, language);
            QCOMPARE(translated.code, english.code);
            const QStringList left = englishleft::Left(english.out + english.err,
                                                       translated.out + translated.err);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
        QVERIFY(run({QStringLiteral("--help")}, language).out.startsWith(usage));
    }
};

QTEST_MAIN(BotLanguageTest)
#include "bot_language_test.moc"
