// The installed game's own definitions service as a player meets it: run from an install tree
// (a DESTDIR whose path holds spaces) as an ordinary user with a HOME of its own, the game
// starts the installed glyphdefs on the loopback address its definitions host names (without
// one: on the player's own address), and the service ends with the game. The folder of the
// installed programs comes in $GLYPHQUEST_INSTALLED_PROGRAMS.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "definitionlookup.h"
#include "fetchnow.h"

namespace {

constexpr int kStepMs = 20000;  // how long any one step may take

QString installed(const QString& program) {
    return qEnvironmentVariable("GLYPHQUEST_INSTALLED_PROGRAMS") + QLatin1Char('/') + program;
}

quint16 freePort(const QHostAddress& on) {
    QTcpServer probe;
    return probe.listen(on, 0) ? probe.serverPort() : 0;
}

bool answers(const QHostAddress& on, quint16 port) {
    QTcpSocket probe;
    probe.connectToHost(on, port);
    return probe.waitForConnected(1000);
}

}  // namespace

class InstalledDefinitionsTest : public QObject {
    Q_OBJECT

    // Starts the installed game: a definition is served at `host` (`on`:`port`) while it runs,
    // and nothing answers there once it has ended.
    void theGameServesUntilItEnds(const QString& host, const QHostAddress& on, quint16 port) {
        QProcess game;
        game.setWorkingDirectory(QDir::homePath());
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(installed(QStringLiteral("glyphquest")), {});
        QVERIFY(game.waitForStarted(kStepMs));
        QString reply;
        const bool served = QTest::qWaitFor(
            [&] {
                reply = fetchNow(host, "/browse/CATS", 2000, 32767);
                return reply.contains(QStringLiteral("feline"));
            },
            kStepMs);
        QVERIFY2(served, qPrintable(host + QStringLiteral(": ") + reply.left(200)));

        game.terminate();
        QVERIFY(game.waitForFinished(kStepMs));
        QVERIFY2(QTest::qWaitFor([&] { return !answers(on, port); }, kStepMs),
                 "the service outlived the game");
    }

private slots:
    void theServiceListensWhereTheDefinitionsHostIs_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("hostText");
        QTest::newRow("IPv4") << "127.0.0.1"
                              << "127.0.0.1";
        QTest::newRow("IPv6") << "::1"
                              << "[::1]";
    }
    void theServiceListensWhereTheDefinitionsHostIs() {
        QFETCH(QString, address);
        QFETCH(QString, hostText);
        const QHostAddress on(address);
        const quint16 port = freePort(on);
        QVERIFY(port != 0);
        const QString host = hostText + QLatin1Char(':') + QString::number(port);

        const QString config = QDir::homePath() + QStringLiteral("/.config/glyphquest");
        QVERIFY(QDir().mkpath(config));
        QFile settings(config + QStringLiteral("/Settings.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Definitions]\r\nDefinitionHost=" + host.toLatin1() + "\r\n");
        settings.close();

        theGameServesUntilItEnds(host, on, port);
    }

    void aPlayerWithoutSettingsHasAServiceOnTheirOwnAddress() {
        QFile::remove(QDir::homePath() + QStringLiteral("/.config/glyphquest/Settings.ini"));
        const QString host = DefinitionLookup::defaultDefinitionHost();
        const QHostAddress on(host.section(QLatin1Char(':'), 0, 0));
        const quint16 port = DefinitionLookup::DefaultDefinitionPort;
        QVERIFY2(!answers(on, port), qPrintable(host + QStringLiteral(" is taken already")));

        theGameServesUntilItEnds(host, on, port);
    }
};

QTEST_GUILESS_MAIN(InstalledDefinitionsTest)
#include "installed_defs_test.moc"
