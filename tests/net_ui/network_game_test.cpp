// A whole network game of four copies in one process, each with its own program folder and
// both its windows, played through the windows' own controls over loopback: the lobby, Start
// Game, three full rounds with moves, words and chat, a player leaving and the host leaving.
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "boardwidgets.h"
#include "counterface.h"
#include "fonts.h"
#include "gamecopy.h"
#include "historylines.h"
#include "hostsession.h"
#include "layout.h"
#include "mainwindow.h"
#include "netlink.h"
#include "pictures.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowdriver.h"
#include "wire/wire.h"
#include "words/scoring.h"
#include "../net/loopback.h"
#include "../wiretext.h"
#include "peerconnection.h"

namespace {

using windowdriver::clickOption;
using windowdriver::dropOn;
using windowdriver::waitUntil;
using windowdriver::writeFile;

constexpr int kWait = 30000;  // milliseconds any network step may take

enum Player { Hal, Ann, Bob, Cy };
constexpr int kPlayers = 4;
const std::array<QString, kPlayers> kNames{QStringLiteral("Hal"), QStringLiteral("Ann"),
                                           QStringLiteral("Bob"), QStringLiteral("Cy")};
const QString kServerLeft =
    QStringLiteral("The server has left the game. You cannot continue. The game will now exit");

// The row (and lobby slot) in which `viewer`'s windows show `player`: 0 is the viewer itself;
// on the host slot k is the player on socket k; on a joining copy slot 1 is the host and
// slots 2 and 3 are the other joining players in the order they joined.
int slotOf(int viewer, int player) {
    if (viewer == player) return 0;
    if (viewer == Hal) return player;
    if (player == Hal) return 1;
    return player < viewer ? player + 1 : player;
}

QImage counterImage(int colour) { return pictures::counterPicture(colour).toImage(); }
// A counter on the board or a row disc: the colour's disc with the player's initial.
QImage playerCounterImage(int colour, const QString& name) {
    return counterface::forPlayer(colour, name).toImage();
}

// One running copy of the game with its own folder; its message boxes are recorded.
struct Copy {
    QTemporaryDir dir;
    std::shared_ptr<ScriptedRandom> random =
        std::make_shared<ScriptedRandom>(std::vector<double>{0.0});  // every die shows 1
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    std::unique_ptr<QSignalSpy> ended;

    MainWindow& main() { return game->main(); }
    GameModel& model() { return game->main().model(); }
    SetupDialog& setup() { return game->setup(); }
    template <typename W = QWidget>
    W* control(const char* name) {
        W* w = setup().findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("no control named %s", name);
        return w;
    }
    int countLines(const QString& text, ColourValue colour) {
        return historylines::countLines(main(), text, colour);
    }
    bool hasLine(const QString& text, ColourValue colour) { return countLines(text, colour) > 0; }
    QStringList wordBox(int slot) {
        QStringList items;
        QComboBox* box = controls(main()).wordBox(slot);
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
};

// One turn: where a joining player first puts its counter, the five moves (every die shows
// 1), the rack slots spelled into the arranging row (none: Skip) and an optional chat line.
struct Turn {
    int place = -1;
    std::array<int, 5> squares{};
    std::vector<int> spell;
    QString word;
    int score = 0;
    QString chat;
};

}  // namespace

class NetworkGameTest : public QObject {
    Q_OBJECT

private:
    // How far the one game of the four copies has come. Each test asks for the stage it starts
    // from; the game is set up afresh when it has gone past that, so every test runs on its
    // own as well as in order (where no set-up is repeated).
    enum class Stage { Loaded, LobbyFull, Started, ThreeRounds, BobLeft, BobBack, HostLeft };

    std::array<std::unique_ptr<Copy>, kPlayers> m_copies;
    Stage m_stage = Stage::Loaded;
    windowdriver::ClosedPort m_definitions;  // definition lookups fail at once
    quint16 m_port = 0;
    std::array<int, kPlayers> m_colour{};
    std::array<int, kPlayers> m_square{-1, -1, -1, -1};
    std::array<int, kPlayers> m_total{};
    std::array<int, kPlayers> m_turns{};
    std::array<int, kPlayers> m_goes{};  // "It's your go!" lines each joining copy has shown
    std::array<QStringList, kPlayers> m_words;
    std::array<QString, kPlayers> m_lastScore;
    std::array<bool, kPlayers> m_inGame{true, true, true, true};
    QStringList m_hostBoxes;  // the host's boxes so far (none in a game that goes well)
    QStringList m_bobRack;    // Bob's rack as he left the game
    QList<std::pair<int, QString>> m_chats;
    // For each copy, the first chat line it was there for (a copy that came back later has
    // only the lines sent since).
    std::array<qsizetype, kPlayers> m_chatFrom{};
    // The plain lines (status lines) each copy has shown so far, by text; a copy that came
    // back has had the game told again and is not counted.
    std::array<QMap<QString, int>, kPlayers> m_said;
    std::array<bool, kPlayers> m_countSaid{true, true, true, true};
    // Lines a copy can only show once the next player has moved: copy and text.
    QList<std::pair<int, QString>> m_saidLater;

