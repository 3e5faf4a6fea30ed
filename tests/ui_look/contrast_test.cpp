// Every label and text box of both windows stays readable under the desktop's palette: each
// text is drawn in its window twice, with and without its text, and the pixels that change
// are the text's; its contrast with what lies behind it (WCAG relative luminance) must be at
// least 4.5:1.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "fonts.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "tracetoggle.h"
#include "windowdriver.h"
#include "wire/wire.h"

namespace {

// Judges the two windows by the pixels they really paint, not by the colours they ask for. A
// TextSwap gives and takes away one widget's text, textLook grabs the window in both states, and
// contrast scores the pixels that differ. One test walks the widgets of both windows this way,
// another feeds the history box one kind of line at a time, and the disc test applies the same
// with-and-without idea to pictures. Each data row builds its own LookCopy, which sets the palette
// of the whole application before the game is created, and only then loads it, clicks through to
// the wanted page and measures.
double channel(int c) {
    const double v = c / 255.0;
    // Undoes the sRGB curve so that luminance can add the channels linearly. Values 0 to 10 take
    // the straight part (10 / 255 is about 0.039), 11 and up the power part.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the arguments does not matter, because the lighter colour always goes on top. The
// 0.05 keeps the divisor above zero and bounds the result: equal colours give 1, black against
// white gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop palette of light text on dark grounds, as dark desktop themes give.
QPalette darkPalette() {
    // The plain text colour has ample room here: 230 grey on the 53 grey window comes to about
    // 9.8:1. A failure in the dark row therefore points at a colour that a widget sets for itself
    // or at a role that does not fit its ground.
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor light(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    // Must come after the calls above: setColor without a group writes the active, inactive and
    // disabled groups alike, and would overwrite this grey.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

// How one widget's text is taken away and given back (a sample text where it has none).
struct TextSwap {
    std::function<void()> withText;
    std::function<void()> withoutText;
};

// Stands in where a widget has no text of its own, so that an empty box is still measured in the
// colour its text would have.
const QString Sample = QStringLiteral("Sample Wq 42");

// Picks the swap by widget type, and gives nothing for a widget that has no text to measure. The
// original text is copied into the actions, since the widget itself forgets it when cleared.
// Widgets that were empty, and the text edits and lists whatever they held, are left showing the
// sample afterwards.
std::optional<TextSwap> swapFor(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label showing a picture would lose it to setText, so it is left out.
        if (!l->pixmap().isNull() || l->objectName() == QLatin1String("FlyingLetter"))
            return std::nullopt;
        const QString text = l->text().isEmpty() ? Sample : l->text();
        return TextSwap{[l, text] { l->setText(text); }, [l] { l->setText(QString()); }};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The line edit inside an editable combo box is a child widget that the search also finds;
        // the combo box branch below covers it through setEditText.
        if (qobject_cast<QComboBox*>(e->parentWidget())) return std::nullopt;  // the box's own
        const QString text = e->text().isEmpty() ? Sample : e->text();
        return TextSwap{[e, text] { e->setText(text); }, [e] { e->clear(); }};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            return TextSwap{[c] { c->setEditText(Sample); }, [c] { c->setEditText(QString()); }};
        }
        // Only the current item is visible in a closed box, so its text alone is swapped and the
        // selection stays where it is.
        const int i = c->currentIndex();
        const QString text = c->itemText(i);
        return TextSwap{[c, i, text] { c->setItemText(i, text); },
                        [c, i] { c->setItemText(i, QString()); }};
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        return TextSwap{[t] { t->setPlainText(Sample); }, [t] { t->clear(); }};
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        return TextSwap{[t] { t->setPlainText(Sample); }, [t] { t->clear(); }};
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        return TextSwap{[list] {
                            list->clear();
                            list->addItem(Sample);
                        },
                        [list] { list->clear(); }};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString text = b->text();
        // A button without a text, such as one with only an icon, has nothing to compare.
        if (text.isEmpty()) return std::nullopt;
        return TextSwap{[b, text] { b->setText(text); }, [b] { b->setText(QString()); }};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString title = g->title();
        return TextSwap{[g, title] { g->setTitle(title); }, [g] { g->setTitle(QString()); }};
    }
    return std::nullopt;
}

// The widget's area as its window draws it.
QImage drawn(QWidget* w) {
    QWidget* window = w->window();
    const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The defaults describe a text that leaves no mark: ratio 1 is the lowest contrast there is, and
// it fails any check against 4.5.
struct TextLook {
    double ratio = 1.0;  // its contrast with what lies behind it
    QRgb core = 0;       // the colour of its strokes' cores
};

// The text drawn by `swap`: the highest contrast over the pixels that the text changes (the
// cores of its strokes), 1 when nothing changes; only over the left `share` of the columns
// the text takes (the first part of a line of two colours).
TextLook textLook(QWidget* w, const TextSwap& swap, double share = 1.0) {
    swap.withText();
    const QImage with = drawn(w);
    swap.withoutText();
    const QImage without = drawn(w);
    swap.withText();
    // The widget may change size when its text goes, so only the area common to both images is
    // compared.
    const int height = std::min(with.height(), without.height());
    const int width = std::min(with.width(), without.width());
    // Starting values that any changed pixel replaces. If none changes, left stays at width and
    // the second pass has no column to visit.
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (a[x] == b[x]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // With changed columns 10 to 110 and a share of 0.75, last is 10 + 75 = 85.
    const int last = left + static_cast<int>((right - left) * share);
    TextLook look;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = left; x <= last && x < width; ++x) {
            if (a[x] == b[x]) continue;
            const double c = contrast(a[x], b[x]);
            // Smoothed edges mix the text colour with the ground and score lower, so the highest
            // score belongs to the solid middle of a stroke.
            if (c > look.ratio) look = {c, a[x]};
        }
    }
    return look;
}

double textContrast(QWidget* w, const TextSwap& swap) { return textLook(w, swap).ratio; }

// The name also serves as the key by which everyTextIsReadable merges two rounds of measuring.
struct Measured {
    QString name;
    double ratio;
    bool enabled;
};

// Every shown text-bearing widget of `window`.
QList<Measured> measure(QWidget* window) {
    QList<Measured> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren goes through the whole tree, including hidden pages and child dialogs; a
        // dialog is a window of its own and is measured by its own call.
        if (!w->isVisible() || w->window() != window) continue;
        const std::optional<TextSwap> swap = swapFor(w);
        if (!swap) continue;
        QString label = w->objectName();
        // Most useful in the failure list: an unnamed widget is told apart by its class and, for a
        // label, by the text it had before the swap.
        if (label.isEmpty()) {
            label = QString::fromLatin1(w->metaObject()->className());
            if (auto* l = qobject_cast<QLabel*>(w))
                label += QStringLiteral(" \"%1\"").arg(l->text());
        }
        out << Measured{label, textContrast(w, *swap), w->isEnabled()};
    }
    return out;
}

// A copy of the game under the dark or the light palette, with a one-word list and settings
// that send definition lookups nowhere; not loaded yet.
struct LookCopy {
    // Declared before game so that it is destroyed after it: the folder stays until the game is
    // gone.
    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
    explicit LookCopy(bool dark) {
        // Set for both rows, as the palette belongs to the application and the dark one would
        // otherwise last into the light row.
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        windowdriver::writeFile(dir.filePath(QStringLiteral("dictionary.dic")), "cat\r\n");
        windowdriver::writeFile(dir.filePath(QStringLiteral("Settings.ini")),
                                "[Definitions]\r\nDefinitionHost=127.0.0.1:1\r\n");
        game = std::make_unique<GameCopy>(dir.path());
    }
};

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. Fixing the style makes the drawing independent of the desktop,
    // and LookCopy takes its light palette from this style.
    void initTestCase() {
        fonts::installSubstitutes();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void everyTextIsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark palette") << true;
        QTest::newRow("light palette") << false;
    }

