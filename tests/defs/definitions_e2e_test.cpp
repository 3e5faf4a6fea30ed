// Starts the real definitions service on a free loopback port and looks words up through it.
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "fetchnow.h"
#include "definitionlookup.h"
#include "words/cachename.h"

namespace {

// A file that cannot be opened reads as empty, so a missing cache page fails the content checks
// that follow.
QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// The tests share no state: each starts its own service process on a port of its own, so they can
// run in any order.
class DefinitionsEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void looksWordsUpThroughTheRealService();
    void answersWhileIdleClientsHangOn();
    void listensOnTheLoopbackAddressItIsAskedFor_data();
    void listensOnTheLoopbackAddressItIsAskedFor();
    void refusesAnAddressThatIsNotLoopback_data();
    void refusesAnAddressThatIsNotLoopback();
};

namespace {

// Starts the service on a free port; returns "127.0.0.1:PORT", or empty.
QString startService(QProcess& service) {
    // Port 0 lets the system pick a free port; the service reports the real one in its first line
    // of output.
    service.start(QStringLiteral(GLYPHDEFS_PATH), {"--port", "0"});
    if (!service.waitForStarted(5000)) return QString();
    QString line;
    // Output may come in pieces, so it is gathered until a whole line is there. The loop also ends
    // when nothing comes for 10 s or the process exits, and then the match below fails.
    while (!line.contains('\n') && service.waitForReadyRead(10000)) {
        line += QString::fromUtf8(service.readAllStandardOutput());
    }
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^listening on (127\.0\.0\.1:\d+)\n)").match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

void DefinitionsEndToEndTest::answersWhileIdleClientsHangOn() {
    QProcess service;
    const QString host = startService(service);
    QVERIFY(!host.isEmpty());
    // The part after the colon: "host:45123" gives 45123.
    const quint16 port = host.section(':', 1).toUShort();
    // Connections that never send a byte must not hold up the game's lookup (it waits 4 s).
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // The sockets stay in `idle`, and so stay open, until the test returns. They are held by
    // pointer because a QTcpSocket can be neither copied nor moved.
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(idle.back()->waitForConnected(2000));
    }
    for (const char* word : {"/browse/CAT", "/browse/DOG", "/browse/GEESE"}) {
        QVERIFY2(fetchNow(host, word, 4000, 32767).contains("<TABLE>"), word);
    }
    service.terminate();
    // The service must also stop within 5 s while those 100 connections are still open.
    QVERIFY(service.waitForFinished(5000));
}

void DefinitionsEndToEndTest::listensOnTheLoopbackAddressItIsAskedFor_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4") << "127.0.0.1"
                          << "127.0.0.1";
    // The service prints an IPv6 address in brackets, so that the port's colon can be told from
    // the address's own.
    QTest::newRow("IPv6") << "::1"
                          << "[::1]";
}

