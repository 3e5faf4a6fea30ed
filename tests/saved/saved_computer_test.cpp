// A game against two computer players (the built glyphbot, over loopback) ended with File >
// Exit and taken up again with Continue Game: every row, counter and rack letter as it was,
// the computer players back in their seats through the return path with their own racks, and
// the turn going round again.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "botprocesses.h"
#include "computertable.h"
#include "mainwindow.h"
#include "setupdialog.h"
#include "game/savedgame.h"
#include "gamecopy.h"
#include "netlink.h"
#include "windowdriver.h"

namespace {

struct Table {
    QList<QStringList> rows;  // name, colour, total, turns, words
    QList<int> counters;
    QStringList rack;
    bool operator==(const Table&) const = default;
};

Table tableOf(GameSession& s) {
    Table t;
    for (int k = 0; k < 3; ++k) {
        const PlayerRow& r = s.model().row(k);
        t.rows.append({r.name, QString::number(r.colour), QString::number(r.total),
                       QString::number(r.turns), r.words.items().join(',')});
        t.counters.append(s.model().counter(k).visible ? s.model().counter(k).position : -1);
    }
    for (int i = 0; i < Rack::SlotCount; ++i) t.rack.append(s.model().rack().slot(i));
    return t;
}

QStringList rackOf(BotProcesses& bots, const QString& name) {
    const std::optional<SavedComputer> state = bots.stateOf(name);
    if (!state) return {};
    return QStringList(state->rack.begin(), state->rack.end());
}

}  // namespace

class SavedComputerTest : public QObject {
    Q_OBJECT
private slots:
    void aGameAgainstTwoComputersComesBackAsItWas() {
        QTemporaryDir dir;
        windowdriver::ClosedPort definitions;
        computertable::writeFolder(dir, definitions);

        Table before;
        QStringList bot1Rack;
        QStringList bot2Rack;
        {
            GameCopy game(dir.path());
            QStringList boxes;
            computertable::prepare(game, boxes);
            QVERIFY(game.load());
            computertable::chooseCarolAgainstTwo(game);
            GameSession& s = game.session();
            computertable::playComputer(game);
            QVERIFY2(windowdriver::waitUntil([&] { return s.hasGameStarted(); }, 30000),
                     qPrintable(boxes.join('|')));
            // Two rounds or more, until every computer player holds letters (one that has just
            // played all of its letters holds none); then the local turn is offered again.
            const auto holdsLetters = [&game](int row) {
                const QString name = game.session().model().row(row).name;
                return !rackOf(game.setup().computerPanel().bots(), name).join(QString()).isEmpty();
            };
            const bool played = windowdriver::waitUntil(
                [&] {
                    if (s.turns().holder() == 0) {
                        if (s.turns().roundsPlayed() >= 2 && s.localTurn().phase() == TurnPhase::ReadyToRoll &&
                            holdsLetters(1) && holdsLetters(2))
                            return true;
                        computertable::playLocalTurn(s);
                    }
                    return false;
                },
                120000);
            QVERIFY2(played, qPrintable(boxes.join('|')));
            before = tableOf(s);
            bot1Rack = rackOf(game.setup().computerPanel().bots(), before.rows[1][0]);
            bot2Rack = rackOf(game.setup().computerPanel().bots(), before.rows[2][0]);
            QVERIFY(!bot1Rack.join(QString()).isEmpty());
            QVERIFY(!bot2Rack.join(QString()).isEmpty());

            QSignalSpy ended(&game, &GameCopy::programEnded);
            game.main().findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
            QVERIFY(windowdriver::waitUntil([&] { return !ended.isEmpty(); }, 30000));
            QVERIFY(boxes.isEmpty());
        }
        const SavedGameRead kept = readSavedGameFile(dir.filePath("Continue.glyphquest"));
        QVERIFY2(kept.game, qPrintable(kept.reason));
        QCOMPARE(kept.game->kind, SavedGame::Kind::Computer);

        GameCopy next(dir.path());
        QStringList boxes;
        computertable::prepare(next, boxes);
        QVERIFY(next.load());
        auto* resume = next.setup().findChild<QPushButton*>(QStringLiteral("cmdContinueGame"));
        QVERIFY(resume && resume->isEnabled());
        QTest::mouseClick(resume, Qt::LeftButton);
        GameSession& s = next.session();
        BotProcesses& bots = next.setup().computerPanel().bots();
        // Both computer players are back in their seats, each with its own rack.
        const bool back = windowdriver::waitUntil(
            [&] {
                return s.lobby().slot(1).name == before.rows[1][0] &&
                       s.lobby().slot(2).name == before.rows[2][0] &&
                       rackOf(bots, before.rows[1][0]) == bot1Rack &&
                       rackOf(bots, before.rows[2][0]) == bot2Rack;
            },
            30000);
        QVERIFY2(back, qPrintable(boxes.join('|') + QLatin1Char(' ') + s.lobby().slot(1).name +
                                  QLatin1Char('/') + rackOf(bots, before.rows[1][0]).join(',') +
                                  QLatin1String(" vs ") + bot1Rack.join(',')));
        QVERIFY(next.main().isVisible());
        QVERIFY(next.setup().isHidden());
        QCOMPARE(tableOf(s), before);
        QCOMPARE(s.localTurn().phase(), TurnPhase::ReadyToRoll);

        // The game goes on: the turn goes round both computer players and back.
        QList<int> holders;
        connect(&s, &GameSession::turnHolderChanged, this, [&](int slot) { holders << slot; });
        const bool round = windowdriver::waitUntil(
            [&] {
                if (s.turns().holder() == 0) computertable::playLocalTurn(s);
                return holders.contains(1) && holders.contains(2) && s.turns().holder() == 0;
            },
            120000);
        QVERIFY2(round, qPrintable(boxes.join('|')));
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(SavedComputerTest)
#include "saved_computer_test.moc"
