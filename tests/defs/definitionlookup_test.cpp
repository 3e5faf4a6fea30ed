/*
 * Drives DefinitionLookup against an HTTP server running inside the test and checks what it shows,
 * what it caches and what it asks for. Before each test, init() builds a fresh folder, server and
 * lookup, and routes shown targets to m_targets and history text to m_history. A typical test sets
 * the server's reply, calls lookup(), which turns the event loop until one shown signal has come,
 * and then compares the last target. That target is a cache file path when the page was kept on
 * disk, or "about:" plus the HTML when it was not. The server's request list shows whether the
 * cache spared a request.
 */
#include "definitionlookup.h"

#include <poll.h>
#include <unistd.h>
#include <sys/socket.h>

#include <QDirIterator>
#include <QSignalSpy>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "fakehttpserver.h"
#include "words/cachename.h"
#include "words/definitionpage.h"

namespace {

// One call of the history sink, stored so that text and style can be checked after the lookup has
// ended.
struct HistoryLine {
    QString text;
    ColourValue colour;
    bool bold;
    bool italic;
};

// Gives an empty string for a missing file as well as an empty one, so tests that must tell them
// apart also ask QFile::exists().
QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// QVERIFY needs a void function and, on failure, returns from this helper alone: the calling test
// is marked failed but runs on. Opening truncates, so pointAt() can rewrite the settings as often
// as it likes, and the data is flushed when `file` goes out of scope.
void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Every file below `dir`, as paths relative to it.
QStringList filesBelow(const QString& dir) {
    QStringList files;
    // Hidden is needed because the empty word is cached as ".htm", a dot file that QDir::Files
    // alone would pass over.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(dir).relativeFilePath(it.next());
    // The iterator promises no order, so both this list and the expected one are sorted before
    // they are compared.
    files.sort();
    return files;
}

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot whose name ends in _data fills the rows for the slot of the same name
// without the ending.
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
    void theWindowRunsWhileTheRequestWaits();
    void aLaterLookupDropsTheEarlierOne();
    void silenceNamesTheServiceNotTheInternet_data();
    void silenceNamesTheServiceNotTheInternet();
    void aSilentServiceIsStartedAgainAndAskedOnce();
    void aCacheThatCannotBeWrittenStillShowsTheMeaning();
    void requestsInOneEventGiveOneLookupOfTheLast();
    void settingsComeFromSettingsIni();
    void eachUserHasAnAddressOfTheirOwn();
    void aStartingServiceIsWaitedForWithinTheLimit();

private:
    // Looks `word` up and waits until its last page is shown.
    void lookup(const QString& word) {
        // The spy must exist before the lookup starts, or a signal sent during the call would be
        // missed.
        QSignalSpy shown(m_lookup.get(), &DefinitionLookup::shown);
        m_lookup->lookupDefinition(word);
        // Turns the event loop until the signal comes; 30 s is a ceiling for slow machines, not a
        // delay. A failure here leaves this helper only, and the calling test goes on to its next
        // line.
        QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    }
    // Rewriting the file is enough to redirect a lookup that already exists, since the host is
    // read from the settings again; the restart test relies on this.
    void pointAt(const std::string& hostAndPort) {
        writeFile(m_dir->filePath("Settings.ini"),
                  "[Definitions]\r\nDefinitionHost=" + QByteArray::fromStdString(hostAndPort) +
                      "\r\nDefinitionServiceName=Test Words\r\n");
    }
    // Takes the expected path from the cache naming code itself, so
    // definitionIsCutCachedAndShown() also compares one path with its literal text.
    QString path(const QString& word) const { return cacheFilePath(m_dir->path(), word); }
    QString about(const QString& html) const { return QStringLiteral("about:") + html; }

