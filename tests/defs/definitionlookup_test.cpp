#include "definitionlookup.h"

#include <poll.h>
#include <sys/socket.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

#include "fakehttpserver.h"
#include "words/cachename.h"
#include "words/definitionpage.h"

namespace {

struct HistoryLine {
    QString text;
    ColourValue colour;
    bool bold;
    bool italic;
};

QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Every file below `dir`, as paths relative to it.
QStringList FilesBelow(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

}  // namespace

class DefinitionLookupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void definitionIsCutCachedAndShown();
    void noEntryIsCachedEvenBesideATable();
    void nullRepliesShowTheNullPageAndCacheNothing_data();
    void nullRepliesShowTheNullPageAndCacheNothing();
    void unusableRepliesGoToTheHistoryInRed_data();
    void unusableRepliesGoToTheHistoryInRed();
    void aCachedWordIsShownWithoutARequest();
    void oddWordsNeverLeaveTheCacheFolder();
    void wordsFromOutsideAreEscapedInPages();
    void theRequestDispatchesNoOtherHandler();
    void requestsInOneEventGiveOneLookupOfTheLast();
    void settingsComeFromSettingsIni();
    void aStartingServiceIsWaitedForWithinTheLimit();

private:
    QString path(const QString& word) const { return CacheFilePath(m_dir->path(), word); }
    QString about(const QString& html) const { return QStringLiteral("about:") + html; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<GameContext> m_context;
    std::unique_ptr<DefinitionLookup> m_lookup;
    QStringList m_targets;
    QList<HistoryLine> m_history;
};

void DefinitionLookupTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server = std::make_unique<FakeHttpServer>();
    WriteFile(
        m_dir->filePath("Settings.ini"),
        "[Definitions]\r\nDefinitionHost=" + QByteArray::fromStdString(m_server->hostAndPort()) +
            "\r\nDefinitionServiceName=Test Words\r\n");
    m_context = std::make_unique<GameContext>();
    m_context->programDir = m_dir->path();
    m_lookup = std::make_unique<DefinitionLookup>(*m_context);
    m_lookup->setTimeoutMs(400);
    m_targets.clear();
    m_history.clear();
    m_lookup->setNavigator([this](const QString& target) { m_targets << target; });
    m_lookup->setHistorySink(
        [this](const QString& text, ColourValue colour, bool bold, bool italic) {
            m_history << HistoryLine{text, colour, bold, italic};
        });
}

void DefinitionLookupTest::cleanup() {
    m_lookup.reset();
    m_server.reset();
    m_dir.reset();
}

void DefinitionLookupTest::definitionIsCutCachedAndShown() {
    m_server->setBody(
        "<HTML><HEAD></HEAD><TABLE>ab<a href=\"/x\">CAT</a><BR>cde</TABLE>tail</HTML>");
    m_lookup->LookupDefinition("CAT");

    QCOMPARE(m_server->requests(), std::vector<std::string>{"GET /browse/CAT HTTP/1.0"});
    QCOMPARE(m_targets,
             QStringList({about(R"(<HTML><b>Checking meaning of "CAT" on Test Words</b></HTML>)"),
                          path("CAT")}));
    QCOMPARE(path("CAT"), m_dir->path() + "/Cache/CAT.htm");
    QCOMPARE(ReadFile(path("CAT")), QStringLiteral("<TABLE>ab<BR>cde\n"));
    QVERIFY(m_history.isEmpty());
}

void DefinitionLookupTest::noEntryIsCachedEvenBesideATable() {
    m_server->setBody("<TABLE>x</TABLE><p>No entry found for QZX</p>");
    m_lookup->LookupDefinition("QZX");

    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), path("QZX"));
    QCOMPARE(ReadFile(path("QZX")), definitionpage::NoEntryPage("QZX", "Test Words") + "\n");
    QVERIFY(ReadFile(path("QZX")).startsWith("<HTML><I><b>There is no entry for QZX</b><BR>"));
}

void DefinitionLookupTest::nullRepliesShowTheNullPageAndCacheNothing_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::newRow("empty body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\n<TABLE></TABLE>");
    QTest::newRow("redirect") << QByteArray(
        "HTTP/1.1 302 Found\r\nLocation: /browse/DOG\r\n\r\n<TABLE></TABLE>");
    QTest::newRow("no answer") << QByteArray();
    QTest::newRow("too long") << "HTTP/1.0 200 OK\r\n\r\n<TABLE>" + QByteArray(40000, 'x') +
                                     "</TABLE>";
}