    void everyTextIsReadable() {
        QFETCH(bool, dark);
        LookCopy copy(dark);
        GameCopy& game = *copy.game;
        QVERIFY(game.load());
        MainWindow& main = game.main();
        SetupDialog& setup = game.setup();
        main.addHistory(QStringLiteral("Who?"), ReceivedTraceColour, true, false);
        QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdMultiPlayer")),
                          Qt::LeftButton);

        QList<Measured> all = measure(&main);
        // The setup dialog is measured twice, before and after the host option is chosen, because
        // that choice may bring up other widgets.
        all << measure(&setup);
        windowdriver::clickOption(setup.findChild<QRadioButton*>(QStringLiteral("optHost")));
        for (const Measured& m : measure(&setup)) {
            // A name already listed keeps its first measurement; only names new to the list are
            // added.
            if (std::none_of(all.cbegin(), all.cend(),
                             [&](const Measured& o) { return o.name == m.name; }))
                all << m;
        }
        // Guards against an empty success: if the search found few widgets, the checks below would
        // pass without having tested much.
        QVERIFY(all.size() > 120);
        // Pictures of both windows for a person to look at, when asked for.
        if (const QString shots = qEnvironmentVariable("GLYPHQUEST_LOOK_SHOTS"); !shots.isEmpty()) {
            const QString palette = dark ? QStringLiteral("dark") : QStringLiteral("light");
            main.grab().save(shots + QStringLiteral("/main-%1.png").arg(palette));
            setup.grab().save(shots + QStringLiteral("/setup-%1.png").arg(palette));
        }

