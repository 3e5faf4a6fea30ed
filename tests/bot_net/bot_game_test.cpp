// A host copy of the game (both windows, offscreen) and three computer players, each in a
// session of its own, play a few rounds over loopback in one process, with the dice rolls and
// letter flights run at once. Afterwards every copy agrees on counters, totals and words, the
// turn went round in order, and every move a bot made was a target of the dice it threw.
// (Which level scores more is a matter of many turns: the self-play tests look at that.)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "../eventwait.h"
#include "botseat.h"
#include "fonts.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"

namespace {

constexpr int kRounds = 5;
constexpr int kBots = 3;
const std::array<QString, kBots + 1> kNames{QStringLiteral("Hal"), QStringLiteral("Easy Ed"),
                                            QStringLiteral("Norma"), QStringLiteral("Hardy")};
const std::array<BotLevel, kBots> kLevels{BotLevel::Easy, BotLevel::Normal, BotLevel::Hard};

using eventwait::waitUntil;

bool copyDictionary(const QString& dir) {
    return QFile::copy(QStringLiteral(DICTIONARY_PATH), dir + QStringLiteral("/dictionary.dic"));
}

// Whether `r` is a move the rules allow for the throw `dice` from where the counter stood.
bool legalMove(const BotMoveReport& r, const std::array<int, Dice::Count>& dice) {
    const Board& board = Board::instance();
    if (r.dice != dice || r.currentDie < 0 || r.currentDie >= Dice::Count) return false;
    if (r.choosing) {
        const SquareKind from = board.square(r.from).kind;
        const QString& caption = board.square(r.to).caption;
        return from == SquareKind::SelectAnyVowel ? isVowelCaption(caption)
                                                  : from == SquareKind::SelectAnyConsonant &&
                                                        isConsonantCaption(caption);
    }
    const int v = dice[static_cast<std::size_t>(r.currentDie)];
    return r.to == stepAlongTrack(r.from, v) || r.to == stepAlongTrack(r.from, -v);
}

// What one copy shows of one player, found by name.
struct Seen {
    int position = -1;
    int total = 0;
    std::set<QString> words;
    bool operator==(const Seen&) const = default;
};

std::map<QString, Seen> seenBy(GameModel& model) {
    std::map<QString, Seen> seen;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const PlayerRow& row = model.row(k);
        Seen s;
        s.position = model.counter(k).position;
        s.total = static_cast<decltype(s.total)>(row.total);
        for (int i = 0; i < row.words.count(); ++i) s.words.insert(row.words.item(i));
        seen[row.name] = s;
    }
    return seen;
}

}  // namespace

class BotGameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void threeBotsAndAHostPlayFiveRounds() {
        // The host: a whole copy of the game, played through its session by a normal brain.
        QTemporaryDir hostDir;
        QVERIFY(copyDictionary(hostDir.path()));
        GameCopy host(hostDir.path(), std::make_shared<TwisterRandom>(1));
        QStringList hostBoxes;
        host.main().setMessageBoxHandler([&](const QString& text) { hostBoxes << text; });
        host.main().net().tuning().sendPause = std::chrono::microseconds{76};
        host.main().net().tuning().quietGap = std::chrono::milliseconds{20};
        QVERIFY(host.load());
        GameSession& hs = host.session();
        hs.model().roll().timer().setInterval(0);
        hs.model().letterFlight().timer().setInterval(0);
        hs.setup().takeRole(NetworkRole::Host, kNames[0]);
        hs.net().setPortOverride(0);
        QVERIFY(hs.setup().host());
        const quint16 port = hs.net().listeningPort();
        QVERIFY(port != 0);
        WordIndex hostIndex;
        hostIndex.build(hs.model().wordList());
        BotBrain hostBrain(hostIndex, BotLevel::Normal, std::make_shared<TwisterRandom>(2));
        BotPlayer hostPlayer(hostBrain);

        // Every seat's end of turn, in the order they happen.
        std::vector<QString> turns;
        connect(&hs.model(), &GameModel::turnPassed, this, [&] { turns.push_back(kNames[0]); });

