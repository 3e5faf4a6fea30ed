// Two copies of the real program, each started from a folder of its own with its own
// Settings.ini, share one virtual X display. One player hosts and the other joins, all by
// mouse clicks and key presses on the real windows, until the joining copy is connected.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>

#include "../boardshot.h"
#include "../closedport.h"
#include "../xdisplay.h"
#include "game/board.h"
#include "game/dice.h"
#include "loopback.h"

namespace {

constexpr int kStepMs = 20000;  // how long any one step may take
constexpr int kToolMs = xdisplay::Display::ToolMs;
using xdisplay::centreOf;
using xdisplay::Picture;

// Where the setup dialog's controls stand: frame position plus position inside the frame.
const QPoint kGameHostOption((120 + 120) / 15 + 8, (3840 + 960 + 127) / 15);  // on the caption
const QPoint kHostButton = centreOf(120 + 120, 5520 + 360, 4815, 375);
const QPoint kHostBox = centreOf(120 + 120, 5400 + 720, 4815, 285);
const QRect kJoinButton((120 + 120) / 15, (5400 + 1200) / 15, 4815 / 15, 375 / 15);
const QPoint kStartButton = centreOf(120 + 120, 7320 + 1800, 4815, 375);

// In the main window (layout units of its client area): die 0 and Skip Playing A Word.
const QPoint kDie0 = centreOf(9120, 3360, 495, 495);
const QPoint kSkipButton = centreOf(13320, 4920, 1575, 375);

}  // namespace

class TwoProcessesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    closedport::ClosedPort m_definitions;  // the copies' definition lookups fail at once
    xdisplay::Display m_x;
    std::array<std::unique_ptr<QProcess>, 2> m_games;
    std::unique_ptr<RawPeer> m_peer;

    QProcessEnvironment displayEnvironment() const { return m_x.environment(); }
    QByteArray tool(const QString& program, const QStringList& args) { return m_x.tool(program, args); }
    void xdotool(const QStringList& args) { m_x.xdotool(args); }
    void clickAt(const QString& window, QPoint at) { m_x.clickAt(window, at); }
    // The pixels of `area` of a window, as a picture file's bytes.
    QByteArray grab(const QString& window, QRect area) {
        return tool(QStringLiteral("import"),
                    {QStringLiteral("-window"), window, QStringLiteral("-crop"),
                     QStringLiteral("%1x%2+%3+%4")
                         .arg(area.width())
                         .arg(area.height())
                         .arg(area.x())
                         .arg(area.y()),
                     QStringLiteral("+repage"), QStringLiteral("ppm:-")});
    }

    // Moves `window` to `x`, 0 and waits until it stands there.
    bool moveWindow(const QString& window, int x) {
        return m_x.moveWindow(window, QPoint(x, 0), kStepMs);
    }
    // The picture of `area` of `window` once two grabs in a row show the same.
    QByteArray steadyPicture(const QString& window, QRect area) {
        QByteArray last = grab(window, area);
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray now = grab(window, area);
                const bool same = !now.isEmpty() && now == last;
                last = now;
                return same;
            },
            kStepMs);
        return last;
    }
    // The first square of the main window `main` shown highlighted, or -1.
    int highlightedSquare(const QString& main) {
        return boardshot::highlightedSquare(m_x.shot(main));
    }

    // A program folder holding the game, its word list and a Settings.ini that names the
    // player and the port.
    QString prepareFolder(const QString& folder, const QString& player, quint16 port) {
        const QString dir = m_root.filePath(folder);
        if (!QDir().mkpath(dir)) return {};
        const QString program = dir + QStringLiteral("/glyphquest");
        if (!QFile::copy(QStringLiteral(GLYPHQUEST_PATH), program) ||
            !QFile::copy(QStringLiteral(DICTIONARY_PATH), dir + QStringLiteral("/dictionary.dic")))
            return {};
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile settings(dir + QStringLiteral("/Settings.ini"));
        if (!settings.open(QIODevice::WriteOnly)) return {};
        settings.write(QStringLiteral("[Players]\r\nNumOf=1\r\nplayer1=%1\r\n[General]\r\n"
                                      "LastPlayer=%1\r\n[Network]\r\nPort=%2\r\n")
                           .arg(player)
                           .arg(port)
                           .toLatin1() +
                       m_definitions.settings());
        return program;
    }

    // The visible "Game Setup" window of process `pid`, once it is there.
    QString setupDialogOf(qint64 pid) {
        return m_x.waitForWindow(pid, QStringLiteral("^Game Setup$"), kStepMs);
    }

