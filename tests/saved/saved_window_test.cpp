// Saved games through the real windows: a single-player game ended with File > Exit comes
// back with Continue Game exactly as it stood; a damaged or newer file is refused with a box
// that says why and is left as it was; a data folder that cannot be written keeps the game
// from being saved and nothing else.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "continuegame.h"
#include "fonts.h"
#include "hintgiver.h"
#include "game/savedgame.h"
#include "savedgameplace.h"
#include "tablecopy.h"

namespace {

using tabletest::Copy;
using windowdriver::finishFlight;
using windowdriver::finishRoll;

// Everything a player sees of the game, to compare before and after.
struct Seen {
    QList<QStringList> rows;  // name, colour, total, turns, average, words
    QList<int> counters;
    QStringList rack;
    TurnPhase phase = TurnPhase::Waiting;
    QList<int> dice;
    QList<int> targets;
    int currentDie = 0;
    bool operator==(const Seen&) const = default;
};

Seen seenIn(GameCopy& game) {
    GameModel& m = game.session().model();
    Seen seen;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const PlayerRow& r = m.row(k);
        seen.rows.append({r.name, QString::number(r.colour), QString::number(r.total),
                          QString::number(r.turns), r.average, r.words.items().join(',')});
        seen.counters.append(m.counter(k).visible ? m.counter(k).position : -1);
    }
    for (int s = 0; s < Rack::SlotCount; ++s) seen.rack.append(m.rack().slot(s));
    seen.phase = game.session().localTurn().phase();
    for (int v : m.dice().values) seen.dice.append(v);
    seen.targets = game.session().localTurn().moveTargets();
    seen.currentDie = m.currentDie();
    return seen;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ends the copy's program with File > Exit.
void exitByMenu(GameCopy& game) {
    QSignalSpy ended(&game, &GameCopy::programEnded);
    auto* exit = game.main().findChild<QAction*>(QStringLiteral("mnuExit"));
    QVERIFY(exit);
    exit->trigger();
    WAIT_VERIFY(ended.count() == 1, 30000);
}

QPushButton* continueButton(GameCopy& game) {
    return game.setup().findChild<QPushButton*>(QStringLiteral("cmdContinueGame"));
}

}  // namespace

class SavedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void aSinglePlayerGameContinuesWhereItStood() {
        Copy c;
        QVERIFY(c.loaded);
        QVERIFY(continueButton(*c.game));
        QVERIFY(!continueButton(*c.game)->isEnabled());
        CHECKED(c.startAsAnn());
        GameSession& s = c.game->session();
        // Turn one: ones to square 4 and back, then TEE for 9 points.
        QVERIFY(s.localTurn().rollDice());
        CHECKED(finishRoll(c.model()));
        for (int die = 0; die < 5; ++die) {
            QVERIFY(s.localTurn().moveTo(die % 2 == 0 ? 4 : 3));
            CHECKED(finishFlight(c.model()));
        }
        QVERIFY(s.localTurn().arrange(1, 10));
        QVERIFY(s.localTurn().arrange(0, 11));
        QVERIFY(s.localTurn().arrange(2, 12));
        QVERIFY(s.localTurn().checkWord());
        QVERIFY(s.localTurn().playWord());
        // Turn two skipped, turn three under way: two dice used.
        CHECKED(c.playTurnAndSkip());
        QVERIFY(s.localTurn().rollDice());
        CHECKED(finishRoll(c.model()));
        for (int die = 0; die < 2; ++die) {
            QVERIFY(s.localTurn().moveTo(4 - die));
            CHECKED(finishFlight(c.model()));
        }
        c.main().hints().give();  // a hint is counted with the game
        const int hintsBefore = c.main().hints().used(0);
        const Seen before = seenIn(*c.game);
        QCOMPARE(before.rows[0][2], QStringLiteral("9"));
        QCOMPARE(before.rows[0][3], QStringLiteral("2"));
        QCOMPARE(before.phase, TurnPhase::Moving);
        const QStringList historyBefore = c.historyShown();
        CHECKED(exitByMenu(*c.game));
        const QString file = c.dir.filePath(QStringLiteral("Continue.glyphquest"));
        QVERIFY(QFile::exists(file));

