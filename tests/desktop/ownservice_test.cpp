// The game's own definitions service as the game starts: the setup dialog does not wait for
// it, a lookup made meanwhile does (within the lookup's limit), and a service that fails later
// is told in the message history.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "definitionlookup.h"
#include "gamecopy.h"
#include "gamestart.h"
#include "mainwindow.h"
#include "setupdialog.h"
#include "startfolder.h"
#include "words/definitionpage.h"

using startfolder::answers;
using startfolder::freePort;
using startfolder::historyText;
using startfolder::viewText;
using startfolder::writeFile;

class OwnServiceTest : public QObject {
    Q_OBJECT
private:
    // All tests of this class share this folder, so each one gives its game and its scripts names
    // of their own.
    QTemporaryDir m_root;

    // A program folder whose definitions host is `host`, and the options that start `program`
    // as its service.
    GameStart::Options game(const QString& name, const QByteArray& host, const QString& program) {
        // The home is a folder under m_root too and has a space in its name, which keeps the
        // player's real home out of the test. Options are returned before anything starts; the
        // caller can pass them straight to GameStart.
        const QString dir = m_root.filePath(name);
        startfolder::writeGameFolder(dir, host);
        GameStart::Options o;
        o.programDir = dir;
        o.environment.home = m_root.filePath(name + " home");
        QDir().mkpath(o.environment.home);
        o.definitionsProgram = program;
        return o;
    }
    // A service program: a shell script running `body`.
    QString script(const QString& name, const QByteArray& body) {
        // The file is run directly as a program, so it needs the owner's execute permission as
        // well as the #! line.
        const QString path = m_root.filePath(name);
        writeFile(path, "#!/bin/sh\n" + body + "\n",
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

private slots:
    void theDialogShowsFirstAndALookupWaitsForTheService() {
        // The service starts only once the test says so.
        const QString go = m_root.filePath("go");
        // The script polls for the file "go" up to 400 times, 0.05 seconds apart, so it gives up
        // waiting after about 20 seconds and starts the service anyway. exec replaces the shell,
        // so the process the game started becomes the service itself, with the game's arguments
        // passed on unchanged.
        const QString late =
            script("late glyphdefs", "i=0; while [ ! -e '" + go.toUtf8() +
                                         "' ] && [ $i -lt 400 ]; do sleep 0.05; "
                                         "i=$((i+1)); done; exec '" GLYPHDEFS_PATH "' \"$@\"");
        const quint16 port = freePort();
        GameStart start(game("late", "127.0.0.1:" + QByteArray::number(port), late));
        QVERIFY(start.load());
        QVERIFY(start.game().setup().isVisible());
        // running() speaks of the process, not of its port: the script is already running here,
        // while the next check finds nobody answering.
        QTRY_VERIFY_WITH_TIMEOUT(start.definitions().running(), 30000);
        QVERIFY(!answers("127.0.0.1", port));
        // A service that is merely late is not a failure, so nothing is told.
        QVERIFY(start.notices().isEmpty());

        // Creating the file releases the script. The lookup is made at once, most likely before
        // the port is open, and has to wait for it.
        writeFile(go, "");
        start.game().main().lookup().setTimeoutMs(20000);  // a slow machine's cold start
        start.game().main().requestLookup(QStringLiteral("cats"));
        // The test waits 30 seconds against the lookup's 20, so a lookup that times out shows its
        // own page before the test gives up.
        QTRY_VERIFY_WITH_TIMEOUT(viewText(start.game()).contains("feline"), 30000);
        QVERIFY(start.notices().isEmpty());
        start.game().setup().close();
    }

    void theServiceListensWhereTheGameAsks_data() {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("listen");
        QTest::newRow("IPv4") << QByteArray("127.0.0.1") << "127.0.0.1";
        QTest::newRow("name") << QByteArray("localhost") << "127.0.0.1";
        QTest::newRow("IPv6") << QByteArray("[::1]") << "::1";
    }
    void theServiceListensWhereTheGameAsks() {
        QFETCH(QByteArray, host);
        QFETCH(QString, listen);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const QString said = m_root.filePath(row + " arguments");
        // The script notes its arguments in a file before it turns into the real service, so the
        // test can compare the exact command line and still get a definition.
        const QString told = script(row + " glyphdefs", "echo \"$@\" > '" + said.toUtf8() +
                                                            "'; exec '" GLYPHDEFS_PATH "' \"$@\"");
        const quint16 port =
            freePort(listen == "::1" ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
        GameStart start(game(row, host + ':' + QByteArray::number(port), told));
        QVERIFY(start.load());
        start.game().main().lookup().setTimeoutMs(20000);  // a slow machine's cold start
        start.game().main().requestLookup(QStringLiteral("cats"));
        QTRY_VERIFY_WITH_TIMEOUT(viewText(start.game()).contains("feline"), 30000);
        QFile arguments(said);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // The meaning is already on screen, so the script must have written its arguments by now.
        // trimmed() drops the newline that echo adds.
        QCOMPARE(QString::fromUtf8(arguments.readAll()).trimmed(),
                 "--listen " + listen + " --port " + QString::number(port));
        QVERIFY(answers(listen, port));
        QVERIFY(start.notices().isEmpty());
        start.game().setup().close();
    }

    void aHostThatTakesNoConnectionHoldsNothing() {
        // A listener whose queue is full: a connection to it neither succeeds nor fails.
        const int full = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The braces zero the structure, so sin_port is 0 and bind() lets the system choose the
        // port; getsockname() then fills in the real one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(::bind(full, reinterpret_cast<sockaddr*>(&address), length) == 0);
        QVERIFY(::listen(full, 0) == 0);
        QVERIFY(::getsockname(full, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        // With a backlog of 0, Linux queues this one connection, and nobody accepts it. It must
        // stay open until the end of the test, or the queue would no longer be full.
        const int first = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(::connect(first, reinterpret_cast<sockaddr*>(&address), length) == 0);
        const quint16 port = ntohs(address.sin_port);

        GameStart start(
            game("full", "127.0.0.1:" + QByteArray::number(port), QStringLiteral(GLYPHDEFS_PATH)));
        QVERIFY(start.load());
        // load() has returned while the question is still open: nothing has been started yet.
        QVERIFY(start.definitions().starting());
        QVERIFY(!start.definitions().running());
        // The game's own service is then started there, and cannot listen beside the other.
        QTRY_COMPARE_WITH_TIMEOUT(start.notices().size(), 1, 30000);
        QVERIFY2(start.notices().front().contains("could not be started"),
                 qPrintable(start.notices().front()));
        QVERIFY(!start.definitions().starting());
        start.game().setup().close();
        ::close(first);
        ::close(full);
    }

    void aServiceThatEndsAtOnceIsToldLater() {
        // The script ends with an error code before it could listen.
        const QString broken = script("broken glyphdefs", "exit 3");
        GameStart start(game("broken", "127.0.0.1:" + QByteArray::number(freePort()), broken));
        // load() still succeeds: a missing definitions service does not keep the game from
        // starting.
        QVERIFY(start.load());
        QVERIFY(start.game().setup().isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(start.notices().size(), 1, 10000);
        const QString notice = start.notices().front();
        QVERIFY2(notice.startsWith("The definitions service " + QDir::toNativeSeparators(broken) +
                                   " could not be started at 127.0.0.1:"),
                 qPrintable(notice));
        QVERIFY2(notice.contains("it ended at once"), qPrintable(notice));
        QVERIFY(notice.endsWith("cannot show their meanings."));
        // The notice is in the list first and may reach the history later, so this waits; the
        // count then makes sure it was not written twice.
        QTRY_VERIFY(historyText(start.game()).contains(notice));
        QCOMPARE(historyText(start.game()).count(notice), 1);
        QVERIFY(!start.definitions().running());
        start.game().setup().close();
    }

    void aServiceThatNeverListensEndsInThePageThatNamesIt() {
        // The process stays alive but never opens the port, so there is no ending to report and
        // only the lookup's time limit can finish the wait. Thanks to exec, stopping the started
        // process stops sleep itself.
        const QString mute = script("mute glyphdefs", "exec sleep 60");
        GameStart start(game("mute", "127.0.0.1:" + QByteArray::number(freePort()), mute));
        QVERIFY(start.load());
        start.game().main().lookup().setTimeoutMs(300);
        start.game().main().requestLookup(QStringLiteral("cats"));
        QTRY_VERIFY_WITH_TIMEOUT(viewText(start.game()).contains("does not answer"), 30000);
        // The service is the game's own on this machine, so the page must not send the player to
        // check the internet connection.
        QVERIFY(!viewText(start.game()).contains("internet"));
        // A page that reports a failure must not be kept in the cache as the meaning of the word.
        QVERIFY(!QFileInfo::exists(start.paths().cacheFolder + "/cats.htm"));
        start.game().setup().close();
    }
};

// Real windows are opened here, so a full application object is needed, unlike in a test without a
// GUI.
QTEST_MAIN(OwnServiceTest)
#include "ownservice_test.moc"