    Copy& copy(int p) { return *m_copies[static_cast<std::size_t>(p)]; }

    // Four freshly loaded copies and nothing remembered of an earlier game.
    void loadFreshCopies() {
        for (auto& c : m_copies) c.reset();
        m_stage = Stage::Loaded;
        m_port = 0;
        m_colour = {};
        m_square = {-1, -1, -1, -1};
        m_total = {};
        m_turns = {};
        m_goes = {};
        m_words = {};
        m_lastScore = {};
        m_inGame = {true, true, true, true};
        m_hostBoxes.clear();
        m_bobRack.clear();
        m_chats.clear();
        m_chatFrom = {};
        m_said = {};
        m_countSaid = {true, true, true, true};
        m_saidLater.clear();
        for (auto& c : m_copies) {
            c = std::make_unique<Copy>();
            CHECKED(load(*c));
        }
    }

    // Brings the game to `wanted`, from fresh copies when it has gone past it.
    void reach(Stage wanted) {
        if (m_stage > wanted) CHECKED(loadFreshCopies());
        if (m_stage < wanted && m_stage < Stage::LobbyFull) CHECKED(fillLobbies());
        if (m_stage < wanted && m_stage < Stage::Started) CHECKED(startGame());
        if (m_stage < wanted && m_stage < Stage::ThreeRounds) CHECKED(playThreeRounds());
        if (m_stage < wanted && m_stage < Stage::BobLeft) CHECKED(letBobLeave());
        if (m_stage < wanted && m_stage < Stage::BobBack) CHECKED(letBobComeBack());
        if (m_stage < wanted && m_stage < Stage::HostLeft) CHECKED(letHostLeave());
        QCOMPARE(int(m_stage), int(wanted));
    }

    // Runs the letter flight's ticks at once (the main window tests follow the timer's pace).
    void waitForFlight(Copy& c) { windowdriver::finishFlight(c.model()); }

    // Every copy still playing shows every placed counter on its square.
    void checkBoards() {
        for (int v = 0; v < kPlayers; ++v) {
            if (!m_inGame[v]) continue;
            Copy& c = copy(v);
            for (int p = 0; p < kPlayers; ++p) {
                const int slot = slotOf(v, p);
                if (m_square[p] < 0) {
                    QVERIFY(!c.model().counter(slot).visible);
                    continue;
                }
                WAIT_COMPARE(int(c.model().counter(slot).position), m_square[p], kWait);
                QLabel* img = controls(c.main()).counter(slot);
                QVERIFY(img->isVisible());
                const QPointF at = c.model().board().counterPosition(m_square[p]);
                QCOMPARE(img->pos(), QPoint(layout::px(at.x()), layout::px(at.y())));
                QCOMPARE(img->pixmap().toImage(), playerCounterImage(m_colour[p], kNames[p]));
            }
        }
    }

    // The average a row shows for `p`.
    QString averageOf(int p) const {
        const int turns = m_turns[std::size_t(p)];
        return turns > 0 ? formatAverage(m_total[std::size_t(p)], turns) : QStringLiteral("0");
    }

    // Every copy still playing shows every player's name, total, turns, average, last word
    // score and words, and its standings count the same turns.
    void checkRows() {
        for (int v = 0; v < kPlayers; ++v) {
            if (!m_inGame[v]) continue;
            Copy& c = copy(v);
            for (int p = 0; p < kPlayers; ++p) {
                const auto slot = static_cast<std::size_t>(slotOf(v, p));
                const QString name = m_inGame[p] ? kNames[p] : QString();
                WAIT_COMPARE(controls(c.main()).rowName(slot)->text(), name, kWait);
                WAIT_COMPARE(controls(c.main()).rowTotal(slot)->text(), QString::number(m_total[p]),
                             kWait);
                // Word boxes keep their words in alphabetical order.
                QStringList words = m_words[p];
                words.sort(Qt::CaseInsensitive);
                WAIT_COMPARE(controls(c.main()).rowTurns(slot)->text(), QString::number(m_turns[p]),
                             kWait);
                QCOMPARE(controls(c.main()).rowAverage(slot)->text(), averageOf(p));
                if (m_inGame[p]) {
                    bool listed = false;
                    for (const SeatScore& s : c.game->session().turns().scores()) {
                        if (s.seat != int(slot)) continue;
                        listed = true;
                        QCOMPARE(s.turns, m_turns[p]);
                    }
                    // A seat is in the standings once it has played.
                    if (m_turns[p] > 0)
                        QVERIFY2(listed,
                                 qPrintable(kNames[v] + QStringLiteral(" lists no ") + kNames[p]));
                }
                if (slot == 0) {
                    words.removeDuplicates();
                    QCOMPARE(c.wordBox(0), words);
                    continue;
                }
                QCOMPARE(c.wordBox(int(slot)), words);
                QCOMPARE(controls(c.main()).rowWordScore(slot)->text(), m_lastScore[p]);
            }
        }
    }

