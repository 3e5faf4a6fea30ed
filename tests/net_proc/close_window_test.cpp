// Closing the main window of a game against the computer ends the program and its computer
// player, however the window goes: the close a window manager asks for, and the window
// destroyed by another X client on a desktop without one. The real program and the real
// glyphbot, from a program folder of their own, on a virtual X display.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

#include "../childprocesses.h"
#include "../closedport.h"
#include "../xdisplay.h"

namespace {

constexpr int kStepMs = 30000;  // how long any one step may take
constexpr int kToolMs = xdisplay::Display::ToolMs;
using xdisplay::centreOf;

// In the setup dialog: "Play against the computer" (frame position plus its place in it).
const QPoint kPlayComputerButton = centreOf(5295 + 120, 120 + 1905, 2640, 375);

using childprocesses::programOf;

// The children of `parent` that run `program`.
QList<qint64> childrenRunning(qint64 parent, const QString& program) {
    QList<qint64> children;
    for (const auto& child : childprocesses::childrenOf(parent))
        if (child.second == program) children << child.first;
    return children;
}

}  // namespace

class CloseWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    closedport::ClosedPort m_definitions;  // definition lookups fail at once

    // A program folder with the game, glyphbot, the word list and a Settings.ini for one
    // easy computer opponent.
    QString prepareFolder(const QString& name) {
        const QString dir = m_root.filePath(name);
        if (!QDir().mkpath(dir)) return {};
        for (const auto& [from, to] : {std::pair{GLYPHQUEST_PATH, "glyphquest"},
                                       std::pair{GLYPHBOT_PATH, "glyphbot"}}) {
            const QString target = dir + QLatin1Char('/') + QLatin1String(to);
            if (!QFile::copy(QString::fromUtf8(from), target)) return {};
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        if (!QFile::copy(QStringLiteral(DICTIONARY_PATH), dir + QStringLiteral("/dictionary.dic")))
            return {};
        QFile settings(dir + QStringLiteral("/Settings.ini"));
        if (!settings.open(QIODevice::WriteOnly)) return {};
        settings.write("[Players]\r\nNumOf=1\r\nplayer1=Hal\r\n[General]\r\nLastPlayer=Hal\r\n"
                       "[Computer]\r\nOpponents=1\r\nLevel=easy\r\n" +
                       m_definitions.settings());
        return dir;
    }

private slots:
    void initTestCase() {
        QStringList missing = xdisplay::Display::missingTools();
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            missing << QStringLiteral("openbox");
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' ')) +
                                               QStringLiteral(" missing: scripts/deps.sh installs it")));
        QVERIFY(m_root.isValid());
    }

    void closingTheMainWindowEndsTheGameAndItsComputerPlayer_data() {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("the window manager's close (Alt+F4 under openbox)") << true;
        QTest::newRow("destroyed by another X client, no window manager") << false;
    }
    void closingTheMainWindowEndsTheGameAndItsComputerPlayer() {
        QFETCH(bool, windowManager);
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));
        QProcess wm;
        if (windowManager) {
            // A home of its own: no state shared with any other window manager running here.
            QProcessEnvironment wmEnvironment = x.environment();
            const QString wmHome = m_root.filePath(QStringLiteral("openbox-home"));
            QVERIFY(QDir().mkpath(wmHome));
            wmEnvironment.insert(QStringLiteral("HOME"), wmHome);
            wmEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), wmHome + QStringLiteral("/.config"));
            wmEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), wmHome + QStringLiteral("/.cache"));
            wm.setProcessEnvironment(wmEnvironment);
            wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            wm.setStandardOutputFile(QProcess::nullDevice());
            QVERIFY(xdisplay::startProgram(wm, QStringLiteral("openbox"), {}, kToolMs));
            // It manages the display once it names itself on the root window.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return x.tool(QStringLiteral("xprop"),
                                  {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                        .contains("window id");
                },
                kStepMs));
        }
        const auto stopWindowManager = qScopeGuard([&] {
            if (wm.state() == QProcess::NotRunning) return;
            wm.terminate();
            if (!wm.waitForFinished(kToolMs)) wm.kill();
            wm.waitForFinished(kToolMs);
        });

        const QString dir = prepareFolder(windowManager ? QStringLiteral("wm") : QStringLiteral("bare"));
        QVERIFY(!dir.isEmpty());
        QProcess game;
        game.setProcessEnvironment(x.environment());
        game.setWorkingDirectory(dir);
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        QVERIFY(xdisplay::startProgram(game, dir + QStringLiteral("/glyphquest"), {}, kToolMs));
        const auto killGame = qScopeGuard([&] {
            if (game.state() == QProcess::NotRunning) return;
            game.kill();
            game.waitForFinished(kToolMs);
        });
        const qint64 pid = game.processId();

        const QString dialog = x.waitForWindow(pid, QStringLiteral("^Game Setup$"), kStepMs);
        QVERIFY(!dialog.isEmpty());
        QVERIFY(x.moveWindow(dialog, QPoint(1100, 0), kStepMs));
        const QString bot = QFileInfo(dir + QStringLiteral("/glyphbot")).canonicalFilePath();
        QList<qint64> bots;
        // "Play against the computer".
        x.clickAt(dialog, kPlayComputerButton);
        QVERIFY(QTest::qWaitFor(
            [&] {
                bots = childrenRunning(pid, bot);
                return bots.size() == 1;
            },
            kStepMs));
        const qint64 botPid = bots.front();
        const auto killBot = qScopeGuard([&] {
            if (programOf(botPid) == bot) ::kill(static_cast<pid_t>(botPid), SIGKILL);
        });
        // The game has begun: the player's turn.
        const QString main =
            x.waitForWindow(pid, QStringLiteral("^Glyphquest - Your turn$"), kStepMs);
        QVERIFY(!main.isEmpty());

        if (windowManager) {
            x.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
            x.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        } else {
            x.xdotool({QStringLiteral("windowclose"), main});
        }
        QVERIFY2(game.waitForFinished(kStepMs), "the game went on without its window");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QVERIFY2(QTest::qWaitFor([&] { return programOf(botPid) != bot; }, kStepMs),
                 "the computer player went on without the game");
    }
};

QTEST_GUILESS_MAIN(CloseWindowTest)
#include "close_window_test.moc"