void DefinitionsEndToEndTest::listensOnTheLoopbackAddressItIsAskedFor() {
    QFETCH(QString, address);
    QFETCH(QString, shown);
    QTcpServer probe;
    // Some machines and containers have no IPv6 loopback; that is a reason to skip the row, not to
    // fail it. The probe's port is not reused, as the service picks its own.
    if (!probe.listen(QHostAddress(address), 0)) QSKIP("this loopback address is not available");
    probe.close();

    QProcess service;
    service.start(QStringLiteral(GLYPHDEFS_PATH), {"--listen", address, "--port", "0"});
    QVERIFY(service.waitForStarted(5000));
    QString line;
    while (!line.contains('\n') && service.waitForReadyRead(10000)) {
        line += QString::fromUtf8(service.readAllStandardOutput());
    }
    // The address is escaped because an unescaped "[::1]" would be read as a set of characters,
    // and each dot would match anything.
    const QRegularExpressionMatch match =
        QRegularExpression("^listening on " + QRegularExpression::escape(shown) + R"(:(\d+)\n)")
            .match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line + service.readAllStandardError()));
    const quint16 port = match.captured(1).toUShort();

    QTcpSocket client;
    client.connectToHost(QHostAddress(address), port);
    QVERIFY(client.waitForConnected(30000));
    // A plain HTTP/1.0 request does not ask to keep the connection, so the service closes it after
    // the reply, and that ends the loop below.
    client.write("GET /browse/CAT HTTP/1.0\r\n\r\n");
    QByteArray answer;
    while (client.state() == QAbstractSocket::ConnectedState && client.waitForReadyRead(30000)) {
        answer += client.readAll();
    }
    // Picks up bytes that arrived together with the close, after which the loop is no longer
    // entered.
    answer += client.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK\r\n"), answer.left(200).constData());
    QVERIFY(answer.contains("feline mammal"));

    // The other loopback family is not served: the connection is refused at once.
    QTcpSocket other;
    // Same port, other family: the IPv4 address for an IPv6 row and the reverse.
    other.connectToHost(
        address.contains(':') ? QHostAddress::LocalHost : QHostAddress::LocalHostIPv6, port);
    QVERIFY(!other.waitForConnected(30000));

    service.terminate();
    QVERIFY(service.waitForFinished(5000));
}

// Two kinds of refusal: a valid address outside loopback, and text that is not a bare address. A
// name is not resolved, even "localhost", and the IPv4-mapped form of a loopback address does not
// count as loopback.
void DefinitionsEndToEndTest::refusesAnAddressThatIsNotLoopback_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("why");
    QTest::newRow("any IPv4") << "0.0.0.0"
                              << "not a loopback address";
    QTest::newRow("a LAN address") << "192.168.1.5"
                                   << "not a loopback address";
    QTest::newRow("any IPv6") << "::"
                              << "not a loopback address";
    QTest::newRow("a global IPv6") << "2001:db8::1"
                                   << "not a loopback address";
    QTest::newRow("IPv4 mapped") << "::ffff:127.0.0.1"
                                 << "not a loopback address";
    QTest::newRow("a name") << "localhost"
                            << "not an IP address";
    QTest::newRow("brackets") << "[::1]"
                              << "not an IP address";
    QTest::newRow("with a port") << "127.0.0.1:8466"
                                 << "not an IP address";
    QTest::newRow("empty") << ""
                           << "not an IP address";
}

void DefinitionsEndToEndTest::refusesAnAddressThatIsNotLoopback() {
    QFETCH(QString, address);
    QFETCH(QString, why);
    QProcess service;
    service.start(QStringLiteral(GLYPHDEFS_PATH), {"--listen", address, "--port", "0"});
    QVERIFY(service.waitForStarted(5000));
    QVERIFY(service.waitForFinished(5000));
    QCOMPARE(service.exitStatus(), QProcess::NormalExit);
    // Together with NormalExit this tells a deliberate refusal from a crash.
    QCOMPARE(service.exitCode(), 2);
    const QString said = QString::fromUtf8(service.readAllStandardError());
    // The message is compared whole and repeats the address as given; for the empty row it reads
    // "--listen : not an IP address".
    QCOMPARE(said, "glyphdefs: --listen " + address + ": " + why +
                       "; the service listens on loopback only (any 127.x.x.x address or ::1)\n");
    // No "listening on" line may appear, as that is what a starting program waits for.
    QVERIFY(service.readAllStandardOutput().isEmpty());
}