    // While a joining player has the turn, every copy still playing counts the rounds before
    // this one: the host plays first in each.
    void checkRounds() {
        for (int v = 0; v < kPlayers; ++v)
            if (m_inGame[v])
                QCOMPARE(copy(v).game->session().turns().roundsPlayed(), m_turns[Hal] - 1);
    }

    // Every copy still playing shows `p` as the player of the word in its dictionary panel.
    void checkPanelHeaders(int p) {
        for (int v = 0; v < kPlayers; ++v) {
            if (!m_inGame[v]) continue;
            WAIT_COMPARE(controls(copy(v).main()).headerName()->text(), kNames[p], kWait);
            QCOMPARE(controls(copy(v).main()).headerDisc()->pixmap().toImage(),
                     counterImage(m_colour[p]));
        }
    }

    // Every copy still playing holds every chat line sent so far, in its sender's colour.
    void checkChats() {
        for (int v = 0; v < kPlayers; ++v) {
            if (!m_inGame[v]) continue;
            for (const auto& [sender, text] : m_chats.mid(m_chatFrom[std::size_t(v)])) {
                const QString line = kNames[sender] + QStringLiteral(": ") + text;
                WAIT_VERIFY2(copy(v).hasLine(line, counterTextColour(m_colour[sender])),
                             qPrintable(kNames[v] + QStringLiteral(" lacks ") + line), kWait);
                QCOMPARE(copy(v).countLines(line, counterTextColour(m_colour[sender])), 1);
            }
        }
    }

    // Copy `v` shows the plain line `text` once more than before.
    void expectSaid(int v, const QString& text) {
        if (!m_inGame[v] || !m_countSaid[v]) return;
        const int n = ++m_said[v][text];
        WAIT_COMPARE(copy(v).countLines(text, StatusColour), n, kWait);
    }

    // Every copy's history says in words how the turn of `p` went and whose turn it was.
    void checkSaid(int p, const Turn& t, int next) {
        for (const auto& [v, text] : std::exchange(m_saidLater, {})) CHECKED(expectSaid(v, text));
        for (int v = 0; v < kPlayers; ++v)
            if (v != p) CHECKED(expectSaid(v, QStringLiteral("It is %1's turn.").arg(kNames[p])));
        if (!t.word.isEmpty()) {
            const QString played =
                QStringLiteral("%1 played %2 for %3 points.").arg(kNames[p], t.word).arg(t.score);
            for (int v = 0; v < kPlayers; ++v) CHECKED(expectSaid(v, played));
        } else {
            // The host and the next player know at once; the others when the next one moves.
            const QString skipped = kNames[p] + QStringLiteral(" skipped playing a word.");
            for (int v = 0; v < kPlayers; ++v) {
                if (v == p || v == Hal || v == next)
                    CHECKED(expectSaid(v, skipped));
                else
                    m_saidLater.append({v, skipped});
            }
        }
        if (next == Hal) CHECKED(expectSaid(Hal, QStringLiteral("It's your go!")));
    }

    // Waits until the turn has come to `p` and nobody else holds it.
    void expectTurnOf(int p) {
        Copy& c = copy(p);
        WAIT_VERIFY(c.model().myTurn(), kWait);
        if (p != Hal) {
            ++m_goes[p];
            WAIT_COMPARE(c.countLines(QStringLiteral("It's your go!"), StatusColour), m_goes[p],
                         kWait);
        }
        QVERIFY(c.model().dice().enabled);
        for (int v = 0; v < kPlayers; ++v)
            if (v != p && m_inGame[v]) QVERIFY(!copy(v).model().myTurn());
        QCOMPARE(copy(Hal).boxes, m_hostBoxes);
    }