        // The next start offers it, and Continue Game brings it all back.
        GameCopy next(c.dir.path(), c.random);
        QStringList boxes;
        next.main().setMessageBoxHandler([&boxes](const QString& t) { boxes << t; });
        QVERIFY(next.load());
        QVERIFY(continueButton(next)->isEnabled());
        QTest::mouseClick(continueButton(next), Qt::LeftButton);
        WAIT_VERIFY(next.main().isVisible(), 30000);
        QVERIFY(next.setup().isHidden());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
        QCOMPARE(seenIn(next), before);
        QCOMPARE(next.main().hints().used(0), hintsBefore);
        // The history's last lines are shown again.
        QTextDocument* doc = WindowControls(next.main()).history()->document();
        QStringList shown;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.isVisible()) shown << b.text();
        QVERIFY(shown.contains(QStringLiteral("Ann played TEE for 9 points.")));
        QVERIFY(historyBefore.contains(QStringLiteral("Ann played TEE for 9 points.")));
        // And the turn goes on: the third die moves.
        QVERIFY(next.session().localTurn().moveTo(4));
    }

    void aContinuedGameThatEndsIsNotOfferedAgain() {
        Copy c;
        QVERIFY(c.loaded);
        SavedGame saved;
        SavedPlayer ann;
        ann.name = QStringLiteral("Ann");
        ann.square = 3;
        saved.players = {ann};
        saved.playTo = PlayTo{PlayTo::Goal::Rounds, 1};
        const QString file = c.dir.filePath(QStringLiteral("Continue.glyphquest"));
        QVERIFY(writeSavedGameFile(file, saved));
        c.game->saved().continueGame().refresh();
        QTest::mouseClick(continueButton(*c.game), Qt::LeftButton);
        WAIT_VERIFY(c.main().isVisible(), 30000);
        QSignalSpy over(&c.game->session(), &GameSession::gameOver);
        c.random->setDraws({0.0});
        CHECKED(c.playTurnAndSkip());
        WAIT_VERIFY(!over.isEmpty(), 30000);
        QVERIFY(!QFile::exists(file));
    }

    void aFileItCannotTakeUpIsRefusedAndLeftAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("damaged") << QByteArray("{\"format\":\"glyphquest-saved-game\",\"version\":1,"
                                               "\"players\":[{\"name\":\"Ann\",\"colour\":\"red\"}]}")
                                 << QStringLiteral("damaged");
        QTest::newRow("cut short") << QByteArray("{\"format\":\"glyphquest-saved-game\",\"vers")
                                   << QStringLiteral("cut short");
        QTest::newRow("newer") << QByteArray("{\"format\":\"glyphquest-saved-game\",\"version\":99,"
                                             "\"players\":[{\"name\":\"Ann\"}]}")
                               << QStringLiteral("newer version");
    }
    void aFileItCannotTakeUpIsRefusedAndLeftAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        Copy c;
        QVERIFY(c.loaded);
        const QString file = c.dir.filePath(QStringLiteral("Continue.glyphquest"));
        windowdriver::writeFile(file, bytes);
        c.game->saved().continueGame().refresh();
        QVERIFY(continueButton(*c.game)->isEnabled());
        QTest::mouseClick(continueButton(*c.game), Qt::LeftButton);
        WAIT_VERIFY(c.boxes.size() == 1, 30000);
        QVERIFY2(c.boxes.front().contains(says), qPrintable(c.boxes.front()));
        QVERIFY(c.boxes.front().contains(QStringLiteral("Continue.glyphquest")));
        QCOMPARE(readAll(file), bytes);
        // The program stays usable: a new game starts.
        QVERIFY(c.game->setup().isVisible());
        CHECKED(c.startAsAnn());
        QCOMPARE(c.game->session().localTurn().phase(), TurnPhase::ReadyToRoll);
    }

    void aDataFolderThatCannotBeWrittenKeepsNothingAndSaysSo() {
        // A data folder below a file cannot be made, whoever runs the test.
        Copy c;
        QVERIFY(c.loaded);
        windowdriver::writeFile(c.dir.filePath(QStringLiteral("file")), "");
        const QString folder = c.dir.filePath(QStringLiteral("file/saved"));
        GamePaths paths = GamePaths::beside(c.dir.path());
        paths.recordsFolder = folder;
        GameCopy game(c.dir.path(), c.random, paths);
        QStringList boxes;
        game.main().setMessageBoxHandler([&boxes](const QString& t) { boxes << t; });
        QVERIFY(game.load());
        game.setup().findChild<QLineEdit*>(QStringLiteral("txtPlayerName"))->setText(QStringLiteral("Ann"));
        c.random->setDraws({3.5 / 75});
        QTest::mouseClick(game.setup().findChild<QPushButton*>(QStringLiteral("cmdSinglePlayer")),
                          Qt::LeftButton);
        CHECKED(finishFlight(game.session().model()));

        // Save Game As into it: a box says why, and the game goes on.
        auto* save = game.main().findChild<QAction*>(QStringLiteral("mnuSaveGameAs"));
        QVERIFY(save);
        WAIT_VERIFY(save->isEnabled(), 30000);  // once the turn's phase is told
        save->trigger();
        QFileDialog* dialog = nullptr;
        WAIT_VERIFY((dialog = game.main().findChild<QFileDialog*>(QStringLiteral("saveGameDialog"))), 30000);
        // The file chosen as the dialog tells it (its own Save button refuses a folder that is
        // not there before the game hears of it).
        emit dialog->fileSelected(folder + QStringLiteral("/Game.glyphquest"));
        dialog->close();
        WAIT_VERIFY(boxes.size() == 1, 30000);
        QVERIFY2(boxes.front().contains(QStringLiteral("cannot be saved")), qPrintable(boxes.front()));
        QVERIFY(game.session().localTurn().rollDice());

        // File > Exit still ends the program; nothing is kept.
        CHECKED(exitByMenu(game));
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_MAIN(SavedWindowTest)
#include "saved_window_test.moc"