    // Members are destroyed in reverse order: the lookup first, then the context it was built
    // from, then the server and the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<GameContext> m_context;
    std::unique_ptr<DefinitionLookup> m_lookup;
    // What the navigator was given, in order, since init() or the last clear(). An undisturbed
    // lookup adds two: the waiting page and the result.
    QStringList m_targets;
    QList<HistoryLine> m_history;
};

// The order matters: the address to write is known once the server exists, and the settings are in
// place before the lookup is built.
void DefinitionLookupTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server = std::make_unique<FakeHttpServer>();
    pointAt(m_server->hostAndPort());
    m_context = std::make_unique<GameContext>();
    m_context->programDir = m_dir->path();
    m_lookup = std::make_unique<DefinitionLookup>(*m_context);
    // Short, so that tests of a silent service end quickly. Tests that hold a reply back must
    // raise it, and the bounds in aStartingServiceIsWaitedForWithinTheLimit() depend on this
    // number.
    m_lookup->setTimeoutMs(400);
    m_targets.clear();
    m_history.clear();
    m_lookup->setNavigator([this](const QString& target) { m_targets << target; });
    m_lookup->setHistorySink(
        [this](const QString& text, ColourValue colour, bool bold, bool italic) {
            m_history << HistoryLine{text, colour, bold, italic};
        });
}

// The lookup goes first, while the server it may still be talking to and the folder it writes to
// exist.
void DefinitionLookupTest::cleanup() {
    m_lookup.reset();
    m_server.reset();
    m_dir.reset();
}

void DefinitionLookupTest::definitionIsCutCachedAndShown() {
    // The cut keeps "<TABLE>ab", drops the link from "<a" up to the "<BR>", and keeps "<BR>cde".
    // The closing tag and "tail" go too.
    m_server->setBody(
        "<HTML><HEAD></HEAD><TABLE>ab<a href=\"/x\">CAT</a><BR>cde</TABLE>tail</HTML>");
    lookup("CAT");

    QCOMPARE(m_server->requests(), std::vector<std::string>{"GET /browse/CAT HTTP/1.1"});
    QCOMPARE(m_targets,
             QStringList({about(R"(<HTML><b>Checking meaning of "CAT" on Test Words</b></HTML>)"),
                          path("CAT")}));
    QCOMPARE(path("CAT"), m_dir->path() + "/Cache/CAT.htm");
    // The file holds the cut text plus a newline that is added on writing.
    QCOMPARE(readFile(path("CAT")), QStringLiteral("<TABLE>ab<BR>cde\n"));
    QVERIFY(m_history.isEmpty());
}

void DefinitionLookupTest::noEntryIsCachedEvenBesideATable() {
    // This reply would also pass as a definition because it has a table, so it shows that the
    // no-entry text is looked for first.
    m_server->setBody("<TABLE>x</TABLE><p>No entry found for QZX</p>");
    lookup("QZX");

    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), path("QZX"));
    QCOMPARE(readFile(path("QZX")), definitionpage::noEntryPage("QZX", "Test Words") + "\n");
    // Checks the literal opening as well, because the line above would still pass if noEntryPage()
    // itself changed.
    QVERIFY(readFile(path("QZX")).startsWith("<HTML><I><b>There is no entry for QZX</b><BR>"));
}

// Apart from the empty body, the rows carry a complete table, so they would be shown as
// definitions if the status or the length were ignored.
void DefinitionLookupTest::nullRepliesShowTheNullPageAndCacheNothing_data() {
    QTest::addColumn<QByteArray>("raw");
    QTest::newRow("empty body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\n<TABLE></TABLE>");
    QTest::newRow("redirect") << QByteArray(
        "HTTP/1.1 302 Found\r\nLocation: /browse/DOG\r\n\r\n<TABLE></TABLE>");
    // 7 + 40000 + 8 = 40015 characters, which is over the length limit for a reply.
    QTest::newRow("too long") << "HTTP/1.0 200 OK\r\n\r\n<TABLE>" + QByteArray(40000, 'x') +
                                     "</TABLE>";
}

