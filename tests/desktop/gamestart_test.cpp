// The program's start through the real windows: files in their places, the game's own
// definitions service, notices for what cannot work, Help windows and the turn alert.
#include "gamestart.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "aboutinfo.h"
#include "attention.h"
#include "gamecopy.h"
#include "helpwindows.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "startfolder.h"

using startfolder::answers;
using startfolder::freePort;
using startfolder::historyText;
using startfolder::kWords;
using startfolder::readFile;
using startfolder::writeFile;
using startfolder::writeGameFolder;

// Each private slot is a test that writes a game folder, builds a GameStart on it and looks at the
// windows, notices and files that result. Qt Test calls init() before each of them.
class GameStartTest : public QObject {
    Q_OBJECT
private:
    // One scratch folder for the whole run, removed with the test object. The tests keep apart by
    // using subfolders of their own.
    QTemporaryDir m_root;
    QString m_home;

    GameStart::Options options(const QString& programDir, QStringList readOnly = {}) {
        GameStart::Options o;
        o.programDir = programDir;
        o.environment.home = m_home;
        o.environment.folderWritable = [readOnly](const QString& f) {
            return !readOnly.contains(f) && QFileInfo(f).isDir();
        };
        o.definitionsProgram = QStringLiteral(GLYPHDEFS_PATH);
        return o;
    }
    void closeSetupDialog(GameCopy& game) { game.setup().close(); }

private slots:
    // Gives each test a home folder named after it, so settings and cache files left by one are
    // not found by the next. When a check here fails, Qt Test does not run the test itself.
    void init() {
        QVERIFY(m_root.isValid());
        m_home = m_root.filePath(QStringLiteral("home %1").arg(QTest::currentTestFunction()));
        QVERIFY(QDir().mkpath(m_home));
    }