        // Above the highest possible ratio of 21, so the first enabled text replaces it.
        double least = 100;
        QStringList failing;
        QStringList report;
        for (const Measured& m : all) {
            report << QStringLiteral("%1 %2%3")
                          .arg(m.name)
                          .arg(m.ratio, 0, 'f', 2)
                          .arg(m.enabled ? QString() : QStringLiteral(" (disabled)"));
            // Disabled texts appear in the report but are not held to the limit.
            if (!m.enabled) continue;
            least = std::min(least, m.ratio);
            if (m.ratio < 4.5) failing << report.back();
        }
        qInfo().noquote() << (dark ? "dark" : "light") << "palette: least contrast"
                          << QString::number(least, 'f', 2) << "over" << all.size() << "texts";
        if (qEnvironmentVariableIsSet("GLYPHQUEST_CONTRAST_REPORT"))
            qInfo().noquote() << report.join(QLatin1Char('\n'));
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QLatin1Char('\n'))));
    }

    void everyDiscShowsOnItsGround_data() { everyTextIsReadable_data(); }

    // Each counter colour's disc beside the name box and in the lobby stands out from the
    // dialog's ground: some of its pixels 3:1 lighter or darker than the ground, or of a
    // clearly other colour.
    void everyDiscShowsOnItsGround() {
        QFETCH(bool, dark);
        LookCopy copy(dark);
        GameCopy& game = *copy.game;
        QVERIFY(game.load());
        SetupDialog& setup = game.setup();
        QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdMultiPlayer")),
                          Qt::LeftButton);
        // Hosting, on a port of the system's choosing: the lobby shows the player's own disc.
        setup.findChild<QLineEdit*>(QStringLiteral("txtPlayerName"))
            ->setText(QStringLiteral("Hal"));
        windowdriver::clickOption(setup.findChild<QRadioButton*>(QStringLiteral("optHost")));
        // Has to be set before the click on cmdServer, which starts the hosting.
        game.main().net().setPortOverride(0);
        QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdServer")),
                          Qt::LeftButton);
        auto* mine = setup.findChild<QLabel*>(QStringLiteral("imgMyCounter"));
        auto* lobby = setup.findChild<QLabel*>(QStringLiteral("imgPlayerCounter_0"));
        QVERIFY(mine && lobby);
        QTRY_VERIFY_WITH_TIMEOUT(lobby->isVisible() && !lobby->pixmap().isNull(), 30000);
        const QList<QLabel*> discs{mine, lobby};
        // A label without a picture counts as showing, since there is nothing to hide. The pixmap
        // is copied first because clear() drops the label's own.
        const auto shows = [](QLabel* disc) {
            const QPixmap picture = disc->pixmap();
            if (picture.isNull()) return true;
            const TextSwap swap{[disc, picture] { disc->setPixmap(picture); },
                                [disc] { disc->clear(); }};
            swap.withText();
            const QImage with = drawn(disc);
            swap.withoutText();
            const QImage without = drawn(disc);
            swap.withText();
            for (int y = 0; y < std::min(with.height(), without.height()); ++y) {
                for (int x = 0; x < std::min(with.width(), without.width()); ++x) {
                    const QRgb a = with.pixel(x, y);
                    const QRgb b = without.pixel(x, y);
                    // The largest difference in one channel catches colours that differ in hue but
                    // hardly in luminance. Pure blue on a 53 grey ground has a contrast of only
                    // about 1.4, yet its blue channel is 202 apart, so it passes.
                    const int apart =
                        std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
                    if (contrast(a, b) >= 3.0 || apart >= 128) return true;
                }
            }
            return false;
        };
        QStringList hidden;
        QSet<qint64> seen;
        // Pictures are told apart by cache key. The discs are checked before each click, so the
        // first picture counts too; if each click brings a new one, six rounds are enough, and the
        // limit of 12 stops the loop when they do not change.
        for (int click = 0; click < 12 && seen.size() < 6; ++click) {
            seen << mine->pixmap().cacheKey();
            for (QLabel* disc : discs)
                if (!shows(disc))
                    hidden << disc->objectName() + QStringLiteral(": ") + disc->toolTip();
            QTest::mouseClick(mine, Qt::LeftButton);
        }
        QCOMPARE(seen.size(), 6);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
    }

    void everyHistoryLineIsReadable_data() { everyTextIsReadable_data(); }

    // Every kind of line the history shows, on the history box's ground: a chat line's name
    // in each counter's colour and its text, a chat line received in any colour, the traced
    // messages, status and error lines. No chat line looks like a traced message.
    void everyHistoryLineIsReadable() {
        QFETCH(bool, dark);
        LookCopy copy(dark);
        GameCopy& game = *copy.game;
        QVERIFY(game.load());
        MainWindow& main = game.main();
        main.trace().setTraceShown(true);
        main.show();
        auto* history = main.findChild<QPlainTextEdit*>(QStringLiteral("rtbHistory"));
        QVERIFY(history);
        GameContext& context = game.context();
        // Clears before adding, because textLook calls withText twice and the box must hold
        // exactly one line each time. The add action is copied into the swap, which is used long
        // after this call returns.
        auto line = [&](std::function<void()> add) {
            return TextSwap{[history, add] {
                                history->clear();
                                add();
                            },
                            [history] { history->clear(); }};
        };
        // A chat line of the local player, as Send adds it.
        auto chat = [&](const QString& name, const QString& text, ColourValue colour) {
            // Name and colour are set when the line is drawn, not when the swap is built: all the
            // kinds are built first and measured later, so values set now would be overwritten by
            // the last kind.
            return line([&game, &context, name, text, colour] {
                context.myPlayerName = name;
                context.myChatColour = colour;
                game.session().chat(text);
            });
        };
        auto plain = [&](const QString& text, ColourValue colour) {
            return line([&main, text, colour] { main.addHistory(text, colour, true, false); });
        };
        const QString name = QStringLiteral("WWWWWWWW");  // the colon after it is at the right
        const QString sep = wire::fieldSeparator();
        // One line to measure. A share below 1 keeps the measure to the name at the left of the
        // line, so that the colon at its right end, in another colour, cannot lift the score.
        struct Kind {
            QString what;
            TextSwap swap;
            double share;
            bool chat;
        };
        QList<Kind> kinds;
        const QStringList colourNames{"black", "blue", "olive", "green", "red", "yellow"};
        for (int c = 1; c <= 6; ++c) {
            const ColourValue colour = counterTextColour(c);
            // An empty text leaves the name as the part to measure; the next kind does the reverse
            // with an empty name.
            kinds << Kind{QStringLiteral("chat name in ") + colourNames[c - 1],
                          chat(name, QString(), colour), 0.75, true};
            kinds << Kind{QStringLiteral("chat text of ") + colourNames[c - 1],
                          chat(QString(), QStringLiteral("Wq 42 Wq"), colour), 1.0, true};
        }
        // The hardest colour for a light ground: white drawn as it came on a white box would score
        // 1, so this passes there only if the line is shown in a darker colour.
        kinds << Kind{QStringLiteral("chat name received in white"), line([&main, name] {
                          main.addChatLine(name, QString(), colourValue(255, 255, 255));
                      }),
                      0.75, true};
        kinds << Kind{QStringLiteral("sent trace"),
                      plain("IAm" + sep + "Ann" + sep + "5", SentTraceColour), 1.0, false};
        kinds << Kind{QStringLiteral("received trace"),
                      plain(wire::frameText("Who?"), ReceivedTraceColour), 1.0, false};
        kinds << Kind{QStringLiteral("status"), plain("It is Bob's turn.", StatusColour), 1.0,
                      false};
        kinds << Kind{QStringLiteral("error"), plain("Refused a move from Bob.", ErrorColour),
                      1.0, false};

        QStringList report;
        QStringList failing;
        QList<QRgb> traceColours;
        QList<std::pair<QString, QRgb>> chatColours;
        for (const Kind& k : kinds) {
            // The viewport is the child widget on which the box paints its lines; measuring it
            // leaves out the frame.
            const TextLook look = textLook(history->viewport(), k.swap, k.share);
            report << QStringLiteral("%1 %2").arg(k.what).arg(look.ratio, 0, 'f', 2);
            if (look.ratio < 4.5) failing << report.back();
            // Traced kinds are recognised by the last word of their description, so a new one must
            // end in "trace" to take part in the comparison below. Status and error lines are
            // checked for contrast only.
            if (k.chat)
                chatColours.append({k.what, look.core});
            else if (k.what.endsWith(QLatin1String("trace")))
                traceColours << look.core;
        }
        qInfo().noquote() << (dark ? "dark" : "light") << "palette, history lines:\n"
                          << report.join(QLatin1Char('\n'));
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join(QLatin1Char('\n'))));
        // Compares exact colours, so a difference of one step in one channel is enough. It comes
        // after the contrast check, which has already failed any line that drew nothing and so has
        // no real core colour.
        for (const auto& [what, core] : chatColours)
            QVERIFY2(!traceColours.contains(core), qPrintable(what + " looks like a trace"));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