void DefinitionLookupTest::nullRepliesShowTheNullPageAndCacheNothing() {
    QFETCH(QByteArray, raw);
    if (raw.isEmpty()) {
        m_server->setBehaviour([](int fd, const std::atomic<bool>& stopping) {
            while (!stopping) {
                pollfd p{fd, POLLIN, 0};
                char c;
                if (::poll(&p, 1, 50) > 0 && ::recv(fd, &c, 1, 0) <= 0) return;
            }
        });
    } else {
        m_server->setRawReply(raw.toStdString());
    }
    m_lookup->LookupDefinition("CAT");

    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), about(definitionpage::NullReplyPage()));
    QVERIFY(!QFile::exists(path("CAT")));
    QVERIFY(m_history.isEmpty());
    QCOMPARE(m_server->requests().size(), size_t{1});
}

void DefinitionLookupTest::unusableRepliesGoToTheHistoryInRed_data() {
    QTest::addColumn<QString>("body");
    QTest::newRow("no closing tag") << QStringLiteral("<HTML><TABLE>cat</HTML>");
    QTest::newRow("lower-case tags") << QStringLiteral("<table>cat</table>");
    QTest::newRow("plain text") << QStringLiteral("Service unavailable");
}

void DefinitionLookupTest::unusableRepliesGoToTheHistoryInRed() {
    QFETCH(QString, body);
    m_server->setBody(body.toStdString());
    m_lookup->LookupDefinition("CAT");

    QCOMPARE(m_targets.last(), about(definitionpage::InvalidReplyPage()));
    QCOMPARE(m_history.size(), 1);
    QCOMPARE(m_history[0].text, body);
    QCOMPARE(m_history[0].colour, ColourValue{255});
    QVERIFY(m_history[0].bold);
    QVERIFY(!m_history[0].italic);
    QVERIFY(!QFile::exists(path("CAT")));
}

void DefinitionLookupTest::aCachedWordIsShownWithoutARequest() {
    m_server->setBody("<p>No entry found for DOG</p>");
    m_lookup->LookupDefinition("DOG");
    QCOMPARE(m_server->requests().size(), size_t{1});
    const QString cached = ReadFile(path("DOG"));

    m_targets.clear();
    m_server->setBody("<TABLE>changed<BR></TABLE>");
    m_lookup->LookupDefinition("DOG");
    QCOMPARE(m_server->requests().size(), size_t{1});
    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), path("DOG"));
    QCOMPARE(ReadFile(path("DOG")), cached);

    // A word whose reply was unusable is fetched again next time.
    m_server->setBody("");
    m_lookup->LookupDefinition("EMU");
    m_lookup->LookupDefinition("EMU");
    QCOMPARE(m_server->requests().size(), size_t{3});
}

void DefinitionLookupTest::oddWordsNeverLeaveTheCacheFolder() {
    const QStringList words = {"..",
                               "../x",
                               "a/b",
                               "C:",
                               "CON",
                               "x%2F",
                               "",
                               QString(10000, 'Q'),
                               "../../Settings.ini",
                               "/etc/x",
                               "a\\..\\b",
                               "."};
    m_server->setBody("<p>No entry found for it</p>");
    QStringList expected = {"Settings.ini"};
    for (const QString& word : words) {
        m_lookup->LookupDefinition(word);
        QCOMPARE(m_targets.last(), path(word));
        QVERIFY2(QFileInfo(path(word)).isFile(), qPrintable(word.left(20)));
        QCOMPARE(QFileInfo(path(word)).absolutePath(), m_dir->path() + "/Cache");
        expected << "Cache/" + CacheFileName(word);
    }
    expected.sort();
    QCOMPARE(FilesBelow(m_dir->path()), expected);
    QCOMPARE(ReadFile(m_dir->filePath("Settings.ini")).left(12), QStringLiteral("[Definitions"));

    const std::vector<std::string> requests = m_server->requests();
    QCOMPARE(requests.size(), size_t(words.size()));
    QCOMPARE(requests[0], std::string("GET /browse/%2E%2E HTTP/1.0"));
    QCOMPARE(requests[2], std::string("GET /browse/a%2Fb HTTP/1.0"));
    QCOMPARE(requests[5], std::string("GET /browse/x%252F HTTP/1.0"));
    QCOMPARE(requests[6], std::string("GET /browse/ HTTP/1.0"));
    QCOMPARE(path(""), m_dir->path() + "/Cache/.htm");
    for (const std::string& line : requests) {
        const std::string target = line.substr(4, line.rfind(' ') - 4);
        QVERIFY(target.rfind("/browse/", 0) == 0);
        QVERIFY(target.find('/', 8) == std::string::npos);
        QVERIFY(target.find('.') == std::string::npos);
    }
}

