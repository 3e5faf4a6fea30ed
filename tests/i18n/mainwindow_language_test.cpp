// The main window in German and French, from the build's translations: no button, label or menu
// shows an English caption any more, every button's caption fits inside its button, and Help
// names the keys that the word buttons' captions underline.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include "englishleft.h"
#include "helpwindows.h"
#include "mainwindow.h"
#include "setup/language.h"
#include "windowdriver.h"

namespace {

// Board letters, rack letters, player names and figures are the same in every language.
bool isGameContent(const QObject* o) {
    // Matching goes by the start of the object name, so a numbered series needs one entry.
    // Anything not matched here is treated as the program's own text and must change with the
    // language.
    for (const char* prefix : {"lblLetter", "lblMyLetters", "lblPlayerLetters", "lblPlayerName",
                               "mnuRemovePlayer_"})
        if (o->objectName().startsWith(QLatin1String(prefix))) return true;
    return false;
}

// Every caption of a button, label or action, without its mnemonic marks, with what it is.
QList<QPair<QString, QString>> captions(QWidget* window) {
    QList<QPair<QString, QString>> out;
    // The text comes by value so that the mnemonic marks can be taken out of a copy. A caption
    // counts only if it holds two ASCII letters in a row: "12" or a lone "X" is passed over.
    const auto add = [&out](const QObject* o, QString text) {
        text.remove(QLatin1Char('&'));
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        if (!isGameContent(o) && text.contains(word))
            out.append({text.simplified(), o->objectName()});
    };
    // findChildren searches the whole object tree, so captions in nested frames and on hidden
    // widgets are collected too.
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b, b->text());
    for (const QLabel* l : window->findChildren<QLabel*>()) add(l, l->text());
    for (const QAction* a : window->findChildren<QAction*>()) add(a, a->text());
    return out;
}

}  // namespace

class MainWindowLanguageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    windowdriver::ClosedPort m_definitions;

    // The context belongs to the caller, who declares it before the window so that the window is
    // destroyed first.
    std::unique_ptr<MainWindow> makeWindow(GameContext& ctx) {
        ctx.programDir = m_dir.path();
        auto win = std::make_unique<MainWindow>(ctx);
        win->setMessageBoxHandler([](const QString&) {});
        // QVERIFY leaves its function with a plain return, which would not compile in a function
        // that returns a pointer. The lambda confines it: a failed load is recorded, but the
        // window is still shown and returned.
        [&] { QVERIFY(win->load()); }();
        win->show();
        return win;
    }

private slots:
    // Runs once before the tests, because every window made here uses this folder as its program
    // folder.
    void initTestCase() {
        windowdriver::writeFile(m_dir.filePath(QStringLiteral("dictionary.dic")), "cat\r\n");
        windowdriver::writeFile(m_dir.filePath(QStringLiteral("Settings.ini")),
                                m_definitions.settings());
    }
    // Runs after each data row, even a failed one. The next row gathers its English captions
    // before it installs a language, so it relies on this reset.
    void cleanup() { englishleft::backToEnglish(); }

    void captionsAreTranslatedAndFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    void captionsAreTranslatedAndFit() {
        QFETCH(QString, language);
        // The English window is gone at the end of this block, before the translation is
        // installed. The second window is then built from scratch in the new language.
        QSet<QString> english;
        {
            GameContext ctx;
            auto win = makeWindow(ctx);
            for (const auto& [text, name] : captions(win.get())) english.insert(text);
        }
        // Three captions known to exist show that the collection worked. With an empty set the
        // comparison below would pass without checking anything.
        QVERIFY(english.contains(QStringLiteral("Skip Playing A Word")));
        QVERIFY(english.contains(QStringLiteral("Show message trace")));
        QVERIFY(english.contains(QStringLiteral("Av Score/ Turn:")));

        QCOMPARE(installTranslations(*QCoreApplication::instance(),
                                     QStringLiteral(GQ_TRANSLATIONS_DIR), {language}),
                 language);
        GameContext ctx;
        auto win = makeWindow(ctx);
        QStringList left;
        // The comparison is by text alone, so a translation spelled exactly like some English
        // caption is reported as well.
        for (const auto& [text, name] : captions(win.get()))
            if (english.contains(text)) left << name + QStringLiteral(": ") + text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

        QStringList cut;
        for (QPushButton* b : win->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(b);
            // The room lost to the style is the button margin plus a frame on both sides. With a
            // margin of 6 and a frame of 2 that is 10 pixels, so a button 100 wide has 90 for its
            // text.
            const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                                2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                            &option, b);
            // The mark is not drawn as a character, so it must not count towards the width.
            const QString text = b->text().remove(QLatin1Char('&'));
            const int wide = QFontMetrics(b->font()).horizontalAdvance(text);
            if (wide > b->width() - margins)
                cut << QStringLiteral("%1: %2 (%3 > %4)")
                           .arg(b->objectName(), text)
                           .arg(wide)
                           .arg(b->width() - margins);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void helpNamesTheWordButtonsKeys_data() {
        QTest::addColumn<QString>("language");
        // An empty language means that nothing is installed and the English texts are checked.
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    void helpNamesTheWordButtonsKeys() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QCOMPARE(installTranslations(*QCoreApplication::instance(),
                                         QStringLiteral(GQ_TRANSLATIONS_DIR), {language}),
                     language);
        GameContext ctx;
        auto win = makeWindow(ctx);
        // Read after the translation is installed, so that the help and the captions are in the
        // same language.
        const QString help = helpwindows::rulesHtml();
        for (const char* name : {"cmdCheck", "cmdSubmitWord", "cmdCant"}) {
            const auto* b = win->findChild<QAbstractButton*>(QLatin1String(name));
            QVERIFY(b);
            const qsizetype mark = b->text().indexOf(QLatin1Char('&'));
            // A caption without a mark, or with the mark as its last character, has no key to look
            // up, and at(mark + 1) would be out of range.
            QVERIFY2(mark >= 0 && mark + 1 < b->text().size(), qPrintable(b->text()));
            // For example "S&kip" has its mark at 1, the letter after it is "k", and the help must
            // contain "<b>Alt+K</b>".
            const QString key =
                QStringLiteral("<b>Alt+%1</b>").arg(b->text().at(mark + 1).toUpper());
            QVERIFY2(help.contains(key), qPrintable(QStringLiteral("%1: %2").arg(name, key)));
        }
    }
};

QTEST_MAIN(MainWindowLanguageTest)
#include "mainwindow_language_test.moc"