void DefinitionsEndToEndTest::looksWordsUpThroughTheRealService() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcess service;
    // Started here and not through startService(), which passes no dictionary folder. The WordNet
    // files must be installed there for the checks on the text below.
    service.start(QStringLiteral(GLYPHDEFS_PATH),
                  {"--port", "0", "--wordnet", "/usr/share/wordnet"});
    QVERIFY2(service.waitForStarted(5000), qPrintable(service.errorString()));
    QString line;
    while (!line.contains('\n') && service.waitForReadyRead(10000)) {
        line += QString::fromUtf8(service.readAllStandardOutput());
    }
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^listening on 127\.0\.0\.1:(\d+)\n)").match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line + service.readAllStandardError()));

    QFile settings(dir.filePath("Settings.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Sets the host alone, so the service name falls back to "WordNet", which the no-entry page is
    // checked for further down.
    settings.write("[Definitions]\r\nDefinitionHost=127.0.0.1:" + match.captured(1).toLatin1() +
                   "\r\n");
    // Closing flushes the text, so it is on disk before the lookup reads it.
    settings.close();

    GameContext context;
    context.programDir = dir.path();
    DefinitionLookup lookup(context);
    QStringList targets;
    int historyLines = 0;
    lookup.setNavigator([&](const QString& target) { targets << target; });
    lookup.setHistorySink([&](const QString&, ColourValue, bool, bool) { ++historyLines; });

    {

        // Each lookup gets a spy in a scope of its own, so its count starts from 0.
        QSignalSpy shown(&lookup, &DefinitionLookup::shown);

        lookup.lookupDefinition("CAT");

        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);

    }
    const QString cat = readFile(cacheFilePath(dir.path(), "CAT"));
    QCOMPARE(targets.last(), cacheFilePath(dir.path(), "CAT"));
    QVERIFY2(cat.contains("feline mammal usually having thick soft fur"), qPrintable(cat));
    QVERIFY(cat.startsWith("<TABLE>"));
    // The service links words and closes its table; both must be gone after the cut.
    QVERIFY(!cat.contains("<a") && !cat.contains("</TABLE>"));

    {

        QSignalSpy shown(&lookup, &DefinitionLookup::shown);

        // A plural: the service must find the entry of the base form and say so on the page.
        lookup.lookupDefinition("CATS");

        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);

    }
    const QString cats = readFile(cacheFilePath(dir.path(), "CATS"));
    QVERIFY2(cats.contains("feline mammal"), qPrintable(cats));
    QVERIFY(cats.contains("base form of cats"));

    const QString nonsense = QStringLiteral("QZXVBNJ");
    const QString noEntryPath = cacheFilePath(dir.path(), nonsense);
    {
        QSignalSpy shown(&lookup, &DefinitionLookup::shown);
        lookup.lookupDefinition(nonsense);
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    }
    QCOMPARE(targets.last(), noEntryPath);
    const QString noEntry = readFile(noEntryPath);
    QVERIFY(noEntry.startsWith("<HTML><I><b>There is no entry for QZXVBNJ</b><BR>"));
    QVERIFY(noEntry.contains("not found on the WordNet website."));

    // Stopped on purpose between two lookups of the same word: the next one can succeed from the
    // cache alone.
    service.terminate();
    QVERIFY(service.waitForFinished(5000));

    targets.clear();
    {
        QSignalSpy shown(&lookup, &DefinitionLookup::shown);
        lookup.lookupDefinition(nonsense);
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    }
    QCOMPARE(targets.size(), 2);
    QCOMPARE(targets.last(), noEntryPath);
    // The file must be unchanged, so the second lookup has not replaced it with an error page.
    QCOMPARE(readFile(noEntryPath), noEntry);

    // With the service gone, a new word ends in the page that says it does not answer.
    {
        QSignalSpy shown(&lookup, &DefinitionLookup::shown);
        lookup.lookupDefinition("DOG");
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    }
    QVERIFY2(targets.last().contains("does not answer"), qPrintable(targets.last()));
    // Covers all the lookups above. An unusable reply or a failed cache write would have put a
    // line in the history; a service that does not answer must not.
    QCOMPARE(historyLines, 0);
}

QTEST_GUILESS_MAIN(DefinitionsEndToEndTest)
#include "definitions_e2e_test.moc"