    // Plays `t` for `p` through the main window, then waits for the turn to reach `next`.
    void playTurn(int p, const Turn& t, int next) {
        Copy& c = copy(p);
        QVERIFY(c.model().myTurn());
        MainWindow& w = c.main();
        GameModel& m = c.model();
        DropLabel* rowCounter = controls(w).rowCounter(0);
        if (t.place >= 0) {
            // The joining player's first turn: the row counter goes onto the board by a drag.
            QVERIFY(m.rowCounterDraggable());
            const std::optional<DragTag> tag = rowCounter->onPress();
            QVERIFY(tag);
            QCOMPARE(tag->kind, QStringLiteral("imgPlayerCounter"));
            QTest::mouseClick(controls(w).die(0), Qt::LeftButton);
            QCOMPARE(c.boxes.size(), 1);
            QVERIFY(c.boxes[0].startsWith(QLatin1String("Put your counter on the board! ")));
            c.boxes.clear();
            dropOn(controls(w).square(0), *tag);  // a special square refuses it
            QCOMPARE(int(m.counter(0).position), -1);
            dropOn(controls(w).square(t.place), *tag);
            QCOMPARE(int(m.counter(0).position), t.place);
            QVERIFY(!m.rowCounterDraggable());
            m_square[p] = t.place;
            CHECKED(waitForFlight(c));
        } else {
            QVERIFY(!rowCounter->onPress());  // only the first turn places the counter
        }

        QTest::mouseClick(controls(w).die(2), Qt::LeftButton);
        QVERIFY(m.rolling());
        CHECKED(windowdriver::finishRoll(m));
        for (int i = 0; i < Dice::Count; ++i) QCOMPARE(m.dice().values[std::size_t(i)], 1);
        for (int k = 0; k < 5; ++k) {
            const auto sq = static_cast<std::size_t>(t.squares[std::size_t(k)]);
            QVERIFY2(m.isHighlighted(int(sq)), qPrintable(QString::number(sq)));
            if (k % 2 == 0)
                QTest::mouseClick(controls(w).square(sq), Qt::LeftButton);
            else
                dropOn(controls(w).square(sq), DragTag{QStringLiteral("imgCounter"), 0});
            QCOMPARE(std::size_t(m.counter(0).position), sq);
            CHECKED(waitForFlight(c));
        }
        m_square[p] = t.squares[4];
        QVERIFY(controls(w).skipButton()->isEnabled());
        QVERIFY(controls(w).resultLine()->text().isEmpty());  // nothing said of this turn yet
        // Check Word waits for a letter in the arranging row.
        QCOMPARE(controls(w).checkButton()->isEnabled(), !m.rack().getArrangedWord().isEmpty());
        CHECKED(checkBoards());

        if (!t.chat.isEmpty()) {
            QTest::keyClicks(controls(w).chatEntry(), t.chat);
            if (p % 2 == 0)
                QTest::keyClick(controls(w).chatEntry(), Qt::Key_Return);
            else
                QTest::mouseClick(controls(w).sendButton(), Qt::LeftButton);
            QVERIFY(controls(w).chatEntry()->text().isEmpty());
            m_chats.append({p, t.chat});
        }

        std::vector<int> spell = t.spell;
        if (spell.empty() && !t.word.isEmpty()) {
            // Spelled from wherever the word's letters lie in the collected row.
            std::array<bool, 10> used{};
            for (QChar letter : t.word) {
                for (int s = 0; s < 10; ++s) {
                    if (used[std::size_t(s)] || m.rack().slot(s) != QString(letter)) continue;
                    used[std::size_t(s)] = true;
                    spell.push_back(s);
                    break;
                }
            }
            QCOMPARE(int(spell.size()), int(t.word.size()));
        }
        if (spell.empty()) {
            QTest::mouseClick(controls(w).skipButton(), Qt::LeftButton);
        } else {
            for (std::size_t j = 0; j < spell.size(); ++j)
                dropOn(controls(w).rackSlot(10 + j),
                       DragTag{QStringLiteral("lblMyLetters"), spell[j]});
            QTest::mouseClick(controls(w).checkButton(), Qt::LeftButton);
            QCOMPARE(controls(w).resultLine()->text(),
                     QStringLiteral("\"%1\" was found in spellchecker & scores %2 points.")
                         .arg(t.word)
                         .arg(t.score));
            QVERIFY(controls(w).playButton()->isEnabled());
            // The same word may have been played before: only this play's traces count.
            const QString made =
                msg({QStringLiteral("MadeWord"), kNames[p], t.word, QString::number(t.score)});
            std::array<int, kPlayers> before{};
            for (int v = 0; v < kPlayers; ++v)
                before[std::size_t(v)] =
                    copy(v).countLines(v == p ? made : wire::frameText(made),
                                       v == p ? SentTraceColour : ReceivedTraceColour);
            QTest::mouseClick(controls(w).playButton(), Qt::LeftButton);
            m_total[p] += t.score;
            m_words[p] << t.word;
            m_lastScore[p] = QString::number(t.score);
            for (int s = Rack::FirstArrangingSlot; s < Rack::SlotCount; ++s)
                QVERIFY(controls(w).rackSlot(s)->text().isEmpty());
            // The word travels once to every copy: sent in green, received in black.
            QCOMPARE(c.countLines(made, SentTraceColour) - before[std::size_t(p)],
                     p == Hal ? 3 : 1);
            for (int v = 0; v < kPlayers; ++v) {
                if (v == p || !m_inGame[v]) continue;
                WAIT_COMPARE(copy(v).countLines(wire::frameText(made), ReceivedTraceColour) -
                                 before[std::size_t(v)],
                             1, kWait);
            }
            CHECKED(checkPanelHeaders(p));
        }
        QVERIFY(controls(w).resultLine()->text().isEmpty());  // the turn is over
        ++m_turns[p];
        QVERIFY(!m.myTurn());
        QVERIFY(!controls(w).checkButton()->isEnabled());
        QVERIFY(!controls(w).skipButton()->isEnabled());
        QVERIFY(!controls(w).playButton()->isEnabled());

        // The host hands the turn on without a box.
        CHECKED(expectTurnOf(next));
        CHECKED(checkRows());
        if (next != Hal) CHECKED(checkRounds());
        CHECKED(checkChats());
        CHECKED(checkSaid(p, t, next));
    }

