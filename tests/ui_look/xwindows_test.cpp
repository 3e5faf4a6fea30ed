// The game's windows as an X window manager sees them, on a private Xvfb display: the setup
// dialog is transient for its main window (WM_TRANSIENT_FOR), so it stays above it, and a
// second copy started on the same desktop opens its windows a cascade step off the first's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "closedport.h"
#include "screenfit.h"
#include "xdisplay.h"

namespace {

constexpr int kStepMs = 15000;

// A running copy of the built game on display `x`, sharing `home` and `runtime` with others.
struct RunningCopy {
    RunningCopy(const xdisplay::Display& x, const QString& home, const QString& runtime) {
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(GLYPHQUEST_PATH), {});
        if (!process.waitForStarted(kStepMs)) return;
        dialog = x.waitForWindow(process.processId(), QStringLiteral("^Game Setup$"), kStepMs);
        main = x.waitForWindow(process.processId(), QStringLiteral("^Glyphquest$"), kStepMs);
    }
    ~RunningCopy() {
        process.terminate();
        if (!process.waitForFinished(kStepMs)) process.kill();
        process.waitForFinished(kStepMs);
    }
    QProcess process;
    QString dialog;
    QString main;
};

// Fails the test unless the X tools and `more` are installed.
void requireTools(const QStringList& more) {
    QStringList missing = xdisplay::Display::missingTools();
    for (const QString& program : more)
        if (QStandardPaths::findExecutable(program).isEmpty()) missing << program;
    QVERIFY2(missing.isEmpty(),
             qPrintable(missing.join(QLatin1Char(' ')) +
                        QStringLiteral(" missing: scripts/deps.sh installs it")));
}

// A home whose settings ask for definitions at a closed port (no copy starts a definitions
// service of its own), and a runtime folder only its owner may enter.
void prepareHome(const QString& home, const QString& runtime,
                 const closedport::ClosedPort& definitions) {
    const QString config = home + QStringLiteral("/.config/glyphquest");
    QVERIFY(QDir().mkpath(config));
    QFile settings(config + QStringLiteral("/Settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(definitions.settings());
    settings.close();
    QVERIFY(QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

}  // namespace

class XWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void dialogIsTransientAndASecondCopyCascades() {
        requireTools({QStringLiteral("xprop")});
        if (QTest::currentTestFailed()) return;
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));
        QTemporaryDir home;
        QTemporaryDir runtime;
        const closedport::ClosedPort definitions;
        prepareHome(home.path(), runtime.path(), definitions);
        if (QTest::currentTestFailed()) return;

        auto first = std::make_unique<RunningCopy>(x, home.path(), runtime.path());
        QVERIFY(!first->dialog.isEmpty());
        QVERIFY(!first->main.isEmpty());
        const QByteArray transient =
            x.tool(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), first->dialog, QStringLiteral("WM_TRANSIENT_FOR")});
        const QString mainHex = QStringLiteral("0x%1").arg(first->main.toULongLong(), 0, 16);
        QVERIFY2(transient.contains(mainHex.toLatin1()),
                 qPrintable(QString::fromLatin1(transient) + QStringLiteral(" main ") + mainHex));

        RunningCopy second(x, home.path(), runtime.path());
        QVERIFY(!second.dialog.isEmpty());
        QVERIFY(!second.main.isEmpty());
        const QPoint step(screenfit::CascadeStep, screenfit::CascadeStep);
        // Both placed.
        (void)QTest::qWaitFor(
            [&] {
                return x.position(second.dialog) - x.position(first->dialog) == step &&
                       x.position(second.main) - x.position(first->main) == step;
            },
            kStepMs);
        QCOMPARE(x.position(second.dialog) - x.position(first->dialog), step);
        QCOMPARE(x.position(second.main) - x.position(first->main), step);

        // Once the first copy has ended, its place is free for the next.
        first.reset();
        RunningCopy third(x, home.path(), runtime.path());
        QVERIFY(!third.dialog.isEmpty());
        QCOMPARE(x.position(second.dialog) - x.position(third.dialog), step);
    }

    // A window manager places the main window after the program has shown it: the setup
    // dialog still opens over the middle of it.
    void setupDialogOpensOverItsMainWindowUnderAWindowManager() {
        requireTools({QStringLiteral("xprop"), QStringLiteral("openbox")});
        if (QTest::currentTestFailed()) return;
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));
        QTemporaryDir home;
        QTemporaryDir runtime;
        xdisplay::WindowManager wm;
        QVERIFY(wm.start(x, home.filePath(QStringLiteral("openbox")), kStepMs));
        const closedport::ClosedPort definitions;
        prepareHome(home.path(), runtime.path(), definitions);
        if (QTest::currentTestFailed()) return;

        RunningCopy copy(x, home.path(), runtime.path());
        QVERIFY(!copy.dialog.isEmpty());
        QVERIFY(!copy.main.isEmpty());
        // Both framed alike: their client areas share a middle, to a few pixels' rounding.
        QPoint off;
        const auto centred = [&] {
            const QRect dialog = x.geometry(copy.dialog);
            const QRect main = x.geometry(copy.main);
            if (dialog.isEmpty() || main.isEmpty()) return false;
            off = dialog.center() - main.center();
            return std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4;
        };
        (void)QTest::qWaitFor(centred, kStepMs * 2);
        QVERIFY2(centred(),
                 qPrintable(QStringLiteral("dialog off the main window's middle by %1,%2")
                                .arg(off.x())
                                .arg(off.y())));
    }
};

QTEST_MAIN(XWindowsTest)
#include "xwindows_test.moc"