private slots:
    void initTestCase() {
        const QStringList missing = xdisplay::Display::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' ')) +
                                               QStringLiteral(" missing: scripts/deps.sh installs it")));
        QVERIFY(m_root.isValid());
        QVERIFY2(QFile::exists(QStringLiteral(DICTIONARY_PATH)), DICTIONARY_PATH);

        // A display of its own: Xvfb picks a free number.
        QVERIFY(m_x.start(kStepMs));
    }

    // Each case starts its own copies and leaves none behind, whatever order they run in.
    void cleanup() {
        m_peer.reset();
        for (auto& game : m_games) {
            if (!game) continue;
            game->kill();
            game->waitForFinished(kToolMs);
            game.reset();
        }
    }

    void joiningCopyConnectsToTheHost() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();

        // Both copies start; their setup dialogs are moved apart so that neither covers the
        // other.
        const std::array<QString, 2> players{QStringLiteral("Hal"), QStringLiteral("Ann")};
        std::array<QString, 2> dialogs;
        for (std::size_t i = 0; i < 2; ++i) {
            const QString program = prepareFolder(players[i], players[i], port);
            QVERIFY(!program.isEmpty());
            m_games[i] = std::make_unique<QProcess>();
            QProcess& game = *m_games[i];
            game.setProcessEnvironment(displayEnvironment());
            game.setWorkingDirectory(QFileInfo(program).path());
            game.setProcessChannelMode(QProcess::ForwardedChannels);
            QVERIFY(xdisplay::startProgram(game, program, {}, kToolMs));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            dialogs[i] = setupDialogOf(m_games[i]->processId());
            QVERIFY2(!dialogs[i].isEmpty(), qPrintable(players[i]));
        }
        const QString& host = dialogs[0];
        const QString& joiner = dialogs[1];
        QVERIFY(moveWindow(host, 1100));
        QVERIFY(moveWindow(joiner, 1500));

        // Hal: Game Host, then Click to host a game.
        clickAt(host, kGameHostOption);
        clickAt(host, kHostButton);

        // The test itself joins first, as a player named Zed on socket 1.
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_peer = RawPeer::connectTo(port);
                return QTest::qWaitFor([&] { return m_peer->received(QStringLiteral("Who?")); },
                                       1000);
            },
            kStepMs));
        m_peer->send(msg({"IAm", "Zed", "3"}));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return m_peer->received(msg({"IAm", "Hal", "5"}));
            },
            kStepMs));

        // Ann types the host's address, moves to the join button and presses it.
        xdotool({QStringLiteral("windowfocus"), joiner});
        clickAt(joiner, kHostBox);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                 QStringLiteral("127.0.0.1")});
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        const QPoint join = kJoinButton.center();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), joiner,
                 QString::number(join.x()), QString::number(join.y())});
        const QByteArray enabled = steadyPicture(joiner, kJoinButton);
        QVERIFY(!enabled.isEmpty());
        clickAt(joiner, join);

        // The host registers Ann from the "IAm" that her copy sends together with "Successfully
        // connected to server", and announces her to the players already there.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return m_peer->received(msg({"NewPlayer", "Ann", "5"}));
                     },
                     kStepMs),
                 qPrintable(m_peer->allFrames().join(QLatin1Char('|'))));
        // Her join button is disabled now: it no longer looks as it did.
        QVERIFY(QTest::qWaitFor([&] { return grab(joiner, kJoinButton) != enabled; }, kStepMs));
        for (const auto& game : m_games) QCOMPARE(game->state(), QProcess::Running);
    }

    // A real host and a real glyphbot process: the host plays its first turn by clicks on the
    // highlighted squares, then the bot joins in as a joining copy does and plays one whole
    // turn, which the test sees as a third player.
    void botJoinsARealHostAndPlaysOneTurn() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        const QString program = prepareFolder(QStringLiteral("BotHost"), QStringLiteral("Hal"), port);
        QVERIFY(!program.isEmpty());
        const QString botDir = m_root.filePath(QStringLiteral("Bot"));
        QVERIFY(QDir().mkpath(botDir));
        QVERIFY(QFile::copy(QStringLiteral(GLYPHBOT_PATH), botDir + QStringLiteral("/glyphbot")));
        QVERIFY(QFile::copy(QStringLiteral(DICTIONARY_PATH), botDir + QStringLiteral("/dictionary.dic")));
        QFile::setPermissions(botDir + QStringLiteral("/glyphbot"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess game;
        game.setProcessEnvironment(displayEnvironment());
        game.setWorkingDirectory(QFileInfo(program).path());
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        QVERIFY(xdisplay::startProgram(game, program, {}, kToolMs));
        const QString dialog = setupDialogOf(game.processId());
        QVERIFY(!dialog.isEmpty());
        QVERIFY(moveWindow(dialog, 1100));
        clickAt(dialog, kGameHostOption);
        clickAt(dialog, kHostButton);

        // The bot joins first (socket 1), the test second (socket 2).
        QProcess bot;
        bot.setProcessChannelMode(QProcess::SeparateChannels);
        QVERIFY(xdisplay::startProgram(
            bot, botDir + QStringLiteral("/glyphbot"),
            {QStringLiteral("--host"), QStringLiteral("127.0.0.1:%1").arg(port),
             QStringLiteral("--name"), QStringLiteral("Robo"), QStringLiteral("--colour"),
             QStringLiteral("2"), QStringLiteral("--level"), QStringLiteral("hard"),
             QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--pace"),
             QStringLiteral("0")},
            kToolMs));
        QByteArray botSaid;
        QVERIFY(QTest::qWaitFor(
            [&] {
                botSaid += bot.readAllStandardError();
                return botSaid.contains("joined the game");
            },
            kStepMs));
        std::unique_ptr<RawPeer> peer;
        QVERIFY(QTest::qWaitFor(
            [&] {
                peer = RawPeer::connectTo(port);
                return QTest::qWaitFor([&] { return peer->received(QStringLiteral("Who?")); }, 1000);
            },
            kStepMs));
        peer->send(msg({"IAm", "Zed", "3"}));
        QVERIFY2(QTest::qWaitFor([&] { return peer->received(msg({"NewPlayer", "Robo", "2"})); }, kStepMs),
                 qPrintable(peer->allFrames().join(QLatin1Char('|'))));
        clickAt(dialog, kStartButton);
        QVERIFY2(QTest::qWaitFor([&] { return peer->received(msg({"GameStarted"})); }, kStepMs),
                 qPrintable(peer->allFrames().join(QLatin1Char('|'))));

        // Hal's turn, by clicks: a die, then a highlighted square as long as there is one,
        // Skip when there is none; until the bot's first move arrives.
        QString main;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QByteArray out = tool(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(game.processId()),
                                             QStringLiteral("--name"),
                                             QStringLiteral("^Glyphquest( - Your turn)?$")});
                main = QString::fromLatin1(out).split(QLatin1Char('\n')).first().trimmed();
                return !main.isEmpty();
            },
            kStepMs));
        const auto robotMoves = [&] {
            QList<int> squares;
            for (const QString& f : peer->allFrames()) {
                const wire::ReceivedMessage m(f);
                if (m.keyword() == QStringLiteral("Move") && m.field(1) == QStringLiteral("Robo"))
                    squares << m.field(2)->toInt();
            }
            return squares;
        };
        const Board& board = Board::instance();
        QElapsedTimer clock;
        clock.start();
        while (robotMoves().isEmpty() && clock.elapsed() < 4 * kStepMs) {
            const Picture shot = m_x.shot(main);
            if (shot.width == 0) continue;
            const int top = boardshot::clientTop(shot);
            const int target = boardshot::highlightedSquare(shot);
            if (target >= 0) {
                const QRectF r = board.square(target).rect();
                clickAt(main, QPoint(int(r.center().x() / 15), int(r.center().y() / 15) + top));
                // The counter moves there: the square is no longer offered.
                (void)QTest::qWaitFor([&] { return !boardshot::squareLit(m_x.shot(main), target); },
                                      3000);
            } else {
                clickAt(main, kDie0 + QPoint(0, top));
                // The roll ends with the targets of the first die highlighted, or none.
                (void)QTest::qWaitFor([&] { return highlightedSquare(main) >= 0; }, 3000);
                clickAt(main, kSkipButton + QPoint(0, top));
            }
        }

        // The bot's whole turn: its counter onto a letter square, five dice at least, its end
        // of turn; the host then hands the turn to the test's player on socket 2 at once (any
        // box the host shows meanwhile is closed with Return).
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (peer->received(msg({"YourTurn"}))) return true;
                         if (robotMoves().size() < 1 + Dice::Count) return false;
                         const QByteArray out = tool(
                             QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(game.processId()),
                              QStringLiteral("--name"), QStringLiteral(".")});
                         for (const QByteArray& w : out.split('\n')) {
                             const QString window = QString::fromLatin1(w.trimmed());
                             if (window.isEmpty() || window == main) continue;
                             xdotool({QStringLiteral("key"), QStringLiteral("--window"), window,
                                      QStringLiteral("Return")});
                         }
                         return QTest::qWaitFor([&] { return peer->received(msg({"YourTurn"})); },
                                                1000);
                     },
                     4 * kStepMs),
                 qPrintable(peer->allFrames().join(QLatin1Char('|'))));
        const QList<int> moves = robotMoves();
        QVERIFY2(moves.size() >= 1 + Dice::Count, qPrintable(QString::number(moves.size())));
        QVERIFY(!board.isSpecial(moves.front()));
        QCOMPARE(bot.state(), QProcess::Running);

        // SIGTERM: the bot says "Leaving" (passed on by the host) and ends.
        bot.terminate();
        QVERIFY(bot.waitForFinished(kStepMs));
        QCOMPARE(bot.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bot.exitCode(), 0);
        QVERIFY(QTest::qWaitFor([&] { return peer->received(msg({"Leaving", "Robo"})); }, kStepMs));
        QVERIFY((botSaid + bot.readAllStandardError()).contains("leaving the game"));
        peer.reset();
        game.kill();
        game.waitForFinished(kToolMs);
    }

    void cleanupTestCase() {
        m_peer.reset();
        for (auto& game : m_games) {
            if (!game) continue;
            game->kill();
            game->waitForFinished(kToolMs);
        }
    }
};

QTEST_GUILESS_MAIN(TwoProcessesTest)
#include "two_processes_test.moc"