    void checkLobbies() {
        for (int v = 0; v < kPlayers; ++v) {
            Copy& c = copy(v);
            for (int p = 0; p < kPlayers; ++p) {
                const int slot = slotOf(v, p);
                const QByteArray n = QByteArray::number(slot);
                auto* name = c.control<QLabel>(QByteArray("lblPlayerName_" + n).constData());
                auto* picture = c.control<QLabel>(QByteArray("imgPlayerCounter_" + n).constData());
                WAIT_COMPARE(name->text(), kNames[p], kWait);
                WAIT_COMPARE(int(c.setup().lobby().slot(slot).colour), m_colour[p], kWait);
                QCOMPARE(picture->pixmap().toImage(), counterImage(m_colour[p]));
            }
        }
    }

    // Gives `c` its program folder (word list, settings) and loads it as the program does.
    void load(Copy& c) {
        QVERIFY(c.dir.isValid());
        const QString dir = c.dir.path();
        CHECKED(writeFile(dir + QStringLiteral("/dictionary.dic"),
                          "answer\r\nbolt\r\ndomes\r\ngets\r\nlimit\r\nmost\r\npegs\r\n"
                          "step\r\nwanes\r\n"));
        CHECKED(writeFile(dir + QStringLiteral("/Settings.ini"), m_definitions.settings()));
        c.game = std::make_unique<GameCopy>(dir, c.random);
        c.main().setMessageBoxHandler([&c](const QString& text) { c.boxes << text; });
        c.ended = std::make_unique<QSignalSpy>(&c.main(), &MainWindow::programEnded);
        c.main().net().tuning().sendPause = std::chrono::microseconds{76};
        c.main().net().tuning().quietGap = std::chrono::milliseconds{20};
        QVERIFY(c.game->load());
        QVERIFY(c.setup().isVisible());
    }

    // The steps of the one game, each from the stage before it.
    void fillLobbies() {
        // Every player types a name, clicks the counter picture to a colour of its own and
        // opens the lobby: Hal 6, Ann 1, Bob 2, Cy 3.
        for (int p = 0; p < kPlayers; ++p) {
            Copy& c = copy(p);
            auto* name = c.control<QLineEdit>("txtPlayerName");
            name->clear();
            QTest::keyClicks(name, kNames[p]);
            for (int k = 0; k <= p; ++k)
                QTest::mouseClick(c.control("imgMyCounter"), Qt::LeftButton);
            m_colour[p] = (4 + p + 1) % 6 + 1;
            QCOMPARE(int(c.game->context().myCounterColour), m_colour[p]);
            QTest::mouseClick(c.control("cmdMultiPlayer"), Qt::LeftButton);
            QVERIFY(c.control("cmdStart")->isVisible());
        }

        Copy& hal = copy(Hal);
        hal.main().net().setPortOverride(0);
        clickOption(hal.control("optHost"));
        QVERIFY(hal.control("fraHostPlayer")->isVisible());
        QTest::mouseClick(hal.control("cmdServer"), Qt::LeftButton);
        m_port = hal.main().net().listeningPort();
        QVERIFY(m_port != 0);
        QVERIFY(!hal.control("cmdServer")->isEnabled());
        QCOMPARE(hal.control<QLabel>("lblPlayerName_0")->text(), kNames[Hal]);

        // The others join one after the other, so they sit on sockets 1, 2 and 3.
        for (int p = Ann; p <= Cy; ++p) {
            Copy& c = copy(p);
            c.main().net().setPortOverride(m_port);
            auto* server = c.control<QLineEdit>("txtServer");
            server->clear();
            QTest::keyClicks(server, QStringLiteral("127.0.0.1"));
            QTest::mouseClick(c.control("cmdClient"), Qt::LeftButton);
            WAIT_VERIFY(!c.control("cmdClient")->isEnabled(), kWait);
            QVERIFY(c.hasLine(QStringLiteral("Successfully connected to server"), StatusColour));
            WAIT_VERIFY(
                hal.hasLine(kNames[p] +
                                QStringLiteral(" has just connected to your game on socket ") +
                                QString::number(p) + QStringLiteral("!"),
                            StatusColour),
                kWait);
        }
        CHECKED(checkLobbies());

        // Bob and then the host change colour in the lobby: every lobby follows. The cycle
        // passes over the colours the others have: Bob 2 -> 4 -> 5 (Cy has 3), the host
        // 6 -> 2 -> 4 (Ann has 1).
        for (int k = 0; k < 2; ++k)
            QTest::mouseClick(copy(Bob).control("imgMyCounter"), Qt::LeftButton);
        m_colour[Bob] = 5;
        CHECKED(checkLobbies());
        for (int k = 0; k < 2; ++k) QTest::mouseClick(hal.control("imgMyCounter"), Qt::LeftButton);
        m_colour[Hal] = 4;
        CHECKED(checkLobbies());
        for (int p = 0; p < kPlayers; ++p) QVERIFY2(copy(p).boxes.isEmpty(), qPrintable(kNames[p]));
        // Every joining copy says who hosts and who else has joined.
        for (int v = Ann; v <= Cy; ++v) {
            CHECKED(expectSaid(v, QStringLiteral("Hal is hosting the game.")));
            for (int p = Ann; p <= Cy; ++p)
                if (p != v) CHECKED(expectSaid(v, kNames[p] + QStringLiteral(" has joined the game.")));
        }
        m_stage = Stage::LobbyFull;
    }

