// The installed programs as a player meets them: run from an install tree (a DESTDIR whose
// path holds spaces), as an ordinary user with a HOME of its own. glyphbot alone joins a host
// and answers it; the installed game starts the installed glyphdefs and plays a round against
// two computer players, each the installed glyphbot; the installed programs speak German under
// LANGUAGE=de; the game opens a saved game named on its command line and keeps it for Continue
// Game when SIGTERM ends it. The folder of the installed programs comes in
// $GLYPHQUEST_INSTALLED_PROGRAMS.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <memory>

#include "../boardshot.h"
#include "../childprocesses.h"
#include "../net/loopback.h"
#include "../xdisplay.h"
#include "game/board.h"
#include "game/savedgame.h"

namespace {

constexpr int kStepMs = 20000;  // how long any one step may take
constexpr int kRoundMs = 120000;  // how long two computer players may take for their turns

using xdisplay::centreOf;

// In the setup dialog: "Play against the computer" (frame position plus its place in the frame).
const QPoint kPlayComputerButton = centreOf(5295 + 120, 120 + 1905, 2640, 375);
// In the main window (layout units of its client area): die 0 and Skip Playing A Word.
const QPoint kDie0 = centreOf(9120, 3360, 495, 495);
const QPoint kSkipButton = centreOf(13320, 4920, 1575, 375);
constexpr int kRollMs = 5000;  // how long a roll and its highlights may take (25 ticks of 25 ms)

QString installed(const QString& program) {
    return qEnvironmentVariable("GLYPHQUEST_INSTALLED_PROGRAMS") + QLatin1Char('/') + program;
}

using childprocesses::childrenOf;

// Bytes process `pid` has written so far (to its sockets and pipes alike).
qint64 writtenBy(qint64 pid) {
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace

class InstalledPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* program : {"glyphquest", "glyphbot", "glyphdefs"}) {
            const QFileInfo file(installed(QString::fromLatin1(program)));
            QVERIFY2(file.isExecutable(), qPrintable(file.filePath()));
        }
        QVERIFY2(!QDir::homePath().isEmpty() && QFileInfo(QDir::homePath()).isWritable(),
                 "HOME must be a folder of this user's own");
    }

    // glyphbot on its own, started by hand: it reads the installed word list and answers a
    // host's "Who?" with its name and colour.
    void glyphbotAloneJoinsAndAnswers() {
        QTcpServer host;
        QVERIFY(host.listen(QHostAddress::LocalHost, 0));
        std::unique_ptr<RawPeer> bot;
        connect(&host, &QTcpServer::newConnection, this, [&] {
            bot = std::make_unique<RawPeer>(host.nextPendingConnection());
            bot->send(msg({"Who?"}));
        });
        QProcess glyphbot;
        glyphbot.setProcessChannelMode(QProcess::SeparateChannels);
        glyphbot.start(installed(QStringLiteral("glyphbot")),
                       {QStringLiteral("--host"), QStringLiteral("127.0.0.1:%1").arg(host.serverPort()),
                        QStringLiteral("--name"), QStringLiteral("Robin"), QStringLiteral("--colour"),
                        QStringLiteral("2")});
        QVERIFY(glyphbot.waitForStarted(kStepMs));
        QByteArray said;
        const bool answered = QTest::qWaitFor(
            [&] {
                said += glyphbot.readAllStandardError();
                return bot && bot->received(msg({"IAm", "Robin", "2"}));
            },
            kStepMs);
        QVERIFY2(answered, said.constData());
        QCOMPARE(glyphbot.state(), QProcess::Running);
        glyphbot.terminate();
        QVERIFY(glyphbot.waitForFinished(kStepMs));
        said += glyphbot.readAllStandardError();
        QVERIFY2(!said.contains("cannot be read"), said.constData());
    }

    // The installed glyphbot and glyphdefs find the installed translations: German under
    // LANGUAGE=de.
    void helpIsInTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("glyphbot") << QStringLiteral("glyphbot")
                                  << QStringLiteral("Ein Computerspieler für Glyphquest");
        QTest::newRow("glyphdefs") << QStringLiteral("glyphdefs")
                                   << QStringLiteral("Der Offline-Bedeutungsdienst von Glyphquest");
    }

    void helpIsInTheDesktopsLanguage() {
        QFETCH(QString, program);
        QFETCH(QString, sentence);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        process.setProcessEnvironment(environment);
        process.start(installed(program), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(kStepMs));
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(help.startsWith(QStringLiteral("Aufruf: %1").arg(program)), qPrintable(help));
        QVERIFY2(help.contains(sentence), qPrintable(help));
    }

    // The installed game under LANGUAGE=de: its setup dialog comes up in German.
    void theGameSpeaksTheDesktopsLanguage() {
        const QStringList missing = xdisplay::Display::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' ')) +
                                               QStringLiteral(" missing: scripts/deps.sh installs it")));
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));
        QProcessEnvironment environment = x.environment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(QDir::homePath());
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(installed(QStringLiteral("glyphquest")), {});
        QVERIFY(game.waitForStarted(kStepMs));
        const QString dialog =
            x.waitForWindow(game.processId(), QStringLiteral("^Spiel einrichten$"), kStepMs);
        QVERIFY(!dialog.isEmpty());
        game.terminate();
        if (!game.waitForFinished(kStepMs)) {
            game.kill();
            game.waitForFinished(kStepMs);
        }
    }

    // `glyphquest FILE`: the saved game opens at once in the main window (no setup dialog),
    // and SIGTERM (the session logging out) keeps it in the data folder for Continue Game.
    void theGameOpensASavedGameFromItsCommandLine() {
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));
        SavedGame saved;
        SavedPlayer me;
        me.name = QStringLiteral("Saved Sam");
        me.colour = 3;
        me.total = 25;
        me.turns = 2;
        me.words = {QStringLiteral("CAT"), QStringLiteral("STAR")};
        me.square = 12;
        saved.players = {me};
        saved.rack[0] = QStringLiteral("Q");
        const QString file = QDir::homePath() + QStringLiteral("/My saved game.glyphquest");
        QVERIFY(writeSavedGameFile(file, saved));

        QProcess game;
        game.setProcessEnvironment(x.environment());
        game.setWorkingDirectory(QDir::homePath());
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(installed(QStringLiteral("glyphquest")), {file});
        QVERIFY(game.waitForStarted(kStepMs));
        const qint64 pid = game.processId();
        QVERIFY(!x.waitForWindow(pid, QStringLiteral("^Glyphquest - Your turn$"), kStepMs).isEmpty());
        QVERIFY(x.windowsOf(pid, QStringLiteral("^Game Setup$")).isEmpty());

        game.terminate();
        QVERIFY(game.waitForFinished(kStepMs));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        const QString kept =
            QDir::homePath() + QStringLiteral("/.local/share/glyphquest/Continue.glyphquest");
        const SavedGameRead read = readSavedGameFile(kept);
        QVERIFY2(read.game, qPrintable(read.reason));
        QCOMPARE(read.game->players.front().name, me.name);
        QCOMPARE(read.game->players.front().total, me.total);
        QCOMPARE(read.game->players.front().words, me.words);
        QCOMPARE(read.game->rack[0], QStringLiteral("Q"));
    }

    // The installed game, by clicks on its windows: "Play against the computer" with two
    // opponents starts two installed glyphbot processes; the player's turn, then both
    // computer players' turns, until the dice are the player's again.
    void theGamePlaysARoundAgainstTwoComputerPlayers() {
        const QStringList missing = xdisplay::Display::missingTools();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' ')) +
                                               QStringLiteral(" missing: scripts/deps.sh installs it")));
        xdisplay::Display x;
        QVERIFY(x.start(kStepMs));

        const QString config = QDir::homePath() + QStringLiteral("/.config/glyphquest");
        QVERIFY(QDir().mkpath(config));
        QFile settings(config + QStringLiteral("/Settings.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // A definitions host on this computer where nothing answers: the game starts its own
        // glyphdefs there.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 definitionsPort = probe.serverPort();
        probe.close();
        settings.write("[Players]\r\nNumOf=1\r\nplayer1=Hal\r\n[General]\r\nLastPlayer=Hal\r\n"
                       "[Computer]\r\nOpponents=2\r\nLevel=easy\r\n[Definitions]\r\n"
                       "DefinitionHost=127.0.0.1:" +
                       QByteArray::number(definitionsPort) + "\r\n");
        settings.close();

        QProcess game;
        game.setProcessEnvironment(x.environment());
        game.setWorkingDirectory(QDir::homePath());
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(installed(QStringLiteral("glyphquest")), {});
        QVERIFY(game.waitForStarted(kStepMs));
        const qint64 pid = game.processId();
        const QString dialog = x.waitForWindow(pid, QStringLiteral("^Game Setup$"), kStepMs);
        QVERIFY(!dialog.isEmpty());
        QVERIFY(x.moveWindow(dialog, QPoint(1100, 0), kStepMs));
        x.clickAt(dialog, kPlayComputerButton);

        // The installed glyphdefs, and two computer players, each the installed glyphbot.
        const QString defs = QFileInfo(installed(QStringLiteral("glyphdefs"))).canonicalFilePath();
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const auto& child : childrenOf(pid))
                    if (child.second == defs) return true;
                return false;
            },
            kStepMs));
        const QString bot = QFileInfo(installed(QStringLiteral("glyphbot"))).canonicalFilePath();
        QList<qint64> botIds;
        const auto bots = [&] {
            botIds.clear();
            for (const auto& child : childrenOf(pid))
                if (child.second == bot) botIds << child.first;
            return botIds.size();
        };
        QVERIFY2(QTest::qWaitFor([&] { return bots() == 2; }, kStepMs), qPrintable(QString::number(bots())));

        // The title says "Your turn" while it is the player's.
        const QString main =
            x.waitForWindow(pid, QStringLiteral("^Glyphquest( - Your turn)?$"), kStepMs);
        QVERIFY(!main.isEmpty());
        // No box may stand in the way: the game against the computer opens none.
        const auto boxes = [&] {
            QStringList others = x.windowsOf(pid, QStringLiteral("."));
            others.removeAll(main);
            return others;
        };

        // The player's turn: a die, then every highlighted square in turn, then Skip. Then the
        // dice are clicked until they offer squares again: the turn has gone round.
        const Board& board = Board::instance();
        const auto highlighted = [&](int* square) {
            *square = boardshot::highlightedSquare(x.shot(main));
            return *square >= 0;
        };
        const auto top = [&] { return boardshot::clientTop(x.shot(main)); };
        // A die clicked, then its roll: it ends with squares highlighted, or the dice were not
        // offered yet and the die is clicked again.
        const auto rollUntilOffered = [&](int ms) {
            QElapsedTimer clock;
            clock.start();
            int square = -1;
            while (clock.elapsed() < ms) {
                x.clickAt(main, kDie0 + QPoint(0, top()));
                (void)QTest::qWaitFor([&] { return highlighted(&square) || !boxes().isEmpty(); },
                                      kRollMs);
                if (square >= 0) return true;
                if (!boxes().isEmpty()) return false;
            }
            return false;
        };
        QVERIFY2(rollUntilOffered(kStepMs), qPrintable(boxes().join(QLatin1Char(' '))));
        QCOMPARE(bots(), 2);
        const QList<qint64> players = botIds;
        // From here on only the computer players write to the host, once the turn is theirs.
        QList<qint64> before;
        for (qint64 id : players) before << writtenBy(id);
        const auto played = [&](int i) { return writtenBy(players[i]) > before[i]; };
        const auto bothPlayed = [&] { return played(0) && played(1); };
        const auto anyPlayed = [&] { return played(0) || played(1); };
        // Every highlighted square in turn; Skip once none is left, until a computer player has
        // the turn (again, should the word phase not be open yet; and a die, should a square
        // have offered all five dice again).
        int moves = 0;
        QElapsedTimer clock;
        clock.start();
        bool passed = false;
        while (!passed && clock.elapsed() < kRoundMs) {
            int square = -1;
            if (highlighted(&square)) {
                const QRectF r = board.square(square).rect();
                x.clickAt(main, QPoint(int(r.center().x() / 15), int(r.center().y() / 15) + top()));
                ++moves;
                // The counter moves there: the square is no longer offered.
                (void)QTest::qWaitFor([&] { return !boardshot::squareLit(x.shot(main), square); },
                                      kRollMs);
                continue;
            }
            x.clickAt(main, kSkipButton + QPoint(0, top()));
            passed = QTest::qWaitFor(anyPlayed, kRollMs);
            if (!passed) {
                x.clickAt(main, kDie0 + QPoint(0, top()));
                (void)QTest::qWaitFor([&] { return highlighted(&square) || anyPlayed(); }, kRollMs);
            }
        }
        QVERIFY2(moves >= 1, "no move was taken");
        QVERIFY2(passed, "the turn did not pass to a computer player");

        const bool round = QTest::qWaitFor(bothPlayed, kRoundMs) && rollUntilOffered(kRoundMs);
        if (!round && qEnvironmentVariableIsSet("GLYPHQUEST_TEST_SHOT"))
            x.tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                              qEnvironmentVariable("GLYPHQUEST_TEST_SHOT")});
        QVERIFY2(round, qPrintable(boxes().join(QLatin1Char(' '))));
        QCOMPARE(bots(), 2);
        QCOMPARE(game.state(), QProcess::Running);

        game.terminate();
        if (!game.waitForFinished(kStepMs)) {
            game.kill();
            game.waitForFinished(kStepMs);
        }
        // The computer players end with the host (a process that has ended has no program).
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (qint64 id : players)
                    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget() == bot)
                        return false;
                return true;
            },
            kStepMs));
    }
};

QTEST_GUILESS_MAIN(InstalledPlayTest)
#include "installed_play_test.moc"
