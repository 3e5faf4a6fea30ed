// The windows on the player's screen: where they would not fit its available area they are
// scaled down as a whole until they fit (layout and fonts by one factor, so they stay sharp),
// Start Game is always fully shown, the setup dialog stays above its main window, and a second
// copy opens its windows a step off the first's. The screen comes from the environment: ctest
// runs the fitting case on offscreen screens of 1366x768 and 1920x1200 at scale 1 and 2.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLockFile>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "fonts.h"
#include "gamecopy.h"
#include "layout.h"
#include "mainwindow.h"
#include "scaledstyle.h"
#include "screenfit.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowdriver.h"
#include "windowslot.h"

namespace {

// A copy of the game in a scratch folder, built with the fit of window slot `slot`.
struct FittedCopy {
    explicit FittedCopy(int slot) {
        screenfit::fitWindows(QGuiApplication::primaryScreen(), slot);
        windowdriver::writeFile(dir.filePath(QStringLiteral("dictionary.dic")), "cat\r\n");
        windowdriver::writeFile(dir.filePath(QStringLiteral("Settings.ini")),
                                "[Definitions]\r\nDefinitionHost=127.0.0.1:1\r\n");
        game = std::make_unique<GameCopy>(dir.path());
        loaded = game->load();
    }
    ~FittedCopy() {
        game.reset();
        layout::setFit(layout::Fit{});
    }
    QTemporaryDir dir;
    std::unique_ptr<GameCopy> game;
    bool loaded = false;
};

// The option and check boxes of `window` whose caption runs under a control beside them.
QStringList coveredCaptions(QWidget* window) {
    QStringList covered;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        QStyle::SubElement contents;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        if (qobject_cast<QRadioButton*>(b)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<QCheckBox*>(b)) {
            contents = QStyle::SE_CheckBoxContents;
        } else {
            continue;
        }
        const QRect inside = b->style()->subElementRect(contents, &option, b);
        const int textRight =
            b->x() + inside.left() + b->fontMetrics().horizontalAdvance(b->text());
        for (QWidget* other :
             b->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == b || !other->isVisible()) continue;
            const QRect g = other->geometry();
            const bool beside =
                g.top() < b->geometry().bottom() && g.bottom() > b->geometry().top();
            if (beside && g.left() > b->x() && g.left() < textRight)
                covered << b->objectName() + QStringLiteral(" under ") + other->objectName();
        }
    }
    return covered;
}