    // Goes the whole way: the settings name a local port, the game starts its service there, a
    // lookup fills the dictionary view and the cache, and the service ends with the game.
    void theGameStartedAloneShowsADefinition() {
        const QString dir = m_root.filePath("alone");
        const quint16 port = freePort();
        writeGameFolder(dir, "127.0.0.1:" + QByteArray::number(port));
        {
            // The block around this object destroys it before the port is checked below.
            GameStart start(options(dir));
            QVERIFY(start.load());
            QVERIFY(start.notices().isEmpty());
            // The service starts in a process of its own, so the event loop has to run until it is
            // up; a plain check here would come too early.
            QTRY_VERIFY_WITH_TIMEOUT(start.definitions().running(), 30000);
            start.game().main().requestLookup(QStringLiteral("cats"));
            auto* view = start.game().main().findChild<QTextBrowser*>("webDictionary");
            QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains("feline"), 10000);
            // The cache file is named after the word asked for, "cats", and lies beside the
            // program because that folder is writable.
            QVERIFY(QFileInfo::exists(dir + "/Cache/cats.htm"));
            closeSetupDialog(start.game());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!answers("127.0.0.1", port), 30000);  // stopped with the game
    }

    void aServiceThatStopsAnsweringIsReplacedByTheGamesOwn() {
        // Another user's (or program's) service answers first; when it ends, the next lookup
        // starts the game's own service there and shows the meaning.
        const QString dir = m_root.filePath("replaced");
        const quint16 port = freePort();
        writeGameFolder(dir, "127.0.0.1:" + QByteArray::number(port));
        QProcess theirs;
        theirs.start(QStringLiteral(GLYPHDEFS_PATH), {"--port", QString::number(port)});
        // Waits until the other service has written some output, so that it has come up before the
        // game looks at the port.
        QVERIFY(theirs.waitForReadyRead(20000));
        GameStart start(options(dir));
        QVERIFY(start.load());
        // Once starting() is false the game has decided. running() tells of the game's own service
        // alone, so it stays false although lookups are answered.
        QTRY_VERIFY_WITH_TIMEOUT(!start.definitions().starting(), 30000);
        QVERIFY(!start.definitions().running());
        auto* view = start.game().main().findChild<QTextBrowser*>("webDictionary");
        start.game().main().requestLookup(QStringLiteral("cats"));
        QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains("feline"), 30000);

        theirs.kill();
        QVERIFY(theirs.waitForFinished(20000));
        // A different word than before, as "cats" could be answered from the cache without any
        // service.
        start.game().main().requestLookup(QStringLiteral("dog"));
        // The view still holds the text for "cats" at first, so the wait is for a word that
        // belongs to the dog entry.
        QTRY_VERIFY_WITH_TIMEOUT(view->toPlainText().contains("canis", Qt::CaseInsensitive), 30000);
        QVERIFY(start.definitions().running());
        QVERIFY(!view->toPlainText().contains("internet"));
        closeSetupDialog(start.game());
    }

    // The other service here is a bare listener that never replies to a request. That the port is
    // taken is enough for the game to start nothing.
    void aServiceSomeoneElseStartedIsLeftAlone() {
        QTcpServer theirs;
        // Port 0 lets the system choose a free port; serverPort() then tells which one it is.
        QVERIFY(theirs.listen(QHostAddress::LocalHost, 0));
        const QString dir = m_root.filePath("theirs");
        writeGameFolder(dir, "127.0.0.1:" + QByteArray::number(theirs.serverPort()));
        {
            GameStart start(options(dir));
            QVERIFY(start.load());
            QTRY_VERIFY_WITH_TIMEOUT(!start.definitions().starting(), 30000);
            QVERIFY(!start.definitions().running());
            closeSetupDialog(start.game());
        }
        QVERIFY(theirs.isListening());
    }

    void aMissingGlyphdefsIsToldAndTheGameStillPlays() {
        const QString dir = m_root.filePath("missing");
        // Nothing is meant to listen on this port, so the game has to turn to its own program,
        // whose path is made wrong below.
        writeGameFolder(dir, "127.0.0.1:" + QByteArray::number(freePort()));
        GameStart::Options o = options(dir);
        o.definitionsProgram = dir + "/no such/glyphdefs";
        GameStart start(o);
        QVERIFY(start.load());
        // The notice comes some time after load() has returned, hence the wait. One failure must
        // give one notice, and the same text has to stand in the game's history.
        QTRY_COMPARE_WITH_TIMEOUT(start.notices().size(), 1, 30000);
        QVERIFY2(start.notices()[0].contains("was not found"), qPrintable(start.notices()[0]));
        QVERIFY(historyText(start.game()).contains(start.notices()[0]));
        QVERIFY(!start.definitions().running());
        closeSetupDialog(start.game());
    }

    // The address lies in a range reserved for documentation. Other tests use it too, where they
    // want a game that starts no definitions service and gives no notice about one.
    void aRemoteDefinitionsHostStartsNothing() {
        const QString dir = m_root.filePath("remote");
        writeGameFolder(dir, "192.0.2.1:9000");
        GameStart start(options(dir));
        QVERIFY(start.load());
        QVERIFY(!start.definitions().running());
        QVERIFY(start.notices().isEmpty());
        closeSetupDialog(start.game());
    }

    // With the program folder refused as not writable, the game counts as installed: the word list
    // comes from "../share/glyphquest" as seen from bin, and settings and cache go below the home
    // folder.
    void anInstalledGameKeepsItsFilesInTheUsersFolders() {
        const QString bin = m_root.filePath("usr local/bin");
        const QString share = m_root.filePath("usr local/share/glyphquest");
        QVERIFY(QDir().mkpath(bin));
        writeFile(share + "/dictionary.dic", kWords);
        // The roster of a portable copy that stood here before is carried over.
        writeFile(bin + "/Settings.ini",
                  "[Players]\r\nNumOf=1\r\nplayer1=Ann\r\n[Definitions]\r\nDefinitionHost=192.0.2."
                  "1:9000\r\n");
        GameStart start(options(bin, {bin}));
        QVERIFY(!start.paths().besideProgram);
        QVERIFY(start.load());
        // "Ann" stands only in the old Settings.ini beside the program, so finding the name here
        // proves that the file was read.
        QCOMPARE(start.game().setup().rosterPanel().roster().entries(), QStringList{"Ann"});
        const QString config = m_home + "/.config/glyphquest/Settings.ini";
        QVERIFY(QFileInfo::exists(config));
        QVERIFY(QFileInfo(m_home + "/.cache/glyphquest/Cache").isDir());
        closeSetupDialog(start.game());
        // Read after the setup dialog has closed, by which time the last player has been saved.
        // The new entry must be in the user's file and absent from the old one.
        QVERIFY(readFile(config).contains("LastPlayer="));
        QVERIFY(!readFile(bin + "/Settings.ini").contains("LastPlayer="));  // never written
    }

    // Both possible places for the settings are refused here, the program folder and the user's
    // config folder. The roster must still be read, and the notice must name the config folder.
    void aReadOnlyConfigFolderIsToldAndNothingIsLost() {
        const QString bin = m_root.filePath("ro/bin");
        QVERIFY(QDir().mkpath(bin));
        writeFile(m_root.filePath("ro/share/glyphquest/dictionary.dic"), kWords);
        const QString config = m_home + "/.config/glyphquest";
        const QByteArray roster =
            "[Players]\r\nNumOf=1\r\nplayer1=Bo\r\n[Definitions]\r\nDefinitionHost=192.0.2.1:"
            "9000\r\n";
        writeFile(config + "/Settings.ini", roster);
        GameStart start(options(bin, {bin, config}));
        QVERIFY(start.load());
        QVERIFY(!start.notices().isEmpty());
        QVERIFY2(start.notices().join(' ').contains(QDir::toNativeSeparators(config)),
                 qPrintable(start.notices().join(' ')));
        QCOMPARE(start.game().setup().rosterPanel().roster().entries(), QStringList{"Bo"});
        closeSetupDialog(start.game());
        // Only the first roster.size() bytes are compared: the old content must still open the
        // file unchanged, and anything after it is left out of the check.
        QCOMPARE(readFile(config + "/Settings.ini").left(roster.size()), roster);
    }

    void anUnreadableSettingsFileIsNeverWrittenOver() {
        // Root reads every file, so ctest runs this case again as user "nobody".
        if (geteuid() == 0) QSKIP("root reads every file: see gamestart_unprivileged");
        const QString dir = m_root.filePath("locked");
        writeFile(dir + "/dictionary.dic", kWords);
        writeFile(dir + "/Settings.ini", "[Players]\r\nNumOf=1\r\nplayer1=Cy\r\n");
        // The file can be written but not read. A game that took the failed read for empty
        // settings could thus really overwrite it, and the last check would show that.
        QVERIFY(QFile::setPermissions(dir + "/Settings.ini", QFileDevice::WriteOwner));
        GameStart::Options o = options(dir);
        // A path with no program behind it, so no service is started. The notices are joined and
        // searched because there may be more than one.
        o.definitionsProgram = dir + "/none";
        GameStart start(o);
        QVERIFY(start.load());
        QVERIFY2(start.notices().join(' ').contains("cannot read its settings file"),
                 qPrintable(start.notices().join(' ')));
        closeSetupDialog(start.game());
        // Reading has to be allowed again before the content can be compared.
        QVERIFY(QFile::setPermissions(dir + "/Settings.ini",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(dir + "/Settings.ini"),
                 QByteArray("[Players]\r\nNumOf=1\r\nplayer1=Cy\r\n"));
    }

    // Like the read-only case, but with real permissions: the config folder cannot even be
    // entered, so the game cannot see whether settings exist there.
    void anUnreadableConfigFolderIsToldAndLeftAlone() {
        if (geteuid() == 0) QSKIP("root reads every folder: see gamestart_unprivileged");
        const QString bin = m_root.filePath("closed/bin");
        QVERIFY(QDir().mkpath(bin));
        writeFile(m_root.filePath("closed/share/glyphquest/dictionary.dic"), kWords);
        const QString config = m_home + "/.config/glyphquest";
        const QByteArray roster = "[Players]\r\nNumOf=1\r\nplayer1=Di\r\n";
        writeFile(config + "/Settings.ini", roster);
        // An empty set of permissions takes away listing, entering and writing alike.
        QVERIFY(QFile::setPermissions(config, QFileDevice::Permissions()));
        GameStart::Options o = options(bin);
        o.environment = PathEnvironment::system();
        // The home folder is moved to the scratch folder and the XDG folders are cleared, so that
        // the settings of whoever runs the tests are neither used nor touched.
        o.environment.home = m_home;
        o.environment.xdgConfigHome.clear();
        o.environment.xdgCacheHome.clear();
        o.definitionsProgram = bin + "/none";
        // Without write permission on bin the game cannot keep its files beside the program and
        // has to turn to the config folder.
        QVERIFY(QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            // The game is built and destroyed inside this block, while both folders are still
            // closed, so writes at its end are covered too.
            GameStart start(o);
            QVERIFY(start.load());
            QVERIFY2(start.notices().join(' ').contains(config),
                     qPrintable(start.notices().join(' ')));
            closeSetupDialog(start.game());
        }
        // Both folders are opened again so that the settings can be compared and the scratch
        // folder can be removed at the end.
        QVERIFY(QFile::setPermissions(
            config, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(
            bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QCOMPARE(readFile(config + "/Settings.ini"), roster);
    }

    void helpMenuOpensTheRulesAndAbout() {
        const QString dir = m_root.filePath("help");
        writeGameFolder(dir, "192.0.2.1:9000");
        GameStart start(options(dir));
        QVERIFY(start.load());
        MainWindow& main = start.game().main();
        QMenu* help = nullptr;
        // The menu is found by its exact text; the ampersand is part of it and gives the shortcut.
        for (QAction* a : main.menuBar()->actions())
            if (a->text() == "&Help") help = a->menu();  // Alt+H
        QVERIFY(help);
        QCOMPARE(help->actions().size(), 2);
        help->actions()[0]->trigger();
        // The Help windows are children of the main window and are found by object name.
        auto* contents = main.findChild<helpwindows::TextWindow*>("frmHelpContents");
        QVERIFY(contents && contents->isVisible());
        const QString rules = contents->view()->toPlainText();
        // The list holds a multiplication sign, so the parts are read as UTF-8.
        for (const char* part : {"SELECT ANY VOWEL", "ROLL ALL DICE AGAIN", "x2", "n × n",
                                 "Hosting on port 10101", "glyphbot", "Skip Playing A Word"})
            QVERIFY2(rules.contains(QString::fromUtf8(part)), part);
        help->actions()[1]->trigger();
        auto* aboutWindow = main.findChild<helpwindows::TextWindow*>("frmAbout");
        QVERIFY(aboutWindow && aboutWindow->isVisible());
        const QString text = aboutWindow->view()->toPlainText();
        for (const char* part :
             {"Glyphquest " GLYPHQUEST_VERSION, "Kevin Atkinson", "UK Advanced Cryptics Dictionary",
              "Copyright 1993, Geoff Kuenning",
              "WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.",
              "THIS SOFTWARE AND DATABASE IS PROVIDED \"AS IS\""})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        help->actions()[1]->trigger();  // shown again, not a second window
        QCOMPARE(main.findChildren<helpwindows::TextWindow*>("frmAbout").size(), 1);
        closeSetupDialog(start.game());
    }

    // Plays the host's clicks through the setup dialog, from the name to the host button, with
    // port 101 refused, and then checks the fallback port in the net link, the address note and
    // the history.
    void aHostNotAllowedOnPort101ShowsWhereItHosts() {
        const QString dir = m_root.filePath("host");
        writeGameFolder(dir, "192.0.2.1:9000");
        GameStart start(options(dir));
        QVERIFY(start.load());
        GameCopy& game = start.game();
        QStringList boxes;
        // Collects the texts of message boxes, so the test can tell why hosting failed.
        game.main().setMessageBoxHandler([&](const QString& t) { boxes << t; });
        NetLink& net = game.main().net();
        // Refuses 101 by itself and passes every other port to the real listenOn(). The outcome is
        // then the same for root, who might well be allowed to use 101.
        net.setListenStep([&](quint16 port) {
            if (port == 101)
                return netsettings::ListenResult{netsettings::ListenFailure::NotAllowed,
                                                 "Permission denied"};
            return net.listenOn(port);
        });
        // Kept to prove later that the note has changed through hosting.
        const QString before = game.setup().modePanel().addressText();
        game.setup().findChild<QLineEdit*>("txtPlayerName")->setText("Hal");
        QTest::mouseClick(game.setup().findChild<QPushButton*>("cmdMultiPlayer"), Qt::LeftButton);
        game.setup().findChild<QRadioButton*>("optHost")->setChecked(true);
        // A free port can be taken by another program before the host gets to it: then the
        // host says so, and the test tries another.
        quint16 fallback = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Boxes from an earlier attempt must not count against the one that works.
            boxes.clear();
            fallback = freePort();
            net.setDefaultPorts({101, fallback});
            QTest::mouseClick(game.setup().findChild<QPushButton*>("cmdServer"), Qt::LeftButton);
            // Only a port in use is worth another try. Any other box leaves the loop as well, and
            // the check below then fails with its text; so it does when all five attempts find the
            // port in use.
            if (!boxes.join('|').contains("already in use")) break;
        }
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
        QCOMPARE(net.listeningPort(), fallback);
        const QString note = game.setup().modePanel().addressText();
        QVERIFY2(note != before && note.startsWith("Hosting on port " + QString::number(fallback) +
                                                   ": give the others "),
                 qPrintable(note));
        QVERIFY(historyText(game).contains("Hosting on port " + QString::number(fallback)));
        net.stopListening();
        closeSetupDialog(game);
    }

    void aTurnBeginningInTheBackgroundAsksForAttention() {
        const QString dir = m_root.filePath("alert");
        writeGameFolder(dir, "192.0.2.1:9000");
        GameStart start(options(dir));
        QVERIFY(start.load());
        QList<QWidget*> asked;
        // The handler is shared by the whole program and refers to the local list, so it has to be
        // taken away again before the test returns.
        attention::setHandler([&](QWidget* w) { asked << w; });
        MainWindow& main = start.game().main();
        start.game().setup().activateWindow();
        // Makes the setup dialog the active window as Qt sees it, which leaves the main window in
        // the background for the first turn.
        QApplication::setActiveWindow(&start.game().setup());
        QVERIFY(!main.isActiveWindow());
        attention::turnBegins(&main);  // "YourTurn" arriving
        QCOMPARE(asked, QList<QWidget*>{&main});
        QApplication::setActiveWindow(&main);
        QVERIFY(main.isActiveWindow());
        attention::turnBegins(&main);
        // Still the one entry from the first turn, so the second added nothing.
        QCOMPARE(asked.size(), 1);  // the player is already looking
        attention::setHandler({});
        closeSetupDialog(start.game());
    }
};

// Provides main(), which sets up the application object and runs the slots. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(GameStartTest)
#include "gamestart_test.moc"