void DefinitionLookupTest::nullRepliesShowTheNullPageAndCacheNothing() {
    QFETCH(QByteArray, raw);
    m_server->setRawReply(raw.toStdString());
    lookup("CAT");

    QCOMPARE(m_targets.size(), 2);
    // The page goes out as "about:" text and leaves no file behind, so the word is asked for again
    // next time.
    QCOMPARE(m_targets.last(), about(definitionpage::nullReplyPage()));
    QVERIFY(!QFile::exists(path("CAT")));
    QVERIFY(m_history.isEmpty());
    // Asked for CAT alone: a redirect is not followed. (A request resent on a kept-alive
    // connection the service had closed asks for CAT again.)
    // A connection opened and closed unused sends no request line.
    QVERIFY(!m_server->requests().empty());
    for (const std::string& request : m_server->requests())
        if (!request.empty()) QCOMPARE(request, std::string("GET /browse/CAT HTTP/1.1"));
}

// Tags are matched with their case, and both the opening and the closing one are needed. These
// replies have text but neither a usable table nor the no-entry sentence, which sets them apart
// from null replies.
void DefinitionLookupTest::unusableRepliesGoToTheHistoryInRed_data() {
    QTest::addColumn<QString>("body");
    QTest::newRow("no closing tag") << QStringLiteral("<HTML><TABLE>cat</HTML>");
    QTest::newRow("lower-case tags") << QStringLiteral("<table>cat</table>");
    QTest::newRow("plain text") << QStringLiteral("Service unavailable");
}

void DefinitionLookupTest::unusableRepliesGoToTheHistoryInRed() {
    QFETCH(QString, body);
    m_server->setBody(body.toStdString());
    lookup("CAT");

    QCOMPARE(m_targets.last(), about(definitionpage::invalidReplyPage()));
    QCOMPARE(m_history.size(), 1);
    // The reply goes to the history word for word, while the shown page has a fixed text.
    QCOMPARE(m_history[0].text, body);
    QCOMPARE(m_history[0].colour, ColourValue{255});
    QVERIFY(m_history[0].bold);
    QVERIFY(!m_history[0].italic);
    QVERIFY(!QFile::exists(path("CAT")));
}

void DefinitionLookupTest::aCachedWordIsShownWithoutARequest() {
    m_server->setBody("<p>No entry found for DOG</p>");
    lookup("DOG");
    QCOMPARE(m_server->requests().size(), size_t{1});
    const QString cached = readFile(path("DOG"));

    m_targets.clear();
    // A different reply from here on, so a second request would show in the file as well as in the
    // count.
    m_server->setBody("<TABLE>changed<BR></TABLE>");
    lookup("DOG");
    QCOMPARE(m_server->requests().size(), size_t{1});
    // A cached word still gets the waiting page first, hence two targets and not one.
    QCOMPARE(m_targets.size(), 2);
    QCOMPARE(m_targets.last(), path("DOG"));
    QCOMPARE(readFile(path("DOG")), cached);

    // A word whose reply was unusable is fetched again next time.
    m_server->setBody("");
    lookup("EMU");
    lookup("EMU");
    // One request for DOG and two for EMU: an empty reply is not cached.
    QCOMPARE(m_server->requests().size(), size_t{3});
}