void DefinitionLookupTest::wordsFromOutsideAreEscapedInPages() {
    const QString word = QStringLiteral("<img src=\"http://127.0.0.1:1/x\">&");
    m_server->setBody("<p>No entry found for that</p>");
    m_lookup->LookupDefinition(word);

    const QString escaped = QStringLiteral("&lt;img src=&quot;http://127.0.0.1:1/x&quot;&gt;&amp;");
    QVERIFY(m_targets.first().contains("Checking meaning of \"" + escaped + "\""));
    QVERIFY(!m_targets.first().contains("<img"));
    const QString page = ReadFile(path(word));
    QVERIFY(page.contains("There is no entry for " + escaped + "</b>"));
    QVERIFY(!page.contains("<img"));
}

void DefinitionLookupTest::theRequestDispatchesNoOtherHandler() {
    m_server->setBehaviour([this](int fd, const std::atomic<bool>& stopping) {
        for (int i = 0; i < 6 && !stopping; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::string body = "<TABLE>late<BR>reply</TABLE>";
        m_server->writeAll(
            fd,
            "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
            stopping);
    });
    m_lookup->setTimeoutMs(3000);
    int ticks = 0;
    QTimer other;
    other.setInterval(0);
    connect(&other, &QTimer::timeout, this, [&] { ++ticks; });
    other.start();

    m_lookup->LookupDefinition("LATE");
    QCOMPARE(ticks, 0);
    QCOMPARE(ReadFile(path("LATE")), QStringLiteral("BR>reply\n"));
    QTRY_VERIFY(ticks > 0);
}

void DefinitionLookupTest::requestsInOneEventGiveOneLookupOfTheLast() {
    m_server->setBody("<TABLE><a>x</a><BR>fish</TABLE>");
    QVERIFY(!m_lookup->tmrComboLookup().isActive());
    QCOMPARE(m_lookup->tmrComboLookup().interval(), 1);
    QVERIFY(m_lookup->tmrComboLookup().isSingleShot());

    m_lookup->RequestLookup("");
    m_lookup->RequestLookup("COD");
    QCOMPARE(m_lookup->PendingLookupWord(), QStringLiteral("COD"));
    QVERIFY(m_targets.isEmpty());  // nothing runs inside the requesting event

    QTRY_COMPARE(m_targets.size(), 2);
    QTest::qWait(20);
    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), path("COD"));
    QCOMPARE(m_server->requests(), std::vector<std::string>{"GET /browse/COD HTTP/1.0"});
    QVERIFY(!m_lookup->tmrComboLookup().isActive());
}

void DefinitionLookupTest::settingsComeFromSettingsIni() {
    QCOMPARE(m_lookup->DefinitionHost(), QString::fromStdString(m_server->hostAndPort()));
    QCOMPARE(m_lookup->DefinitionServiceName(), QStringLiteral("Test Words"));

    QFile::remove(m_dir->filePath("Settings.ini"));
    QCOMPARE(m_lookup->DefinitionHost(), QStringLiteral("127.0.0.1:8466"));
    QCOMPARE(m_lookup->DefinitionServiceName(), QStringLiteral("WordNet"));
    QVERIFY(!QFile::exists(m_dir->filePath("Settings.ini")));  // never written
}

void DefinitionLookupTest::aStartingServiceIsWaitedForWithinTheLimit() {
    // The wait comes after the waiting page and the cache, before the request, and the request
    // gets what the wait left of the limit.
    m_server->setBody("<TABLE>cat</TABLE>");
    qint64 offered = -1;
    qsizetype pagesBeforeWait = -1;
    m_lookup->setServiceWait([&](QDeadlineTimer deadline) {
        offered = deadline.remainingTime();
        pagesBeforeWait = m_targets.size();
        QVERIFY(m_server->requests().empty());
    });
    m_lookup->LookupDefinition("CAT");
    QVERIFY2(offered > 300 && offered <= 400, qPrintable(QString::number(offered)));
    QCOMPARE(pagesBeforeWait, qsizetype{1});
    QCOMPARE(m_targets.last(), path("CAT"));

    // A cached word waits for nothing.
    offered = -1;
    m_lookup->LookupDefinition("CAT");
    QCOMPARE(offered, qint64{-1});

    // A service that does not come within the limit: the null-reply page, nothing asked.
    m_lookup->setServiceWait([](QDeadlineTimer deadline) {
        while (!deadline.hasExpired()) QTest::qSleep(10);
    });
    m_lookup->LookupDefinition("DOG");
    QCOMPARE(m_targets.last(), about(definitionpage::NullReplyPage()));
    QCOMPARE(m_server->requests().size(), size_t{1});
    QVERIFY(!QFile::exists(path("DOG")));
}

QTEST_GUILESS_MAIN(DefinitionLookupTest)
#include "definitionlookup_test.moc"