        std::array<QTemporaryDir, kBots> dirs;
        std::array<std::unique_ptr<BotSeat>, kBots> bots;
        std::array<std::array<int, Dice::Count>, kBots> lastThrow{};
        std::array<int, kBots> moves{};
        std::array<int, kBots> throws{};
        QStringList problems;
        for (int b = 0; b < kBots; ++b) {
            QVERIFY(copyDictionary(dirs[b].path()));
            BotOptions o;
            o.address = QStringLiteral("127.0.0.1");
            o.port = port;
            o.name = kNames[b + 1];
            o.colour = static_cast<qint16>(b + 1);
            o.level = kLevels[b];
            o.seed = 100 + b;
            o.paceMs = 0;
            bots[b] = std::make_unique<BotSeat>(dirs[b].path(), o);
            BotSeat& bot = *bots[b];
            bot.setLogSink([&problems, b](const QString& line) {
                if (!line.startsWith(QStringLiteral("joined the game at 127.0.0.1 as ")))
                    problems << kNames[b + 1] + ": " + line;
            });
            bot.session().net().tuning().sendPause = std::chrono::microseconds{76};
            bot.session().net().tuning().quietGap = std::chrono::milliseconds{20};
            bot.session().model().roll().timer().setInterval(0);
            bot.session().model().letterFlight().timer().setInterval(0);
            bot.setThrowObserver([&, b](const Dice& d) {
                lastThrow[b] = d.values;
                ++throws[b];
            });
            bot.setMoveObserver([&, b](const BotMoveReport& r) {
                ++moves[b];
                if (!r.accepted || !legalMove(r, lastThrow[b]))
                    problems << QStringLiteral("%1: move %2 -> %3 with die %4").arg(kNames[b + 1]).arg(r.from).arg(r.to).arg(r.currentDie);
            });
            connect(&bot.session().model(), &GameModel::turnPassed, this,
                    [&, b] { turns.push_back(kNames[b + 1]); });
            QString error;
            QVERIFY2(bot.start(&error), qPrintable(error));
            // One after the other, so that they sit on sockets 1, 2 and 3.
            QVERIFY(waitUntil([&] { return hs.lobby().slot(b + 1).name == kNames[b + 1]; }, 10000));
        }
        QVERIFY(waitUntil([&] {
            for (auto& bot : bots)
                if (bot->session().lobby().slot(1).name != kNames[0]) return false;
            return true;
        }, 10000));
        QVERIFY(hs.startGame());

        // The host plays its turns; the game runs until the host's turn of the round after.
        int hostTurns = 0;
        QTimer hostStep;
        connect(&hostStep, &QTimer::timeout, this, [&] {
            if (hs.localTurn().phase() == TurnPhase::Waiting) return;
            if (hs.localTurn().phase() == TurnPhase::ReadyToRoll && hs.model().myTurn() &&
                hs.model().row(0).turns == kRounds)
                return;  // the round after the last begins: stop here
            performBotAction(hs, hostPlayer.next(hs.model().state(), hs.model().words().playEnabled()));
        });
        hostStep.start(1);
        const bool done = waitUntil(
            [&] {
                return hs.model().row(0).turns == kRounds &&
                       hs.localTurn().phase() == TurnPhase::ReadyToRoll && hs.model().myTurn();
            },
            400000);
        hostStep.stop();
        QVERIFY2(done, qPrintable(QStringLiteral("host turns %1").arg(hs.model().row(0).turns)));
        hostTurns = hs.model().row(0).turns;
        QCOMPARE(hostTurns, kRounds);

        // Every copy agrees on every player, once the last messages have arrived.
        const auto agree = [&] {
            const auto want = seenBy(hs.model());
            for (auto& bot : bots)
                if (seenBy(bot->session().model()) != want) return false;
            return true;
        };
        QVERIFY(waitUntil(agree, 10000));
        const auto final = seenBy(hs.model());
        QCOMPARE(int(final.size()), kBots + 1);
        for (int b = 0; b < kBots; ++b) {
            QCOMPARE(bots[b]->session().model().row(0).turns, kRounds);
            QVERIFY(final.at(kNames[b + 1]).position >= 0);
            QCOMPARE(moves[b] >= kRounds * Dice::Count, true);
            QVERIFY(throws[b] >= kRounds);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // Round after round: Hal, then the bots in the order they joined.
        QCOMPARE(int(turns.size()), kRounds * (kBots + 1));
        for (std::size_t i = 0; i < turns.size(); ++i)
            QCOMPARE(turns[i], kNames[i % (kBots + 1)]);

        // The host leaves: every bot is done.
        int finished = 0;
        for (auto& bot : bots) connect(bot.get(), &BotSeat::finished, this, [&] { ++finished; });
        hs.leave();
        QVERIFY(waitUntil([&] { return finished == kBots; }, 10000));
        for (const QString& line : problems)
            QVERIFY2(line.contains(QStringLiteral("The server has left the game")), qPrintable(line));
    }
};

QTEST_MAIN(BotGameTest)
#include "bot_game_test.moc"