void DefinitionLookupTest::oddWordsNeverLeaveTheCacheFolder() {
    // Parent folders, separators of both kinds, a drive, a device name, a ready-made percent
    // escape, the empty word and one far longer than a file name may be.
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
    // Starts with the file init() wrote. The final comparison is exact, so a stray file fails the
    // test, and so do two words sharing one cache name, which would put a duplicate in this list.
    QStringList expected = {"Settings.ini"};
    for (const QString& word : words) {
        lookup(word);
        // A word of dots alone cannot be asked for: an address drops such a segment.
        if (word == "." || word == "..") {
            QCOMPARE(m_targets.last(), about(definitionpage::nullReplyPage()));
            continue;
        }
        QCOMPARE(m_targets.last(), path(word));
        QVERIFY2(QFileInfo(path(word)).isFile(), qPrintable(word.left(20)));
        QCOMPARE(QFileInfo(path(word)).absolutePath(), m_dir->path() + "/Cache");
        expected << "Cache/" + cacheFileName(word);
    }
    expected.sort();
    QCOMPARE(filesBelow(m_dir->path()), expected);
    // "../../Settings.ini" is among the words, so the real settings must still begin as they were
    // written.
    QCOMPARE(readFile(m_dir->filePath("Settings.ini")).left(12), QStringLiteral("[Definitions"));

    const std::vector<std::string> requests = m_server->requests();
    // Twelve words less "." and "..", which send nothing, make ten requests. As ".." is the first
    // word, requests[0] belongs to "../x" and requests[4] to "x%2F".
    QCOMPARE(requests.size(), size_t(words.size() - 2));
    QCOMPARE(requests[0], std::string("GET /browse/..%2Fx HTTP/1.1"));
    QCOMPARE(requests[1], std::string("GET /browse/a%2Fb HTTP/1.1"));
    // The percent sign is escaped itself, so the service decodes this back to the typed "x%2F" and
    // not to "x/".
    QCOMPARE(requests[4], std::string("GET /browse/x%252F HTTP/1.1"));
    QCOMPARE(requests[5], std::string("GET /browse/ HTTP/1.1"));
    QCOMPARE(path(""), m_dir->path() + "/Cache/.htm");
    for (const std::string& line : requests) {
        // Cuts out the part between "GET " (4 characters) and the last blank. For "GET /browse/CAT
        // HTTP/1.1" that blank is at 15, so 11 characters are taken: "/browse/CAT".
        const std::string target = line.substr(4, line.rfind(' ') - 4);
        QVERIFY(target.rfind("/browse/", 0) == 0);
        // "/browse/" is 8 characters long, so the search starts at the word: a slash there would
        // split it into two segments.
        QVERIFY(target.find('/', 8) == std::string::npos);
    }
}

// The word reaches two pages by separate ways, the waiting page as "about:" text and the no-entry
// page through the cache file, so both are checked.
void DefinitionLookupTest::wordsFromOutsideAreEscapedInPages() {
    const QString word = QStringLiteral("<img src=\"http://127.0.0.1:1/x\">&");
    m_server->setBody("<p>No entry found for that</p>");
    lookup(word);

    const QString escaped = QStringLiteral("&lt;img src=&quot;http://127.0.0.1:1/x&quot;&gt;&amp;");
    QVERIFY(m_targets.first().contains("Checking meaning of \"" + escaped + "\""));
    QVERIFY(!m_targets.first().contains("<img"));
    const QString page = readFile(path(word));
    QVERIFY(page.contains("There is no entry for " + escaped + "</b>"));
    QVERIFY(!page.contains("<img"));
}

void DefinitionLookupTest::theWindowRunsWhileTheRequestWaits() {
    // The service answers once the test lets it: after other handlers have run.
    const auto answer = std::make_shared<std::atomic<bool>>(false);
    // Runs on the server's side while the test turns the event loop. The flag is shared so that it
    // outlives the test function if a check returns early, and `stopping` lets the server shut
    // down in that case.
    m_server->setBehaviour([this, answer](int fd, const std::atomic<bool>& stopping) {
        while (!*answer && !stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string body = "<TABLE>late<BR>reply</TABLE>";
        m_server->writeAll(
            fd,
            "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
            stopping);
    });
    // The 400 ms from init() could run out while the reply is held back.
    m_lookup->setTimeoutMs(30000);
    int ticks = 0;
    QTimer other;
    // An interval of 0 fires on each pass of the event loop, so `ticks` grows only if the lookup
    // leaves the loop free.
    other.setInterval(0);
    connect(&other, &QTimer::timeout, this, [&] { ++ticks; });
    other.start();

    QSignalSpy shown(m_lookup.get(), &DefinitionLookup::shown);
    m_lookup->lookupDefinition("LATE");
    // The lookup returns at once, showing that it is checking; other handlers run meanwhile.
    QCOMPARE(m_targets.size(), 1);
    QVERIFY(m_targets.first().contains("Checking meaning of"));
    QVERIFY(m_lookup->busy());
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 3, 30000);
    QCOMPARE(shown.count(), 0);
    *answer = true;
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    QCOMPARE(m_targets.last(), path("LATE"));
    // With no link in the reply, the cut drops everything up to and including the "<" of "<BR>",
    // which leaves "BR>reply".
    QCOMPARE(readFile(path("LATE")), QStringLiteral("BR>reply\n"));
    QVERIFY(!m_lookup->busy());
}

