// The table of best games: its order, its ten places per "Play to" choice, the best word ever,
// and its file read back, refused or written where the folder cannot be made.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "game/bestgames.h"
#include "setup/bestgamesfile.h"

namespace {
const PlayTo Fifty{PlayTo::Goal::Points, 50};
const PlayTo Five{PlayTo::Goal::Rounds, 5};

// Builds a finished game in which the tests vary only what they rank by; the rounds are the same
// for all.
BestGame game(const QString& name, ScoreTotal total, int minute, const QString& word = {},
              int score = 0, int hints = 0) {
    BestGame g;
    g.name = name;
    g.total = total;
    g.rounds = 4;
    g.bestWord = word;
    g.bestScore = score;
    g.hints = hints;
    // The minute alone sets the games apart in time, and must stay within 0 to 59 for a valid
    // time. The tests enter their games in rising minutes, so of two equal totals the one entered
    // first is also the earlier.
    g.finished = QDateTime(QDate(2026, 5, 1), QTime(12, minute), Qt::UTC);
    return g;
}

// Reduces a table to its names, so one comparison checks both its content and its order.
QStringList names(const QList<BestGame>& games) {
    QStringList n;
    for (const BestGame& g : games) n << g.name;
    return n;
}
}  // namespace

class BestTableTest : public QObject {
    Q_OBJECT
private slots:
    void tenBestPerChoiceHighestFirstTheEarlierOfEqualsAhead() {
        BestGames games;
        // enter gives the place counted from 0, or nothing when the game gets none.
        QCOMPARE(games.enter(Fifty, game("a", 60, 0)), std::optional<int>(0));
        QCOMPARE(games.enter(Fifty, game("b", 80, 1)), std::optional<int>(0));
        QCOMPARE(games.enter(Fifty, game("c", 60, 2)), std::optional<int>(2));  // after "a"
        // Each choice has a table of its own: 10 points come first here although the other table
        // holds 80.
        QCOMPARE(games.enter(Five, game("d", 10, 3)), std::optional<int>(0));
        QCOMPARE(games.enter(Fifty, game("nil", 0, 4)), std::nullopt);  // no points, no place
        QCOMPARE(names(games.table(Fifty)), (QStringList{"b", "a", "c"}));
        QCOMPARE(names(games.table(Five)), QStringList{"d"});
        QCOMPARE(games.goals(), (QList<PlayTo>{Fifty, Five}));
        // Totals 70 down to 64 all fall between "b" with 80 and "a" with 60. With the three games
        // already there they make ten, and "c" stays last.
        for (int i = 0; i < 7; ++i) QVERIFY(games.enter(Fifty, game("x", 70 - i, 5 + i)));
        QCOMPARE(games.table(Fifty).size(), BestGames::TableSize);
        QCOMPARE(games.table(Fifty).back().name, QStringLiteral("c"));
        // Equal to the tenth is not better than it; above it takes its place.
        QCOMPARE(games.enter(Fifty, game("late", 60, 30)), std::nullopt);
        // "b" and the seven "x" games are ahead of 61 points, which gives place 8; "a" moves to
        // place 9 and "c" drops out.
        QCOMPARE(games.enter(Fifty, game("up", 61, 31)), std::optional<int>(8));
        QCOMPARE(games.table(Fifty).size(), BestGames::TableSize);
        QVERIFY(!names(games.table(Fifty)).contains("c"));
        // A default PlayTo sets no goal, and such a game has no table to enter, however high its
        // total.
        QVERIFY(!games.wouldEnter(PlayTo{}, game("endless", 500, 32)));
    }

    // The best word is kept apart from the tables, so losing the place of the game that made it
    // must not lose the word.
    void theBestWordEverStaysWhenItsGameLeavesTheTable() {
        BestGames games;
        games.enter(Five, game("Ann", 5, 0, "QUARTZ", 36));
        games.enter(Five, game("Bob", 50, 1, "ZAP", 9));
        QCOMPARE(games.bestWord().word, QStringLiteral("QUARTZ"));
        QCOMPARE(games.bestWord().name, QStringLiteral("Ann"));
        // Ann, Bob and eight of these fill the ten places. The ninth pushes out Ann with her 5
        // points, and the tenth only equals the last place and stays out. None of them has a word
        // to compete with hers.
        for (int i = 0; i < BestGames::TableSize; ++i) games.enter(Five, game("x", 40, 2 + i));
        QVERIFY(!names(games.table(Five)).contains("Ann"));
        QCOMPARE(games.bestWord().word, QStringLiteral("QUARTZ"));
        // A total of 1 gets no place in the full table, so the check below is about the word
        // alone: 36 against 36 leaves the first holder.
        games.enter(Five, game("Cy", 1, 20, "JAZZES", 36));  // equal is not better
        QCOMPARE(games.bestWord().name, QStringLiteral("Ann"));
    }

    void theFileIsWrittenWholeAndReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("glyphquest/bestgames.json");  // the folder is made
        // A file that does not exist yet is no problem: it reads as an empty table.
        QVERIFY(readBestGames(path).readable());
        QVERIFY(readBestGames(path).games.goals().isEmpty());
        BestGames games;
        games.enter(Fifty, game("Ann", 60, 0, "TEE", 9, 2));
        games.enter(Five, game("Bob", 12, 1));
        // An empty text means the file was saved; otherwise the text tells the problem.
        QCOMPARE(writeBestGames(path, games), QString());
        const BestGamesRead read = readBestGames(path);
        QVERIFY2(read.readable(), qPrintable(read.problem));
        // Compares everything read with everything written, across both tables.
        QCOMPARE(read.games, games);
        QCOMPARE(read.games.table(Fifty).front().hints, 2);
        QCOMPARE(QDir(dir.filePath("glyphquest")).entryList(QDir::Files),
                 QStringList{"bestgames.json"});  // no temporary file left behind
    }

    // Each row pairs a file's content with the reason the player must be told. Empty content
    // stands for a folder at the file's path.
    void aFileThatCannotBeReadIsToldAndLeftAlone_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        // Cut off in the middle of a string, so it is not even valid JSON.
        QTest::newRow("damaged") << QByteArray("{\"format\": \"glyphquest-best-g")
                                 << "it is damaged or not a table of best games";
        QTest::newRow("foreign") << QByteArray("{\"format\": \"other\", \"version\": 1}")
                                 << "it is damaged or not a table of best games";
        // Valid JSON with the right format and version, but a number where a name belongs: one bad
        // game makes the whole file unreadable.
        QTest::newRow("bad game")
            << QByteArray("{\"format\": \"glyphquest-best-games\", \"version\": 1, \"tables\": "
                          "[{\"goal\": \"points\", \"amount\": 50, \"games\": [{\"name\": 3}]}]}")
            << "it is damaged or not a table of best games";
        // The version is one above that of the row before, and gets a reason of its own instead of
        // being called damaged.
        QTest::newRow("newer") << QByteArray("{\"format\": \"glyphquest-best-games\", \"version\": 2}")
                               << "it was written by a newer version of Glyphquest";
        QTest::newRow("folder") << QByteArray() << "it is not a file";
    }
    void aFileThatCannotBeReadIsToldAndLeftAlone() {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("bestgames.json");
        if (content.isEmpty()) {
            QVERIFY(QDir().mkpath(path));
        } else {
            // The file object ends with this block, which closes the file, so its bytes are on
            // disk before it is read.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const BestGamesRead read = readBestGames(path);
        QVERIFY(!read.readable());
        QVERIFY2(read.problem.contains(why), qPrintable(read.problem));
        // The message must also name the file, written the way the platform writes paths.
        QVERIFY(read.problem.contains(QDir::toNativeSeparators(path)));
        // The bytes must be the same as before the read; a folder has none to compare.
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    void aFolderThatCannotBeMadeIsTold() {
        QTemporaryDir dir;
        // A plain file in the folder's place makes creating the folder fail whatever rights the
        // user running the test has, which a write-protected folder would not.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
        blocker.close();
        const QString problem =
            writeBestGames(dir.filePath("blocked/glyphquest/bestgames.json"), BestGames{});
        // Only the start is compared, since the folder that follows differs from run to run.
        QVERIFY2(problem.startsWith("The table of best games cannot be saved in "),
                 qPrintable(problem));
    }
};

// Nothing here needs a window, so the test runs without a display.
QTEST_GUILESS_MAIN(BestTableTest)
#include "best_table_test.moc"
