// glyphbot and glyphdefs speak the desktop's language on their command lines: the built
// programs' --help and their answers to a wrong option under LANGUAGE=de and LANGUAGE=fr keep no
// English line of their English texts, which stay as they are without a language.
#include <QProcess>
#include <QTest>
#include <tuple>

#include "englishleft.h"

namespace {

// What one run of a program left behind: both output streams and the exit code. A run that fails
// gives empty texts and code 0, so the code alone does not show that the program ran.
struct Said {
    QString out;
    QString err;
    int code;
};

// Runs the built `program` with `arguments`, in `language` ("" for none set).
Said run(const QString& program, const QStringList& arguments, const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four variables are cleared so that the language of the machine running the tests cannot
    // leak in; after that only LANGUAGE may be set.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    if (!language.isEmpty()) environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess bot;
    bot.setProcessEnvironment(environment);
    bot.start(program, arguments);
    // This is false after 60 seconds and also when the program could not be started. The QProcess
    // destructor kills a program that is still running.
    if (!bot.waitForFinished(60000)) return {};
    return {QString::fromUtf8(bot.readAllStandardOutput()),
            QString::fromUtf8(bot.readAllStandardError()), bot.exitCode()};
}

}  // namespace

class BotLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishWithoutALanguage() {
        const QString bot = QStringLiteral(GLYPHBOT_PATH);
        const Said help = run(bot, {QStringLiteral("--help")}, QString());
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: glyphbot [options]\n")));
        QVERIFY(help.out.contains(QStringLiteral("A computer player for Glyphquest")));
        // Host and name are given as well, so the colour, outside 1..6, is what the program
        // complains about.
        const Said wrong = run(bot, {QStringLiteral("--colour"), QStringLiteral("9"),
                                QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                QStringLiteral("--name"), QStringLiteral("Bot")},
                               QString());
        QCOMPARE(wrong.code, 2);
        QCOMPARE(wrong.err,
                 QStringLiteral("glyphbot: --colour must be a number 1..6.\nTry glyphbot --help.\n"));
        const QString defs = QStringLiteral(GLYPHDEFS_PATH);
        const Said defsHelp = run(defs, {QStringLiteral("--help")}, QString());
        QCOMPARE(defsHelp.code, 0);
        QVERIFY(defsHelp.out.startsWith(QStringLiteral(
            "Usage: glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]\n")));
        QVERIFY(defsHelp.out.contains(QStringLiteral("default 8466)\n")));
        // An option that lacks its value is answered with the usage text on standard output, the
        // same text as for --help.
        QCOMPARE(run(defs, {QStringLiteral("--port")}, QString()).out, defsHelp.out);
    }

    void translated_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QStringList>("wrong");
        const QStringList wrongBot{QStringLiteral("--colour"), QStringLiteral("9"),
                                   QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                   QStringLiteral("--name"), QStringLiteral("Bot")};
        const QStringList wrongDefs{QStringLiteral("--port"), QStringLiteral("x")};
        // Two programs in two languages make four rows, each with the start its usage line must
        // have and a command line that the program rejects.
        for (const auto& [name, program, wrong] :
             {std::tuple{"glyphbot", QStringLiteral(GLYPHBOT_PATH), wrongBot},
              std::tuple{"glyphdefs", QStringLiteral(GLYPHDEFS_PATH), wrongDefs}}) {
            QTest::addRow("%s German", name) << program << QStringLiteral("de")
                                             << QStringLiteral("Aufruf: %1").arg(name) << wrong;
            QTest::addRow("%s French", name)
                << program << QStringLiteral("fr")
                << QStringLiteral("Utilisation\u00a0: %1").arg(name) << wrong;
        }
    }

    // Each command line runs once without a language and once with it. The exit code must not
    // depend on the language, and no English sentence may survive in the translated run.
    void translated() {
        QFETCH(QString, program);
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QStringList, wrong);
        for (const QStringList& arguments : {QStringList{QStringLiteral("--help")}, wrong}) {
            const Said english = run(program, arguments, QString());
            const Said translated = run(program, arguments, language);
            QCOMPARE(translated.code, english.code);
            // Both streams are joined because help goes to standard output, while a complaint may
            // go to standard error.
            const QStringList left = englishleft::left(english.out + english.err,
                                                       translated.out + translated.err);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        }
        // An empty answer would also hold no English sentence, so the translated usage line has to
        // be seen as well.
        QVERIFY(run(program, {QStringLiteral("--help")}, language).out.startsWith(usage));
    }
};

// This makes the application object and runs the private slots. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(BotLanguageTest)
#include "bot_language_test.moc"