void DefinitionLookupTest::aLaterLookupDropsTheEarlierOne() {
    m_server->setBody("<TABLE>x<BR>fish</TABLE>");
    QSignalSpy shown(m_lookup.get(), &DefinitionLookup::shown);
    m_lookup->lookupDefinition("COD");
    m_lookup->lookupDefinition("EEL");
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() == 1, 30000);
    // The signal carries the word it was sent for; a single signal with EEL means COD ended
    // without one.
    QCOMPARE(shown.first().first().toString(), QStringLiteral("EEL"));
    QCOMPARE(m_targets.last(), path("EEL"));
    // A sentinel lookup after it: COD's page never came in between.
    lookup("EEL");
    QVERIFY(!m_targets.contains(path("COD")));
}

void DefinitionLookupTest::silenceNamesTheServiceNotTheInternet_data() {
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing listens") << true;
    QTest::newRow("it listens but never answers") << false;
}

void DefinitionLookupTest::silenceNamesTheServiceNotTheInternet() {
    QFETCH(bool, closed);
    // Taken before the server may be destroyed, as the expected page needs the address afterwards.
    std::string where = m_server->hostAndPort();
    if (closed) {
        m_server.reset();
    } else {
        m_server->setBehaviour([](int fd, const std::atomic<bool>& stopping) {
            while (!stopping) {
                pollfd p{fd, POLLIN, 0};
                char c;
                // Reads and discards the request until the client hangs up, when recv() gives 0.
                // Waiting in steps of 50 ms lets the loop notice `stopping`.
                if (::poll(&p, 1, 50) > 0 && ::recv(fd, &c, 1, 0) <= 0) return;
            }
        });
    }
    lookup("CAT");
    const QString page = m_targets.last();
    QCOMPARE(page, about(definitionpage::noAnswerPage(QString::fromStdString(where), true)));
    QVERIFY(page.contains(QString::fromStdString(where)));
    // The null page gives this advice about the connection and the 'Check Word' button; here it
    // would send the player looking in the wrong place.
    QVERIFY(!page.contains("internet"));
    QVERIFY(!page.contains("Check Word"));
    QVERIFY(!QFile::exists(path("CAT")));
}

void DefinitionLookupTest::aSilentServiceIsStartedAgainAndAskedOnce() {
    // The service in use has gone; the game's own starts where a new server listens.
    const std::string gone = m_server->hostAndPort();
    m_server.reset();
    FakeHttpServer own;
    own.setBody("<TABLE>x<BR>again</TABLE>");
    pointAt(gone);
    int restarts = 0;
    // Returning true means the service was started and should be asked again. The new address is
    // written before that, so the second attempt must read the settings afresh to reach `own`.
    m_lookup->setServiceRestart([&] {
        ++restarts;
        pointAt(own.hostAndPort());
        return true;
    });
    lookup("CAT");
    QCOMPARE(restarts, 1);
    QCOMPARE(m_targets.last(), path("CAT"));
    QCOMPARE(own.requests().size(), size_t{1});

    // A start that brings nothing: asked once more, then the page that names the service.
    restarts = 0;
    // The handler above left the settings pointing at `own`, which still answers.
    pointAt(gone);
    m_lookup->setServiceRestart([&] {
        ++restarts;
        return true;
    });
    lookup("DOG");
    QCOMPARE(restarts, 1);
    QCOMPARE(m_targets.last(), about(definitionpage::noAnswerPage(QString::fromStdString(gone), true)));

    // A service that cannot be started: told at once.
    restarts = 0;
    m_lookup->setServiceRestart([&] {
        ++restarts;
        return false;
    });
    lookup("EMU");
    QCOMPARE(restarts, 1);
    QCOMPARE(m_targets.last(), about(definitionpage::noAnswerPage(QString::fromStdString(gone), true)));
}

