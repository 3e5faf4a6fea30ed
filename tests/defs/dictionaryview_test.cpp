/*
 * Checks that the dictionary view shows inline text, cache files and blank pages, and takes
 * nothing from outside its cache folder. Each test writes pages into a fresh temporary folder,
 * sends a view to them with navigate and reads back the plain text. setCacheFolder has to come
 * before navigate, as a view without a folder shows no file. For resources, a recording subclass
 * and a local listening socket tell what a page asked for and whether a connection was made.
 */
#include "dictionaryview.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// Records what each page asked for and what it got.
class RecordingView : public DictionaryView {
public:
    QVariant loadResource(int type, const QUrl& name) override {
        // The real view decides; this only sorts the name by whether the answer was null, then
        // passes the answer on unchanged.
        const QVariant result = DictionaryView::loadResource(type, name);
        (result.isNull() ? refused : served) << name.toString();
        return result;
    }
    QStringList refused;
    QStringList served;
};

}  // namespace

class DictionaryViewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test below, so files written by one test are gone in the
    // next.
    void init();
    void isAStaticView();
    void showsTheThreeKindsOfTarget();
    void showsOnlyFilesInsideTheCache();
    void refusesExternalResources();

private:
    // A failed QVERIFY leaves only this function; the calling test is marked as failed but runs
    // on. The file is closed, and so flushed, on return, before a view reads it.
    void write(const QString& path, const QByteArray& data) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cache;
};

void DictionaryViewTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A subfolder, so that a test can put files outside the cache yet still within the temporary
    // folder.
    m_cache = m_dir->filePath("Cache");
    QVERIFY(QDir().mkdir(m_cache));
}

void DictionaryViewTest::isAStaticView() {
    DictionaryView view;
    QCOMPARE(view.objectName(), QStringLiteral("webDictionary"));
    QVERIFY(!view.openLinks());
    QVERIFY(!view.openExternalLinks());
    QVERIFY(view.isReadOnly());
}

void DictionaryViewTest::showsTheThreeKindsOfTarget() {
    DictionaryView view;
    view.setCacheFolder(m_cache);

    view.navigate("about:<HTML><b>Checking meaning of \"CAT\" on WordNet</b></HTML>");
    QCOMPARE(view.toPlainText(), QStringLiteral("Checking meaning of \"CAT\" on WordNet"));
    QCOMPARE(view.currentTarget(),
             QStringLiteral("about:<HTML><b>Checking meaning of \"CAT\" on WordNet</b></HTML>"));

    const QString page = m_cache + "/CAT.htm";
    // The page names no charset and leaves its table open. The bytes c3 a9 must be read as UTF-8
    // to come out as one accented letter.
    write(page, "<TABLE><tr><td><BR><b>cat</b> feline caf\xc3\xa9\n");
    view.navigate(page);
    QVERIFY2(view.toPlainText().contains(QStringLiteral("cat feline caf\u00e9")),
             qPrintable(view.toPlainText()));
    QCOMPARE(view.currentTarget(), page);

    view.navigate("about:blank");
    QVERIFY(view.toPlainText().isEmpty());
    QCOMPARE(view.currentTarget(), QStringLiteral("about:blank"));

    // A cache path whose file was never written shows a blank page.
    view.navigate(m_cache + "/NEVER.htm");
    QVERIFY(view.toPlainText().isEmpty());

    // Scripts are never run: they are not even shown as text.
    view.navigate("about:<HTML><script>document.write('ran')</script>still</HTML>");
    QVERIFY(!view.toPlainText().contains("ran"));
}

void DictionaryViewTest::showsOnlyFilesInsideTheCache() {
    DictionaryView view;
    view.setCacheFolder(m_cache);
    const QString outside = m_dir->filePath("Secret.htm");
    write(outside, "secret text");
    // By its path the link lies in the cache, so comparing path text alone would let it through;
    // what it points to counts.
    QVERIFY(QFile::link(outside, m_cache + "/LINK.htm"));

    for (const QString& target : {outside, m_cache + "/../Secret.htm", m_cache + "/LINK.htm",
                                  QStringLiteral("Secret.htm"), QStringLiteral("/etc/hostname")}) {
        view.navigate(target);
        QVERIFY2(!view.toPlainText().contains("secret"), qPrintable(target));
        // Also covers /etc/hostname, whose text need not hold the word the check above looks for.
        QVERIFY(view.toPlainText().isEmpty());
    }
    DictionaryView unconfigured;
    write(m_cache + "/CAT.htm", "cat");
    unconfigured.navigate(m_cache + "/CAT.htm");
    QVERIFY(unconfigured.toPlainText().isEmpty());
}

void DictionaryViewTest::refusesExternalResources() {
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/x.png").arg(listener.serverPort());

    const QString outside = m_dir->filePath("outside.css");
    write(outside, "b { color: red }");
    write(m_cache + "/inside.txt", "inside");

    RecordingView view;
    view.setCacheFolder(m_cache);
    // Three ways out of the cache: a web address, a relative path that climbs up and an absolute
    // file address.
    write(m_cache + "/PAGE.htm", "word<img src=\"" + remote.toUtf8() +
                                     "\"><img src=\"../outside.css\">"
                                     "<link rel=\"stylesheet\" href=\"file://" +
                                     outside.toUtf8() + "\">");
    view.navigate(m_cache + "/PAGE.htm");
    QVERIFY2(view.toPlainText().contains("word"), qPrintable(view.toPlainText()));
    view.resize(300, 200);
    view.grab();  // lays the page out and paints it, which loads its images
    QVERIFY2(view.refused.contains(remote), qPrintable(view.refused.join(' ')));
    QVERIFY2(view.refused.contains("../outside.css"), qPrintable(view.refused.join(" ")));
    QVERIFY(view.served.isEmpty());

    QVERIFY(view.loadResource(QTextDocument::ImageResource, QUrl(remote)).isNull());
    QVERIFY(view.loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(outside))
                .isNull());
    QVERIFY(view.loadResource(QTextDocument::ImageResource, QUrl("../outside.css")).isNull());
    QVERIFY(view.loadResource(QTextDocument::HtmlResource, QUrl("qrc:/x")).isNull());
    // The one request that must succeed: without it, a loadResource that refused everything would
    // pass.
    QCOMPARE(view.loadResource(QTextDocument::HtmlResource, QUrl("inside.txt")).toByteArray(),
             QByteArray("inside"));

    // Runs the event loop, which the listener needs to notice a connection; without the wait, a
    // late one would be missed.
    QTest::qWait(50);
    QVERIFY(!listener.hasPendingConnections());
}

QTEST_MAIN(DictionaryViewTest)
#include "dictionaryview_test.moc"
