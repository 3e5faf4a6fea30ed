// The rules behind the table aids: colour names, initials and the colour cycle, the standings,
// the goal of a game, typing into the rack, which history lines are traces, the pace.
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "bot/botpace.h"
#include "game/colourchoice.h"
#include "game/playto.h"
#include "game/standings.h"
#include "setup/inifile.h"
#include "setup/traceline.h"
#include "wire/wire.h"
#include "words/racktyping.h"

using racktyping::SlotMove;

// Qt Test calls each slot whose name ends in _data first, then runs the slot of the same name once
// per row. A column's name and type must match its QFETCH exactly, or the row fails at run time.
// The settings tests write to temporary folders of their own, so the slots do not depend on each
// other.
class TableRulesTest : public QObject {
    Q_OBJECT
private slots:
    void colourCycleOffersFreeColoursFirst_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("next");
        QTest::newRow("nobody else: the plain cycle") << 5 << QList<int>{} << 6;
        QTest::newRow("six wraps to one") << 6 << QList<int>{} << 1;
        QTest::newRow("the next one taken") << 5 << QList<int>{6} << 1;
        QTest::newRow("several taken") << 2 << QList<int>{3, 4, 6} << 5;
        // From 5 the search tries 6, wraps to 1, then tries 2; all are taken, so 3 is the first
        // free one.
        QTest::newRow("wrapping past taken ones") << 5 << QList<int>{6, 1, 2} << 3;
        // The search starts after the current colour, so finding that colour in the taken list
        // changes nothing: 6 is taken and 1 is free.
        QTest::newRow("my own colour also taken") << 5 << QList<int>{5, 6} << 1;
        // With nothing else free the answer falls back to the plain next colour, 4, although it is
        // taken. Staying on 3 would make the choice seem stuck.
        QTest::newRow("every other colour taken: the next one")
            << 3 << QList<int>{1, 2, 4, 5, 6} << 4;
        // A colour outside 1..6 stands before colour 1; the answer is always one of the six.
        QTest::newRow("outside, nobody else: colour 1") << 0 << QList<int>{} << 1;
        // Simply adding one to -1 would give 0, which is no colour.
        QTest::newRow("minus one: colour 1, never 0") << -1 << QList<int>{} << 1;
        // 7 is not wrapped round as 6 + 1; the search starts at 1, passes the taken 1 and 2, and
        // gives 3.
        QTest::newRow("seven, some taken") << 7 << QList<int>{1, 2} << 3;
        QTest::newRow("seven, all six taken: colour 1") << 7 << QList<int>{1, 2, 3, 4, 5, 6} << 1;
        QTest::newRow("minus one, all six taken") << -1 << QList<int>{1, 2, 3, 4, 5, 6} << 1;
        // However far outside the range the start is, the search still has to look through all six
        // colours to find the one left.
        QTest::newRow("far off, all but six taken")
            << 40000 << QList<int>{1, 2, 3, 4, 5} << 6;
    }
    void colourCycleOffersFreeColoursFirst() {
        QFETCH(int, current);
        QFETCH(QList<int>, taken);
        QFETCH(int, next);
        QCOMPARE(colourchoice::nextColour(current, taken), next);
    }

    void coloursHaveNamesAndPlayersInitials() {
        const QStringList names{"black", "blue", "olive", "green", "red", "yellow"};
        // Colours count from 1 and the list from 0, hence c - 1. A number past 6 has an empty
        // name.
        for (int c = 1; c <= 6; ++c) QCOMPARE(colourchoice::colourName(c), names[c - 1]);
        QVERIFY(colourchoice::colourName(7).isEmpty());
        QCOMPARE(colourchoice::initial(QStringLiteral("ann")), QChar(u'A'));
        // Leading spaces and quotes are passed over to reach the first letter, which is then put
        // in upper case. A name without any letter gives a null QChar.
        QCOMPARE(colourchoice::initial(QStringLiteral("  \"zed\"")), QChar(u'Z'));
        QCOMPARE(colourchoice::initial(QStringLiteral("Computer 2")), QChar(u'C'));
        QCOMPARE(colourchoice::initial(QStringLiteral("éva")), QChar(u'É'));
        QVERIFY(colourchoice::initial(QStringLiteral("--")).isNull());
        QVERIFY(colourchoice::initial(QString()).isNull());
        // Two players with one initial are told apart by the end of their names.
        QCOMPARE(colourchoice::counterMarks({"Hal", "Computer 1", "Computer 2", ""}),
                 (QStringList{"H", "C1", "C2", ""}));
        // No initial is shared here, so each mark stays one letter long and is put in upper case.
        QCOMPARE(colourchoice::counterMarks({"ann", "Bob", "cy"}), (QStringList{"A", "B", "C"}));
    }

    void standingsRankByTotalAndShareEqualRanks() {
        ScoreSheet sheet;
        // The sheet only gathers the number of words and the best word of a seat. The totals and
        // turns are handed to seat() below, which is why Ann can have 4 points without a noted
        // word.
        sheet.noteWord(1, QStringLiteral("CAT"), 9);
        sheet.noteWord(1, QStringLiteral("DOGS"), 16);
        sheet.noteWord(1, QStringLiteral("EMUS"), 16);  // equal to the best: the first stays
        sheet.noteWord(2, QStringLiteral("AT"), 4);
        sheet.noteWord(5, QStringLiteral("NONE"), 16);  // not a seat: ignored
        // The turns are the rows': host, Bob, Cy, host, Bob, Cy, host.
        const QList<StandingsRow> rows = rankStandings({sheet.seat(0, QStringLiteral("Ann"), 4, 3),
                                                        sheet.seat(1, QStringLiteral("Bob"), 41, 2),
                                                        sheet.seat(2, QStringLiteral("Cy"), 4, 2),
                                                        sheet.seat(3, QStringLiteral("Di"), 0, 0)});
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].score.name, QStringLiteral("Bob"));
        QCOMPARE(rows[0].rank, 1);
        QCOMPARE(rows[0].score.words, 3);
        QCOMPARE(rows[0].score.bestWord, QStringLiteral("DOGS"));
        QCOMPARE(rows[0].score.bestScore, 16);
        QCOMPARE(rows[0].score.turns, 2);
        // 41 points in 2 turns. The average drops needless decimals and keeps at most two here: 4
        // points in 3 turns show as 1.33, and a seat without turns as a bare 0.
        QCOMPARE(rows[0].average, QStringLiteral("20.5"));
        // Ann and Cy share the second place, seat order kept; Di comes fourth.
        QCOMPARE(rows[1].score.name, QStringLiteral("Ann"));
        QCOMPARE(rows[2].score.name, QStringLiteral("Cy"));
        QCOMPARE(rows[1].rank, 2);
        QCOMPARE(rows[2].rank, 2);
        // Two seats share rank 2, so rank 3 is left out: a rank is one more than the number of
        // seats with a higher total.
        QCOMPARE(rows[3].rank, 4);
        QCOMPARE(rows[1].average, QStringLiteral("1.33"));
        QCOMPARE(rows[3].average, QStringLiteral("0"));  // no turn yet: no division
        QVERIFY(rows[3].score.bestWord.isEmpty());
        // Clearing forgets the words noted for the seat, so a new player in it does not inherit
        // Bob's three.
        sheet.clearSeat(1);
        QCOMPARE(sheet.seat(1, QStringLiteral("Eve"), 0, 0).words, 0);
    }

    void standingsKeepTotalsPastTwoToThe31_data() {
        QTest::addColumn<QList<ScoreTotal>>("totals");  // seats 0, 1, 2 in order
        QTest::addColumn<QStringList>("order");          // the names, highest total first
        QTest::addColumn<QList<int>>("ranks");
        using Totals = QList<ScoreTotal>;
        // In 32 signed bits 2^31 + 7 would turn negative and put Bob last instead of first.
        QTest::newRow("one past 2^31") << Totals{5, (1LL << 31) + 7, 40}
                                       << QStringList{"Bob", "Cy", "Ann"} << QList<int>{1, 2, 3};
        // Cut to 32 bits these totals would be 1, 0 and 0, so Bob would wrongly tie with Cy.
        QTest::newRow("past 2^32, apart by one")
            << Totals{(1LL << 32) + 1, 1LL << 32, 0} << QStringList{"Ann", "Bob", "Cy"}
            << QList<int>{1, 2, 3};
        QTest::newRow("equal wide totals share a rank")
            << Totals{3'000'000'000LL, 3'000'000'000LL, 2'999'999'999LL}
            << QStringList{"Ann", "Bob", "Cy"} << QList<int>{1, 1, 3};
        // Ranking by the difference of two totals would overflow here, as the largest value minus
        // -1 does not fit; the totals have to be compared directly.
        QTest::newRow("the widest total") << Totals{0, std::numeric_limits<ScoreTotal>::max(), -1}
                                          << QStringList{"Bob", "Ann", "Cy"}
                                          << QList<int>{1, 2, 3};
    }
    void standingsKeepTotalsPastTwoToThe31() {
        QFETCH(QList<ScoreTotal>, totals);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, ranks);
        const QStringList names{"Ann", "Bob", "Cy"};
        ScoreSheet sheet;
        QList<SeatScore> seats;
        for (int s = 0; s < 3; ++s) seats << sheet.seat(s, names[s], totals[s], 1);
        const QList<StandingsRow> rows = rankStandings(seats);
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i].score.name, order[i]);
            QCOMPARE(rows[i].rank, ranks[i]);
            // The name leads back to the seat's own total, which shows that ranking moved whole
            // rows and did not mix up names and totals.
            QCOMPARE(rows[i].score.total, totals[names.indexOf(order[i])]);
            // One turn each: the average is the total itself.
            QCOMPARE(rows[i].average, QString::number(rows[i].score.total));
        }
    }

    void goalIsReachedByPointsOrRounds_data() {
        QTest::addColumn<int>("goal");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QList<ScoreTotal>>("totals");
        QTest::addColumn<bool>("reached");
        // The goal travels through the table as an int and is cast back to PlayTo::Goal in the
        // test.
        const int endless = int(PlayTo::Goal::Endless);
        const int points = int(PlayTo::Goal::Points);
        const int rounds = int(PlayTo::Goal::Rounds);
        using Totals = QList<ScoreTotal>;
        // Both the rounds and the points are far past the amount of 1, yet neither counts in an
        // endless game.
        QTest::newRow("endless never ends") << endless << 1 << 999 << Totals{9999} << false;
        QTest::newRow("points not yet") << points << 10 << 3 << Totals{9, 4} << false;
        // One player at the amount is enough, and reaching it exactly counts. The 3 rounds played
        // have no say in a points game.
        QTest::newRow("points reached by one") << points << 10 << 3 << Totals{2, 10} << true;
        QTest::newRow("points past 2^31") << points << 10 << 3 << Totals{2, 1LL << 31} << true;
        // Cut to 32 bits this total would be 1, below the goal of 10, and the game would go on.
        QTest::newRow("points past 2^32") << points << 10 << 3 << Totals{(1LL << 32) + 1} << true;
        // 50 points do not end a game played to rounds; only the 2 rounds out of 3 are looked at.
        QTest::newRow("rounds not yet") << rounds << 3 << 2 << Totals{50} << false;
        QTest::newRow("rounds reached") << rounds << 3 << 3 << Totals{0} << true;
    }
    void goalIsReachedByPointsOrRounds() {
        QFETCH(int, goal);
        QFETCH(int, amount);
        QFETCH(int, rounds);
        QFETCH(QList<ScoreTotal>, totals);
        QFETCH(bool, reached);
        PlayTo playTo;
        playTo.goal = static_cast<PlayTo::Goal>(goal);
        playTo.amount = amount;
        QCOMPARE(playTo.reached(rounds, totals), reached);
    }

    void goalIsOfferedWithAnAmountFromTheSettingsInItsPlace_data() {
        QTest::addColumn<int>("goal");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("chosen");
        // The order matters, as the chosen column is an index into it: 0 is the endless game, 1 to
        // 4 are points and 5 to 8 are rounds.
        const QStringList plain = {"No end",   "20 points", "50 points", "100 points", "200 points",
                                   "3 rounds", "5 rounds",  "10 rounds", "20 rounds"};
        // Inserts the extra caption at index `at` and moves the later ones down; the copy leaves
        // `plain` as it was for the other rows.
        const auto with = [&](qsizetype at, const char* caption) {
            QStringList captions = plain;
            captions.insert(at, QString::fromLatin1(caption));
            return captions;
        };
        const int endless = int(PlayTo::Goal::Endless);
        const int points = int(PlayTo::Goal::Points);
        const int rounds = int(PlayTo::Goal::Rounds);
        QTest::newRow("no end") << endless << 100 << plain << 0;
        QTest::newRow("no end, any amount") << endless << 7 << plain << 0;
        // 10 rounds is already on offer, so nothing is inserted and its own index, 7, is chosen.
        QTest::newRow("an offered amount") << rounds << 10 << plain << 7;
        QTest::newRow("one round") << rounds << 1 << with(5, "1 round") << 5;
        // 7 belongs after "5 rounds" at index 6 and before "10 rounds", so it takes index 7.
        QTest::newRow("rounds between") << rounds << 7 << with(7, "7 rounds") << 7;
        QTest::newRow("rounds past all") << rounds << 99 << with(9, "99 rounds") << 9;
        QTest::newRow("points first") << points << 3 << with(1, "3 points") << 1;
        // An amount above every points choice still stays within the points group: index 5, ahead
        // of "3 rounds".
        QTest::newRow("points past all") << points << 500 << with(5, "500 points") << 5;
    }
    void goalIsOfferedWithAnAmountFromTheSettingsInItsPlace() {
        QFETCH(int, goal);
        QFETCH(int, amount);
        QFETCH(QStringList, captions);
        QFETCH(int, chosen);
        const PlayTo::Offer offer = PlayTo::offered({static_cast<PlayTo::Goal>(goal), amount});
        QStringList shown;
        for (const PlayTo& p : offer.choices) shown << p.caption();
        QCOMPARE(shown, captions);
        QCOMPARE(int(offer.chosen), chosen);
    }

    void goalIsKeptInSettings() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Settings.ini"));
        QCOMPARE(PlayTo::load(ini).goal, PlayTo::Goal::Endless);  // no file: the endless game
        PlayTo rounds;
        rounds.goal = PlayTo::Goal::Rounds;
        rounds.amount = 7;
        QVERIFY(rounds.save(ini));
        QCOMPARE(PlayTo::load(ini).goal, PlayTo::Goal::Rounds);
        QCOMPARE(PlayTo::load(ini).amount, 7);
        // These values are written straight to the file, because load() must also cope with
        // entries that save() was not asked to write. An amount of 0 gives way to the default for
        // points, and an unknown goal word means the endless game.
        QVERIFY(inifile::writeSetting(ini, "Game", "PlayTo", "Points"));
        QVERIFY(inifile::writeSetting(ini, "Game", "PlayToAmount", "0"));
        QCOMPARE(PlayTo::load(ini).goal, PlayTo::Goal::Points);
        QCOMPARE(PlayTo::load(ini).amount, PlayTo::DefaultPoints);  // out of range
        QVERIFY(inifile::writeSetting(ini, "Game", "PlayTo", "forever"));
        QCOMPARE(PlayTo::load(ini).goal, PlayTo::Goal::Endless);
    }

    void typingPutsRackItemsIntoTheWordRow() {
        Rack rack;
        // Slots from 0 hold what was collected, and 10 to 19 are the word row. typeMove() and
        // backMove() only propose a move as {from, to}; the rack changes when drop() carries it
        // out.
        const QStringList collected{"C", "A", "T", "A", DoubleWordToken};
        for (int i = 0; i < collected.size(); ++i) rack.setSlot(i, collected[i]);
        QCOMPARE(racktyping::typeMove(rack, "A"), (SlotMove{1, 10}));
        rack.drop(1, 10);
        // Slot 1 is empty after the drop, so the search goes on to the second "A" in slot 3.
        QCOMPARE(racktyping::typeMove(rack, "A"), (SlotMove{3, 11}));  // the next "A"
        QVERIFY(!racktyping::typeMove(rack, "Q"));                       // none collected
        // The double-word token goes to the last slot of the word row, not next to the letters.
        // That keeps it out of the way of typing: the "T" below still goes to 11, not after 19.
        QCOMPARE(racktyping::typeMove(rack, DoubleWordToken), (SlotMove{4, 19}));
        rack.drop(4, 19);
        QCOMPARE(racktyping::typeMove(rack, "T"), (SlotMove{2, 11}));  // after the last letter
        rack.drop(2, 14);  // dragged further along: typing goes on after it
        // Typing follows the letter furthest along, at 14, and does not fill the gap at 11 to 13.
        QCOMPARE(racktyping::typeMove(rack, "C"), (SlotMove{0, 15}));
        // Backspace: the latest typed that is still there, else the last slot in use.
        QCOMPARE(racktyping::backMove(rack, {10, 12}), (SlotMove{10, 1}));
        // With nothing remembered as typed, the last used slot counts, here the double-word token
        // in 19.
        QCOMPARE(racktyping::backMove(rack, {}), (SlotMove{19, 1}));
        Rack empty;
        QVERIFY(!racktyping::backMove(empty, {}));
    }

    void tracedMessagesAreToldFromOtherLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<bool>("trace");
        const QString sep = wire::fieldSeparator();
        // A keyword counts when it is the whole text or is followed by the field separator, and
        // only in the colour used for sent messages.
        QTest::newRow("sent move") << ("Move" + sep + "Ann" + sep + "3") << 48896u << true;
        QTest::newRow("sent keyword alone") << QStringLiteral("YourTurn") << 48896u << true;
        // A received message is told by its frame, which is what sets it apart from the black chat
        // line with the same colour value.
        QTest::newRow("received frame") << wire::frameText("Who?") << 0u << true;
        // The keyword must open the line; here it comes after the speaker's name.
        QTest::newRow("green chat") << QStringLiteral("Ann: Move") << 48896u << false;
        QTest::newRow("black chat") << QStringLiteral("Bob: hello") << 0u << false;
        QTest::newRow("status") << QStringLiteral("The game has started!") << 16711828u
                                << false;
        QTest::newRow("keyword in red") << QStringLiteral("Move") << 255u << false;
        // Starting with the letters of a keyword is not enough; the whole first field has to
        // match.
        QTest::newRow("not a keyword") << QStringLiteral("Moves") << 48896u << false;
    }
    void tracedMessagesAreToldFromOtherLines() {
        QFETCH(QString, text);
        QFETCH(uint, colour);
        QFETCH(bool, trace);
        QCOMPARE(isTraceLine(text, colour), trace);
    }

    void traceChoiceIsKeptInSettings() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Settings.ini"));
        QVERIFY(!traceShownSetting(ini));  // no file (a new player): hidden
        QVERIFY(saveTraceShownSetting(ini, false));
        QVERIFY(!traceShownSetting(ini));
        QVERIFY(saveTraceShownSetting(ini, true));
        QVERIFY(traceShownSetting(ini));
        // The words are read without regard to case.
        for (const char* hidden : {"0", "false", "FALSE"}) {
            QVERIFY(inifile::writeSetting(ini, "View", "ShowMessageTrace", hidden));
            QVERIFY2(!traceShownSetting(ini), hidden);
        }
        for (const char* shown : {"1", "true", "TRUE"}) {
            QVERIFY(inifile::writeSetting(ini, "View", "ShowMessageTrace", shown));
            QVERIFY2(traceShownSetting(ini), shown);
        }
        QVERIFY(inifile::writeSetting(ini, "View", "ShowMessageTrace", "no"));
        QVERIFY(!traceShownSetting(ini));  // anything else: hidden
    }

    void paceNamesAndPauses() {
        // Each name must lead back to its own pace, and the upper case shows that case is ignored
        // in reading it.
        for (BotPace p : {BotPace::Slow, BotPace::Normal, BotPace::Fast})
            QCOMPARE(botPaceFromName(botPaceName(p).toUpper()), std::optional<BotPace>(p));
        // An unknown name gives no value at all, so the caller has to choose what to fall back on.
        QVERIFY(!botPaceFromName(QStringLiteral("quick")));
        QCOMPARE(botPaceMs(BotPace::Normal), 400);  // glyphbot's own default
        // The pause is in milliseconds, so a slower pace has the larger number.
        QVERIFY(botPaceMs(BotPace::Slow) > botPaceMs(BotPace::Normal));
        QVERIFY(botPaceMs(BotPace::Fast) < botPaceMs(BotPace::Normal));
    }
};

// Runs the tests under a QCoreApplication, without a display, so no widget may be created in this
// class. The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TableRulesTest)
#include "table_rules_test.moc"