// `window` with room for a frame as large as the frame allowance round its client area.
QRect withFrame(QWidget* window) {
    return QRect(window->frameGeometry().topLeft(), window->size() + layout::FrameAllowance);
}

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void windowsFitTheScreen() {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const QString logical = qEnvironmentVariable("GLYPHQUEST_SCREEN_LOGICAL");
        if (!logical.isEmpty()) {
            QCOMPARE(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), logical);
        }
        FittedCopy copy(0);
        QVERIFY(copy.loaded);
        MainWindow& main = copy.game->main();
        SetupDialog& setup = copy.game->setup();
        const double s = layout::scale();
        qInfo().noquote() << QStringLiteral("screen %1x%2 (device pixel ratio %3): scale %4")
                                 .arg(area.width())
                                 .arg(area.height())
                                 .arg(screen->devicePixelRatio())
                                 .arg(s, 0, 'f', 3);

        const QString expected = qEnvironmentVariable("GLYPHQUEST_EXPECT_SCALE");
        if (expected == QLatin1String("1")) QCOMPARE(s, 1.0);
        if (expected == QLatin1String("below")) QVERIFY2(s < 1.0, qPrintable(QString::number(s)));
        QVERIFY(s >= screenfit::LeastScale);

        // Both windows, frame allowance included, lie inside the screen's available area, and
        // were scaled down no further than needed.
        QVERIFY2(area.contains(withFrame(&main)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(main.x())
                                                                 .arg(main.y())
                                                                 .arg(withFrame(&main).width())
                                                                 .arg(withFrame(&main).height())));
        if (s < 1.0) {
            const double filled = std::max(
                double(withFrame(&main).width()) / area.width(),
                std::max(double(withFrame(&main).height()), double(withFrame(&setup).height())) /
                    area.height());
            QVERIFY2(filled > 0.95, qPrintable(QString::number(filled)));
        }
        auto* start = setup.findChild<QPushButton*>(QStringLiteral("cmdStart"));
        QVERIFY(start);
        for (bool multiplayer : {false, true}) {
            if (multiplayer) {
                QTest::mouseClick(setup.findChild<QPushButton*>(QStringLiteral("cmdMultiPlayer")),
                                  Qt::LeftButton);
            }
            QVERIFY2(area.contains(withFrame(&setup)),
                     multiplayer ? "after Multiplayer Game" : "as the dialog opens");
            // Start Game wholly inside the dialog, so wholly on the screen.
            const QRect button(start->mapTo(&setup, QPoint(0, 0)), start->size());
            QVERIFY2(setup.rect().contains(button),
                     multiplayer ? "after Multiplayer Game" : "as the dialog opens");
        }

        // The layout is unchanged: every size by the one factor.
        QCOMPARE(main.centralWidget()->size(),
                 QSize(layout::px(MainWindow::ClientWidth), layout::px(MainWindow::ClientHeight)));
        for (int i = 0; i < Board::SquareCount; ++i) {
            const Square& sq = main.model().board().square(i);
            QCOMPARE(controls(main).square(i)->geometry(),
                     layout::rect(sq.left, sq.top, sq.size, sq.size));
        }
        QCOMPARE(start->geometry(), layout::rect(120, 1800, 4815, 375));
        QCOMPARE(setup.width(), layout::px(SetupDialog::ClientWidth));
        // Fonts by the same factor, drawn by the font engine at the screen's resolution.
        QCOMPARE(controls(main).square(1)->font().pointSizeF(), 18 * s);
        QCOMPARE(
            setup.findChild<QPushButton*>(QStringLiteral("cmdSinglePlayer"))->font().pointSizeF(),
            9.75 * s);
        QCOMPARE(main.devicePixelRatio(), screen->devicePixelRatio());
        // The style's own sizes by the same factor: every caption clear of its neighbours.
        const QStringList covered = coveredCaptions(&setup);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
        if (s < 1.0) {
            auto* style = qobject_cast<ScaledStyle*>(QApplication::style());
            QVERIFY(style);
            const int base = style->baseStyle()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
            QCOMPARE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                     std::max(1, static_cast<int>(std::lround(base * s))));
            // A drop-down's arrow shrinks with the rest and its text gets the room.
            auto* combo = setup.findChild<QComboBox*>(QStringLiteral("cboComputerPace"));
            QVERIFY(combo);
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const auto part = [&](const QStyle* st, QStyle::SubControl sc) {
                return st->subControlRect(QStyle::CC_ComboBox, &option, sc, combo);
            };
            const QRect arrow = part(style, QStyle::SC_ComboBoxArrow);
            const QRect field = part(style, QStyle::SC_ComboBoxEditField);
            QVERIFY(arrow.width() < part(style->baseStyle(), QStyle::SC_ComboBoxArrow).width());
            QVERIFY(field.width() > part(style->baseStyle(), QStyle::SC_ComboBoxEditField).width());
            QVERIFY(!field.intersects(arrow));
        }
    }

    void setupDialogBelongsToTheMainWindow() {
        FittedCopy copy(0);
        QVERIFY(copy.loaded);
        MainWindow& main = copy.game->main();
        SetupDialog& setup = copy.game->setup();
        QCOMPARE(setup.parentWidget(), &main);
        QVERIFY(setup.isWindow());
        // A dialog's window: window systems keep it above the window it is transient for.
        QCOMPARE(setup.windowType(), Qt::Dialog);
        QVERIFY(setup.windowHandle());
        QCOMPARE(setup.windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(setup.isVisible());
        QVERIFY(main.isVisible());
    }

    void secondCopyOpensOffTheFirst() {
        QTemporaryDir runtime;
        WindowSlot first(runtime.path());
        WindowSlot second(runtime.path());
        QCOMPARE(first.number(), 0);
        QCOMPARE(second.number(), 1);
        FittedCopy a(first.number());
        QVERIFY(a.loaded);
        const QPoint mainA = a.game->main().pos();
        const QPoint setupA = a.game->setup().pos();
        FittedCopy b(second.number());
        QVERIFY(b.loaded);
        // The main windows a cascade step apart; the dialogs apart down and right too (by the
        // step itself when neither copy had to be scaled down).
        const QPoint step(screenfit::CascadeStep, screenfit::CascadeStep);
        QCOMPARE(b.game->main().pos() - mainA, step);
        const QPoint moved = b.game->setup().pos() - setupA;
        QVERIFY2(moved.x() > 0 && moved.y() > 0,
                 qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
        if (layout::scale() == 1.0) QCOMPARE(moved, step);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(withFrame(&b.game->main())));
        QVERIFY(area.contains(withFrame(&b.game->setup())));
    }

    void windowSlotsGoLowestFirstAndComeFreeWithTheirCopy() {
        QTemporaryDir runtime;
        auto a = std::make_unique<WindowSlot>(runtime.path());
        WindowSlot b(runtime.path());
        QCOMPARE(a->number(), 0);
        QCOMPARE(b.number(), 1);
        a.reset();  // the first copy ends
        WindowSlot c(runtime.path());
        QCOMPARE(c.number(), 0);
        WindowSlot d(runtime.path());
        QCOMPARE(d.number(), 2);

        // A copy that died left its lock behind: the number is free again.
        QProcess gone;
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForFinished(5000));
        const qint64 deadPid = gone.processId();
        const QString display = qEnvironmentVariable("DISPLAY");
        qputenv("DISPLAY", ":71");
        {
            WindowSlot fresh(runtime.path());  // another desktop: numbers of its own
            QCOMPARE(fresh.number(), 0);
        }
        QFile stale(runtime.filePath(QStringLiteral("glyphquest-windows-_71-0.lock")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(deadPid > 0 ? deadPid : 999999) + "\nglyphquest\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        WindowSlot revived(runtime.path());
        QCOMPARE(revived.number(), 0);
        if (display.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display.toUtf8());
    }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
