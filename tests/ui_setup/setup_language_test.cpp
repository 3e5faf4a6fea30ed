// The setup dialog in German and French, through the real window and the build's translations:
// no English text is left in its labels, buttons, frames and lists, and every caption reads
// whole in its control at scale 1.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "layout.h"
#include "mainwindow.h"
#include "setup/language.h"
#include "setupdialog.h"

namespace {

// One game's two windows over a scratch program folder, loaded as the program loads them.
struct Game {
    Game() {
        context.programDir = dir.path();
        QFile words(context.dictionaryPath());
        if (words.open(QIODevice::WriteOnly)) words.write("apple\r\nbanana\r\ncherry\r\n");
        words.close();
        main = std::make_unique<MainWindow>(context);
        dialog = std::make_unique<SetupDialog>(context, *main);
        loaded = dialog->load();
    }
    QTemporaryDir dir;
    GameContext context;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SetupDialog> dialog;
    bool loaded = false;
};

// Every text the dialog shows in a label, button, frame caption or list item, by control.
QMap<QString, QStringList> shownTexts(const SetupDialog& d) {
    QMap<QString, QStringList> texts;
    texts[QStringLiteral("(title)")] << d.windowTitle();
    for (QWidget* w : d.findChildren<QWidget*>()) {
        QStringList& list = texts[w->objectName()];
        if (auto* b = qobject_cast<QAbstractButton*>(w)) list << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) list << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) list << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) list << c->itemText(i);
        list.removeAll(QString());
    }
    return texts;
}

// Why `w`'s text does not fit its control, or empty when it reads whole.
QString cutOff(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                        : l->sizeHint().width() <= l->width();
        return fits ? QString() : l->text();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return {};
        return b->sizeHint().width() <= b->width() ? QString() : b->text();
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        // The caption stands on the top border from the frame's left inset, with its padding.
        const int room = g->width() - layout::px(90) - 2 * std::max(1, layout::px(30));
        return g->fontMetrics().horizontalAdvance(g->title()) <= room ? QString() : g->title();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(c);
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > field.width())
                return c->itemText(i);
    }
    return {};
}

void backToEnglish() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace

class SetupLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { backToEnglish(); }

    void setupDialogSpeaksTheLanguageAndFits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same");  // words the language writes as English does
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{QStringLiteral("&Port:"), QStringLiteral("Normal")}
                                << QStringLiteral("Spiel einrichten");
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{QStringLiteral("Normal"), QStringLiteral("20 points"),
                                               QStringLiteral("50 points"),
                                               QStringLiteral("100 points"),
                                               QStringLiteral("200 points")}
                                << QStringLiteral("Configuration de la partie");
    }

    void setupDialogSpeaksTheLanguageAndFits() {
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        QFETCH(QString, title);
        QMap<QString, QStringList> english;
        {
            Game g;
            QVERIFY(g.loaded);
            english = shownTexts(*g.dialog);
        }
        QVERIFY(english.value(QStringLiteral("cmdSinglePlayer")) ==
                QStringList{QStringLiteral("Single Player Game")});

        QCOMPARE(installTranslations(*QCoreApplication::instance(),
                                     QStringLiteral(GQ_TRANSLATIONS_DIR), {language}),
                 language);
        Game g;
        QVERIFY(g.loaded);
        QCOMPARE(g.dialog->windowTitle(), title);
        // With Game Host chosen the host frame and the computer seat's controls show too.
        g.dialog->findChild<QAbstractButton*>(QStringLiteral("optHost"))->click();
        QVERIFY(g.dialog->findChild<QWidget*>(QStringLiteral("fraHostPlayer"))->isVisible());

        const QMap<QString, QStringList> shown = shownTexts(*g.dialog);
        QStringList left;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const QStringList was = english.value(it.key());
            for (const QString& text : it.value()) {
                if (was.contains(text) && !same.contains(text))
                    left << it.key() + QStringLiteral(": ") + text;
            }
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

        QStringList cut;
        for (QWidget* w : g.dialog->findChildren<QWidget*>())
            if (const QString why = cutOff(w); !why.isEmpty())
                cut << w->objectName() + QStringLiteral(": ") + why;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(SetupLanguageTest)
#include "setup_language_test.moc"