    void startGame() {
        Copy& hal = copy(Hal);
        hal.random->setDraws({36.5 / 75});  // the host's starting square: 36
        QVERIFY(hal.setup().lobbyPanel().startButtonEnabled());
        QTest::mouseClick(hal.control("cmdStart"), Qt::LeftButton);
        hal.random->setDraws({0.0});
        m_square[Hal] = 36;
        // The host listens on so that a player whose connection closes can come back.
        QVERIFY(hal.main().net().hostSession()->isListening());
        for (int p = 0; p < kPlayers; ++p) {
            Copy& c = copy(p);
            WAIT_VERIFY(!c.setup().isVisible(), kWait);
            QVERIFY(c.main().isVisible());
            if (p != Hal)
                WAIT_VERIFY(c.hasLine(QStringLiteral("The game has started!"), StatusColour),
                            kWait);
            for (int q = 0; q < kPlayers; ++q) {
                const auto slot = static_cast<std::size_t>(slotOf(p, q));
                QCOMPARE(controls(c.main()).rowName(slot)->text(), kNames[q]);
                QCOMPARE(controls(c.main()).rowCounter(slot)->pixmap().toImage(),
                         playerCounterImage(m_colour[q], kNames[q]));
            }
        }
        CHECKED(checkBoards());
        CHECKED(expectTurnOf(Hal));
        CHECKED(expectSaid(Hal, QStringLiteral("It's your go!")));
        QVERIFY(!controls(hal.main()).rowCounter(0)->onPress());  // the host starts on the board
        // No word yet: the dictionary panel names nobody and shows no disc.
        for (int p = 0; p < kPlayers; ++p) {
            QVERIFY(controls(copy(p).main()).headerName()->text().isEmpty());
            QVERIFY(controls(copy(p).main()).headerDisc()->pixmap().isNull());
        }
        CHECKED(checkRows());
        m_stage = Stage::Started;
    }

    void playThreeRounds() {
        const std::array<std::array<Turn, kPlayers>, 3> rounds{{
            {{
                {-1,
                 {37, 38, 39, 40, 41},
                 {1, 0, 3, 4},
                 QStringLiteral("MOST"),
                 16,
                 QStringLiteral("hello from Hal")},
                {66,
                 {67, 68, 69, 70, 71},
                 {0, 1, 3, 4, 2, 5},
                 QStringLiteral("ANSWER"),
                 36,
                 QStringLiteral("Ann says hi")},
                {3,
                 {4, 5, 6, 7, 8},
                 {4, 1, 0, 5},
                 QStringLiteral("STEP"),
                 16,
                 QStringLiteral("Bob here")},
                {57,
                 {58, 59, 60, 61, 62},
                 {4, 2, 3, 0},
                 QStringLiteral("BOLT"),
                 16,
                 QStringLiteral("good luck, Cy")},
            }},
            {{
                {-1, {40, 39, 38, 37, 36}, {2, 4, 3, 5, 0}, QStringLiteral("DOMES"), 25, {}},
                {-1, {70, 69, 68, 67, 66}, {0, 4, 3, 2, 1}, QStringLiteral("WANES"), 25, {}},
                {-1, {7, 6, 5, 4, 3}, {2, 6, 5, 0}, QStringLiteral("GETS"), 16, {}},
                {-1, {61, 60, 59, 58, 57}, {2, 1, 5, 4, 6}, QStringLiteral("LIMIT"), 25, {}},
            }},
            {{
                {-1, {37, 38, 39, 40, 41}, {}, {}, 0, {}},
                {-1, {67, 68, 69, 70, 71}, {}, {}, 0, {}},
                {-1, {4, 5, 6, 7, 8}, {}, {}, 0, {}},
                {-1, {58, 59, 60, 61, 62}, {}, {}, 0, {}},
            }},
        }};
        for (const auto& round : rounds)
            for (int p = 0; p < kPlayers; ++p)
                CHECKED(playTurn(p, round[std::size_t(p)], (p + 1) % kPlayers));
        QCOMPARE(m_total, (std::array<int, kPlayers>{41, 61, 32, 41}));
        QVERIFY2(copy(Hal).boxes.isEmpty(), qPrintable(copy(Hal).boxes.join('|')));
        for (int p = Ann; p <= Cy; ++p) {
            QCOMPARE(copy(p).countLines(wire::frameText(QStringLiteral("YourTurn")),
                                        ReceivedTraceColour),
                     3);
            QVERIFY2(copy(p).boxes.isEmpty(), qPrintable(copy(p).boxes.join('|')));
        }
        m_stage = Stage::ThreeRounds;
    }

