// The built glyphbot coming back to a game taken up again with a --state file: it takes the
// rack in the file back and plays its turn with it. The host at the other end is this test,
// speaking the return path by hand over loopback.
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "game/computerstate.h"
#include "loopback.h"

namespace {

using LetterCount = QMap<QChar, int>;

void countLetters(const QString& text, LetterCount& counts) {
    for (const QChar ch : text)
        if (ch.isLetter()) ++counts[ch];
}

LetterCount lettersOf(const SavedComputer& state) {
    LetterCount counts;
    for (const QString& slot : state.rack) countLetters(slot, counts);
    return counts;
}

// What the kept letters lack of `wanted`: empty when each of its letters is there as often.
QString missingLetters(const LetterCount& wanted, const LetterCount& kept) {
    QString missing;
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        if (kept.value(it.key()) < it.value()) missing += it.key();
    return missing;
}

}  // namespace

Q_DECLARE_METATYPE(BotLevel)

class BotStateTest : public QObject {
    Q_OBJECT

private slots:
    void theStateInTheFileIsTakenBack_data() {
        QTest::addColumn<QStringList>("levelOption");
        QTest::addColumn<BotLevel>("level");
        QTest::newRow("the level in the file") << QStringList() << BotLevel::Hard;
        QTest::newRow("the level on the command line")
            << QStringList{QStringLiteral("--level"), QStringLiteral("easy")} << BotLevel::Easy;
    }

    // It takes its rack back, and its level unless the command line names another.
    void theStateInTheFileIsTakenBack() {
        QFETCH(const QStringList, levelOption);
        QFETCH(const BotLevel, level);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Four rare letters: the first letter it collects cannot make them. With them and up
        // to five collected, the collected row fills without an arrival replacing any.
        SavedComputer given;
        given.level = BotLevel::Hard;
        const QStringList letters{"Q", "Z", "X", "J"};
        for (int i = 0; i < letters.size(); ++i) given.rack[static_cast<std::size_t>(i)] = letters[i];
        const QString stateFile = dir.filePath(QStringLiteral("computer1.state"));
        QVERIFY(computerstate::write(stateFile, given));

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QProcess bot;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(name), dir.path());
        bot.setProcessEnvironment(env);
        bot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A second between its moves: the test reads the state file it writes after the first
        // letter has come in, long before a sixth could replace one.
        bot.start(QStringLiteral(GLYPHBOT_PATH),
                  QStringList{QStringLiteral("--host"),
                              QStringLiteral("127.0.0.1:%1").arg(server.serverPort()),
                              QStringLiteral("--name"), QStringLiteral("Robo"),
                              QStringLiteral("--colour"), QStringLiteral("4"),
                              QStringLiteral("--seed"), QStringLiteral("7"),
                              QStringLiteral("--pace"), QStringLiteral("1000"),
                              QStringLiteral("--state"), stateFile} +
                      levelOption);
        QVERIFY(bot.waitForStarted(30000));
        const auto stop = qScopeGuard([&bot] {
            bot.terminate();
            bot.waitForFinished(30000);
        });

        QVERIFY(waitFor([&] { return server.hasPendingConnections(); }));
        RawPeer host(server.nextPendingConnection());
        host.send(msg({"Who?"}));
        QVERIFY(waitFor([&] { return host.received(msg({"IAm", "Robo", "4"})); }));
        // Its seat in the running game: the host's player, its colour, where the counters
        // stand, the start; then its turn.
        host.send(msg({"IAm", "Hal", "2"}));
        host.send(msg({"CounterChange", "Robo", "4"}));
        host.send(msg({"Move", "Hal", "10"}));
        host.send(msg({"Move", "Robo", "30"}));
        host.send(msg({"GameStarted"}));
        host.send(msg({"YourTurn"}));

        // The first rack it writes that is not the one it was given: a letter has come in.
        std::optional<SavedComputer> kept;
        const bool changed = waitFor([&] {
            kept = computerstate::read(stateFile);
            return kept && kept->rack != given.rack;
        });
        QVERIFY2(changed, qPrintable(host.allFrames().join(QLatin1Char('|'))));
        QCOMPARE(kept->level, level);
        const LetterCount held = lettersOf(*kept);
        const QString missing = missingLetters(lettersOf(given), held);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("lacks %1 of its rack; holds %2")
                                .arg(missing, QStringList(kept->rack.begin(), kept->rack.end())
                                                  .join(QLatin1Char(',')))));
        // Its own letters and what it has collected since: more than it was given.
        int items = 0;
        for (const int n : held) items += n;
        QVERIFY(items > letters.size());
    }
};

QTEST_GUILESS_MAIN(BotStateTest)
#include "bot_state_test.moc"
