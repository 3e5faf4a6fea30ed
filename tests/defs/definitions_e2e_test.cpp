// Starts the real definitions service on a free loopback port and looks words up through it.
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "definitionclient.h"
#include "definitionlookup.h"
#include "words/cachename.h"

namespace {

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class DefinitionsEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void looksWordsUpThroughTheRealService();
    void answersWhileIdleClientsHangOn();
};

namespace {

// Starts the service on a free port; returns "127.0.0.1:PORT", or empty.
QString StartService(QProcess& service) {
    service.start(QStringLiteral(GLYPHDEFS_PATH), {"--port", "0"});
    if (!service.waitForStarted(5000)) return QString();
    QString line;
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
    const QString host = StartService(service);
    QVERIFY(!host.isEmpty());
    const quint16 port = host.section(':', 1).toUShort();
    // Connections that never send a byte must not hold up the game's lookup (it waits 4 s).
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(idle.back()->waitForConnected(2000));
    }
    for (const char* word : {"/browse/CAT", "/browse/DOG", "/browse/GEESE"}) {
        QVERIFY2(HttpGetBlocking(host, word, 4000, 32767).contains("<TABLE>"), word);
    }
    service.terminate();
    QVERIFY(service.waitForFinished(5000));
}

void DefinitionsEndToEndTest::looksWordsUpThroughTheRealService() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QProcess service;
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
    settings.write("[Definitions]\r\nDefinitionHost=127.0.0.1:" + match.captured(1).toLatin1() +
                   "\r\n");
    settings.close();

    GameContext context;
    context.programDir = dir.path();
    DefinitionLookup lookup(context);
    QStringList targets;
    int historyLines = 0;
    lookup.setNavigator([&](const QString& target) { targets << target; });
    lookup.setHistorySink([&](const QString&, ColourValue, bool, bool) { ++historyLines; });

    lookup.LookupDefinition("CAT");
    const QString cat = ReadFile(CacheFilePath(dir.path(), "CAT"));
    QCOMPARE(targets.last(), CacheFilePath(dir.path(), "CAT"));
    QVERIFY2(cat.contains("feline mammal usually having thick soft fur"), qPrintable(cat));
    QVERIFY(cat.startsWith("<TABLE>"));
    QVERIFY(!cat.contains("<a") && !cat.contains("</TABLE>"));

    lookup.LookupDefinition("CATS");
    const QString cats = ReadFile(CacheFilePath(dir.path(), "CATS"));
    QVERIFY2(cats.contains("feline mammal"), qPrintable(cats));
    QVERIFY(cats.contains("base form of cats"));

    const QString nonsense = QStringLiteral("QZXVBNJ");
    const QString noEntryPath = CacheFilePath(dir.path(), nonsense);
    lookup.LookupDefinition(nonsense);
    QCOMPARE(targets.last(), noEntryPath);
    const QString noEntry = ReadFile(noEntryPath);
    QVERIFY(noEntry.startsWith("<HTML><I><b>There is no entry for QZXVBNJ</b><BR>"));
    QVERIFY(noEntry.contains("not found on the WordNet website."));

    service.terminate();
    QVERIFY(service.waitForFinished(5000));

    targets.clear();
    lookup.LookupDefinition(nonsense);
    QCOMPARE(targets.size(), 2);
    QCOMPARE(targets.last(), noEntryPath);
    QCOMPARE(ReadFile(noEntryPath), noEntry);

    // With the service gone, a new word ends in the null-reply page.
    lookup.LookupDefinition("DOG");
    QVERIFY(targets.last().startsWith("about:<HTML><I><b>The server returned a null reply."));
    QCOMPARE(historyLines, 0);
}

QTEST_GUILESS_MAIN(DefinitionsEndToEndTest)
#include "definitions_e2e_test.moc"