    void letBobLeave() {
        CHECKED(playTurn(Hal, {-1, {40, 39, 38, 37, 36}, {}, {}, 0, {}}, Ann));
        CHECKED(playTurn(Ann, {-1, {70, 69, 68, 67, 66}, {}, {}, 0, {}}, Bob));

        // Bob closes his window during his turn (the host has said it is his).
        ++m_said[Hal][QStringLiteral("It is Bob's turn.")];
        Copy& bob = copy(Bob);
        m_bobRack.clear();
        for (int s = 0; s < Rack::SlotCount; ++s) m_bobRack << bob.model().rack().slot(s);
        QVERIFY(!m_bobRack.join(QString()).isEmpty());
        bob.main().close();
        QCOMPARE(bob.ended->count(), 1);
        QVERIFY(bob.hasLine(msg({QStringLiteral("Leaving"), kNames[Bob]}), SentTraceColour));
        m_inGame[Bob] = false;
        WAIT_VERIFY(copy(Hal).hasLine(QStringLiteral("Bob has left the game!"), StatusColour),
                    kWait);
        QCOMPARE(copy(Hal).setup().lobby().slot(2).name, QString());
        QVERIFY(!copy(Hal).main().net().hostSession()->isConnected(2));
        const QString left = wire::frameText(msg({QStringLiteral("Leaving"), kNames[Bob]}));
        for (int p : {Hal, Ann, Cy})
            WAIT_COMPARE(copy(p).countLines(left, ReceivedTraceColour), 1, kWait);
        for (int p : {Ann, Cy}) CHECKED(expectSaid(p, QStringLiteral("Bob has left the game!")));
        // The turn moves on to socket 3, without a box.
        CHECKED(expectTurnOf(Cy));
        CHECKED(checkRows());

        // The others play on round the players still there; socket 2 is passed over.
        CHECKED(playTurn(Cy, {-1, {61, 60, 59, 58, 57}, {}, {}, 0, {}}, Hal));
        CHECKED(
            playTurn(Hal, {-1, {37, 38, 39, 40, 41}, {}, {}, 0, {QStringLiteral("bye Bob")}}, Ann));
        CHECKED(playTurn(Ann, {-1, {67, 68, 69, 70, 71}, {}, {}, 0, {}}, Cy));
        CHECKED(playTurn(Cy, {-1, {58, 59, 60, 61, 62}, {}, {}, 0, {}}, Hal));
        CHECKED(playTurn(Hal, {-1, {40, 39, 38, 37, 36}, {}, {}, 0, {}}, Ann));
        CHECKED(checkBoards());
        QCOMPARE(bob.ended->count(), 1);
        QVERIFY(!bob.hasLine(QStringLiteral("Hal: bye Bob"), counterTextColour(m_colour[Hal])));
        m_stage = Stage::BobLeft;
    }

    void letBobComeBack() {
        // Bob starts his game again and joins under his name during Ann's turn.
        Copy& bob = copy(Bob);
        Copy& hal = copy(Hal);
        bob.game.reset();
        bob.boxes.clear();
        CHECKED(load(bob));
        auto* name = bob.control<QLineEdit>("txtPlayerName");
        name->clear();
        QTest::keyClicks(name, kNames[Bob]);
        QTest::mouseClick(bob.control("cmdMultiPlayer"), Qt::LeftButton);
        bob.main().net().setPortOverride(m_port);
        auto* server = bob.control<QLineEdit>("txtServer");
        server->clear();
        QTest::keyClicks(server, QStringLiteral("127.0.0.1"));
        QTest::mouseClick(bob.control("cmdClient"), Qt::LeftButton);
        WAIT_VERIFY(hal.hasLine(QStringLiteral("Bob has come back to your game on socket 2!"),
                                StatusColour),
                    kWait);
        WAIT_VERIFY(!bob.setup().isVisible(), kWait);
        QVERIFY(bob.main().isVisible());
        QCOMPARE(hal.setup().lobby().slot(2).name, kNames[Bob]);
        QCOMPARE(int(hal.setup().lobby().slot(2).colour), m_colour[Bob]);

        // His copy shows the game as everyone else does, his own turns counted on from where
        // they were (the one he left in is no finished turn), and his letters as he left
        // them; the others show his name again.
        m_inGame[Bob] = true;
        m_goes[Bob] = 0;
        for (int s = 0; s < Rack::SlotCount; ++s) {
            QCOMPARE(bob.model().rack().slot(s), m_bobRack[s]);
            QCOMPARE(controls(bob.main()).rackSlot(s)->text(), m_bobRack[s]);
        }
        m_chatFrom[Bob] = m_chats.size();
        m_countSaid[Bob] = false;
        QVERIFY(bob.hasLine(QStringLiteral("Hal is hosting the game."), StatusColour));
        for (int p : {Ann, Cy})
            CHECKED(expectSaid(p, QStringLiteral("Bob has come back to the game.")));
        CHECKED(checkBoards());
        CHECKED(checkRows());
        QVERIFY(!bob.model().myTurn());
        QVERIFY(copy(Ann).model().myTurn());

        // His turn comes round in his old place, with his counter where he left it.
        CHECKED(playTurn(Ann, {-1, {70, 69, 68, 67, 66}, {}, {}, 0, {}}, Bob));
        CHECKED(playTurn(Bob,
                         {-1,
                          {7, 6, 5, 4, 3},
                          {},
                          QStringLiteral("PEGS"),  // from the letters he had kept
                          16,
                          QStringLiteral("Bob is back")},
                         Cy));
        CHECKED(playTurn(Cy, {-1, {61, 60, 59, 58, 57}, {}, {}, 0, {}}, Hal));
        CHECKED(playTurn(Hal, {-1, {37, 38, 39, 40, 41}, {}, {}, 0, {}}, Ann));
        QVERIFY(bob.boxes.isEmpty());
        QVERIFY(hal.boxes == m_hostBoxes);

        // Bob leaves again, out of his turn.
        bob.main().close();
        QCOMPARE(bob.ended->count(), 1);
        m_inGame[Bob] = false;
        WAIT_COMPARE(hal.countLines(QStringLiteral("Bob has left the game!"), StatusColour), 2,
                     kWait);
        for (int p : {Ann, Cy}) CHECKED(expectSaid(p, QStringLiteral("Bob has left the game!")));
        CHECKED(checkRows());
        QVERIFY(copy(Ann).model().myTurn());  // his leaving hands no turn on
        QCOMPARE(hal.boxes, m_hostBoxes);
        m_stage = Stage::BobBack;
    }