void DefinitionLookupTest::aCacheThatCannotBeWrittenStillShowsTheMeaning() {
    // A file where the cache folder should be: nothing can be written below it.
    writeFile(m_dir->filePath("Cache"), "not a folder");
    m_server->setBody("<TABLE>ab<BR>cde</TABLE>");
    lookup("CAT");
    // The same cut text as in a cache file, but without the newline that writing adds.
    QCOMPARE(m_targets.last(), about(definitionpage::cutDefinition("<TABLE>ab<BR>cde</TABLE>")));
    QCOMPARE(m_history.size(), 1);
    QVERIFY2(m_history[0].text.contains("not kept"), qPrintable(m_history[0].text));
    QVERIFY(m_history[0].text.contains(QDir::toNativeSeparators(m_dir->filePath("Cache"))));
    QCOMPARE(m_history[0].colour, StatusColour);

    // Said once only; every meaning is still shown.
    m_server->setBody("<p>No entry found for QZX</p>");
    lookup("QZX");
    QCOMPARE(m_targets.last(), about(definitionpage::noEntryPage("QZX", "Test Words")));
    QCOMPARE(m_history.size(), 1);
}

void DefinitionLookupTest::requestsInOneEventGiveOneLookupOfTheLast() {
    m_server->setBody("<TABLE><a>x</a><BR>fish</TABLE>");
    QVERIFY(!m_lookup->lookupTimer().isActive());
    QCOMPARE(m_lookup->lookupTimer().interval(), 1);
    QVERIFY(m_lookup->lookupTimer().isSingleShot());

    // The second request replaces the pending word, so the empty word is never looked up.
    m_lookup->requestLookup("");
    m_lookup->requestLookup("COD");
    QCOMPARE(m_lookup->pendingWord(), QStringLiteral("COD"));
    QVERIFY(m_targets.isEmpty());  // nothing runs inside the requesting event

    // Two targets are the pages of one lookup; a lookup of the empty word would have added its
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(m_targets.size(), 2, 30000);
    QCOMPARE(m_targets.last(), path("COD"));
    QVERIFY(!m_lookup->lookupTimer().isActive());
    // A later lookup comes next: nothing else was looked up in between.
    m_lookup->requestLookup("EEL");
    // Waits for at least four and then demands exactly four, so a surplus page fails at once
    // instead of running into the time limit.
    QTRY_VERIFY_WITH_TIMEOUT(m_targets.size() >= 4, 30000);
    QCOMPARE(m_targets.size(), 4);
    QVERIFY2(m_targets[2].contains("EEL"), qPrintable(m_targets[2]));
    QCOMPARE(m_targets[3], path("EEL"));
    QCOMPARE(m_server->requests(),
             (std::vector<std::string>{"GET /browse/COD HTTP/1.1", "GET /browse/EEL HTTP/1.1"}));
}