    void letHostLeave() {
        // The host closes its window during Ann's turn.
        Copy& hal = copy(Hal);
        QVERIFY(copy(Ann).model().myTurn());
        const int cyGoes = copy(Cy).countLines(QStringLiteral("It's your go!"), StatusColour);
        hal.main().close();
        QCOMPARE(hal.ended->count(), 1);
        QCOMPARE(hal.countLines(msg({QStringLiteral("Leaving"), QStringLiteral("SERVER")}),
                                SentTraceColour),
                 2);
        for (int p : {Ann, Cy}) {
            Copy& c = copy(p);
            WAIT_COMPARE(c.ended->count(), 1, kWait);
            // The host-left box: who left, the sentence, then the standings so far.
            QCOMPARE(c.boxes.size(), 1);
            QVERIFY(c.boxes.front().startsWith(QStringLiteral("The host, Hal, has left the game.\n") +
                                               kServerLeft + QStringLiteral("\n\nThe standings so far")));
        }
        // Whatever arrives at the leaving host meanwhile hands no turn on. It has arrived once
        // the host has read all that reached it and a frame the last read left pending would
        // have been handed on: a timer of twice the quiet gap, started after that read, fires
        // after the gap's own.
        WAIT_VERIFY(readAndHandled(*hal.main().net().hostSession()), kWait);
        bool quiet = false;
        QTimer::singleShot(2 * NetTuning::game().quietGap, &hal.main(), [&] { quiet = true; });
        WAIT_VERIFY(quiet, kWait);
        QCOMPARE(hal.boxes, m_hostBoxes);
        QCOMPARE(copy(Cy).countLines(QStringLiteral("It's your go!"), StatusColour), cyGoes);
        QCOMPARE(copy(Bob).ended->count(), 1);
        QVERIFY(copy(Bob).boxes.isEmpty());
        QVERIFY(!copy(Bob).hasLine(kServerLeft, StatusColour));
        m_stage = Stage::HostLeft;
    }

private slots:
    void initTestCase() {
        fonts::installSubstitutes();
        CHECKED(loadFreshCopies());
    }

    void hostingOnATakenPortCanBeTriedAgain() {
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        Copy c;
        CHECKED(load(c));
        c.main().net().setPortOverride(taken.serverPort());
        c.control<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Hal"));
        clickOption(c.control("optHost"));
        QTest::mouseClick(c.control("cmdServer"), Qt::LeftButton);
        QCOMPARE(c.boxes.size(), 1);
        QVERIFY2(c.boxes[0].contains(QString::number(taken.serverPort())), qPrintable(c.boxes[0]));
        QCOMPARE(c.main().net().listeningPort(), 0);
        QVERIFY(c.setup().modePanel().hostButtonEnabled());

        taken.close();
        c.main().net().setPortOverride(0);
        QTest::mouseClick(c.control("cmdServer"), Qt::LeftButton);
        QVERIFY(c.main().net().listeningPort() != 0);
        QVERIFY(!c.setup().modePanel().hostButtonEnabled());
        QCOMPARE(c.boxes.size(), 1);
    }

    void lobbiesFillOnEveryCopyAndFollowAColourChange() {
        CHECKED(reach(Stage::Loaded));
        CHECKED(fillLobbies());
    }

    void startGameStartsEveryCopy() {
        CHECKED(reach(Stage::LobbyFull));
        CHECKED(startGame());
    }

    void threeFullRounds() {
        CHECKED(reach(Stage::Started));
        CHECKED(playThreeRounds());
    }

    void aPlayerLeavingIsAnnouncedAndTheGameGoesOn() {
        CHECKED(reach(Stage::ThreeRounds));
        CHECKED(letBobLeave());
    }

    void aPlayerWhoLeftComesBackToItsSeat() {
        CHECKED(reach(Stage::BobLeft));
        CHECKED(letBobComeBack());
    }

    void hostLeavingEndsEveryJoiningCopy() {
        CHECKED(reach(Stage::BobBack));
        CHECKED(letHostLeave());
    }
};

QTEST_MAIN(NetworkGameTest)
#include "network_game_test.moc"