void DefinitionLookupTest::settingsComeFromSettingsIni() {
    QCOMPARE(m_lookup->definitionHost(), QString::fromStdString(m_server->hostAndPort()));
    QCOMPARE(m_lookup->definitionServiceName(), QStringLiteral("Test Words"));

    // Done while the lookup is alive: the getters must notice that the file has gone and fall back
    // to the defaults.
    QFile::remove(m_dir->filePath("Settings.ini"));
    QCOMPARE(m_lookup->definitionHost(), DefinitionLookup::defaultDefinitionHost());
    QCOMPARE(DefinitionLookup::defaultDefinitionHost(),
             DefinitionLookup::defaultDefinitionHostFor(static_cast<quint32>(::getuid())));
    QCOMPARE(m_lookup->definitionServiceName(), QStringLiteral("WordNet"));
    QVERIFY(!QFile::exists(m_dir->filePath("Settings.ini")));  // never written
}

void DefinitionLookupTest::eachUserHasAnAddressOfTheirOwn() {
    // The user number fills the lower three octets, with 1 added to the second: 1000 = 3 * 256 +
    // 232 gives 1, 3, 232, and 65536 gives 2, 0, 0.
    QCOMPARE(DefinitionLookup::defaultDefinitionHostFor(1000), QStringLiteral("127.1.3.232:8466"));
    QCOMPARE(DefinitionLookup::defaultDefinitionHostFor(0), QStringLiteral("127.1.0.0:8466"));
    QCOMPARE(DefinitionLookup::defaultDefinitionHostFor(65536), QStringLiteral("127.2.0.0:8466"));
    QSet<QString> seen;
    for (quint32 uid = 0; uid < 300000; uid += 7) {
        const QString host = DefinitionLookup::defaultDefinitionHostFor(uid);
        // Second octets 0 and 255 stay unused. The numbers tried here reach 1 to 5, as 299999 /
        // 65536 is 4.
        QVERIFY(!host.startsWith("127.0.") && !host.startsWith("127.255."));
        seen.insert(host);
    }
    // The count of multiples of 7 below 300000, rounded up: 42858. A smaller set would mean that
    // two users share an address.
    QCOMPARE(seen.size(), (300000 + 6) / 7);
}

void DefinitionLookupTest::aStartingServiceIsWaitedForWithinTheLimit() {
    // The wait comes after the waiting page and the cache, before the request, and the request
    // gets what the wait left of the limit.
    m_server->setBody("<TABLE>cat</TABLE>");
    qint64 offered = -1;
    qsizetype pagesBeforeWait = -1;
    // The lookup hands over its deadline and a continuation, and goes no further until `then` is
    // called.
    m_lookup->setServiceWait([&](QDeadlineTimer deadline, std::function<void()> then) {
        offered = deadline.remainingTime();
        pagesBeforeWait = m_targets.size();
        QVERIFY(m_server->requests().empty());
        QTimer::singleShot(50, this, then);
    });
    lookup("CAT");
    // The limit is 400 ms and some of it has been used by now; the lower bound leaves room for a
    // slow machine.
    QVERIFY2(offered > 300 && offered <= 400, qPrintable(QString::number(offered)));
    QCOMPARE(pagesBeforeWait, qsizetype{1});
    QCOMPARE(m_targets.last(), path("CAT"));

    // A cached word waits for nothing.
    offered = -1;
    lookup("CAT");
    QCOMPARE(offered, qint64{-1});

    // A service that does not come within the limit: nothing asked, and the page names it.
    m_lookup->setServiceWait([this](QDeadlineTimer deadline, std::function<void()> then) {
        // Calls back 20 ms after the deadline, so the lookup must check the time itself before it
        // sends anything.
        QTimer::singleShot(deadline.remainingTime() + 20, this, then);
    });
    lookup("DOG");
    QCOMPARE(m_targets.last(),
             about(definitionpage::noAnswerPage(QString::fromStdString(m_server->hostAndPort()), true)));
    // The one request is CAT's from above.
    QCOMPARE(m_server->requests().size(), size_t{1});
    QVERIFY(!QFile::exists(path("DOG")));
}

// Runs with an event loop but without a display. The .moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(DefinitionLookupTest)
#include "definitionlookup_test.moc"
