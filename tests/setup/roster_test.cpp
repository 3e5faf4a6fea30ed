/*
 * Checks the player list: its sorted entries, the selection, the name box that drives it, and its
 * storage in the settings file. Tests in memory build a roster through add and then follow the
 * selection. Tests on files save, load or both, and compare the bytes as well as the roster,
 * because the order of names in the file decides the order of equal names after loading. Rows of
 * damaged files and two very large inputs show that loading copes with whatever the file holds.
 */
#include "setup/roster.h"

#include <random>
#include <vector>

#include "setup/inifile.h"
#include "testfiles.h"

namespace {

using inifile::readSetting;

// Names go in one by one through add, so the roster is sorted whatever order the caller gives.
// That order matters only among names equal but for case.
Roster rosterOf(const std::vector<const char*>& names) {
    Roster r;
    for (const char* n : names) r.add(QString::fromUtf8(n));
    return r;
}

// A name equal to others but for case goes behind them, so Ace, ACE and ace keep the order in
// which they were added. The empty name sorts first.
TEST(Roster, KeepsEntriesSortedIgnoringCaseAfterEqualOnes) {
    Roster r = rosterOf({"bee", "Ace", "Ben", "ACE", "", "ace"});
    EXPECT_EQ(r.entries(), (QStringList{"", "Ace", "ACE", "ace", "bee", "Ben"}));
    r.setSelectedIndex(4);  // bee
    // Aaron goes in at 1, behind the empty name, and moves bee from 4 to 5. The selected index has
    // to move along, or it would now point at another name.
    EXPECT_EQ(r.add("Aaron"), 1);
    EXPECT_EQ(r.entry(r.selectedIndex()), "bee") << "the selection follows its entry";
    // An index past the end clears the selection instead of being clamped to the last entry.
    r.setSelectedIndex(99);
    EXPECT_EQ(r.selectedIndex(), -1);
}

struct NameBoxCase {
    const char* name;
    std::vector<const char*> roster;
    // An index into the sorted roster, not into the list above; -1 means nothing is selected.
    int selectedBefore;
    const char* text;
    int selectedAfter;
};
// Names the case in test listings.
inline void PrintTo(const NameBoxCase& c, std::ostream* os) { *os << c.name; }

class NameBoxChange : public ::testing::TestWithParam<NameBoxCase> {};

TEST_P(NameBoxChange, SelectsTheFirstEntryThatBeginsWithTheText) {
    const NameBoxCase& c = GetParam();
    Roster r = rosterOf(c.roster);
    // The selection is set before the text, since the rows without a match depend on what was
    // selected earlier.
    r.setSelectedIndex(c.selectedBefore);
    r.setNameBoxText(QString::fromUtf8(c.text));
    EXPECT_EQ(r.selectedIndex(), c.selectedAfter) << c.name;
    EXPECT_EQ(r.nameBoxText(), QString::fromUtf8(c.text)) << c.name;
}

// Sorting ignores case but matching does not: "Be" passes over bee at 1 and selects Ben at 2. Ann
// sorts before Anna, so the text "Ann" finds the whole name first. Each entry begins with the
// empty text, so that selects entry 0, while text without a match leaves the selection as it was.
INSTANTIATE_TEST_SUITE_P(
    Roster, NameBoxChange,
    ::testing::Values(NameBoxCase{"case counts in the match", {"Ace", "bee", "Ben"}, -1, "Be", 2},
                      NameBoxCase{"whole name, shorter one first", {"Anna", "Ann"}, -1, "Ann", 0},
                      NameBoxCase{"prefix", {"Anna", "Ann"}, -1, "An", 0},
                      NameBoxCase{"no match keeps the selection", {"Ace", "bee"}, 1, "Zed", 1},
                      NameBoxCase{"no match, nothing selected", {"Ace"}, -1, "ace", -1},
                      NameBoxCase{"empty text selects the first", {"Ace", "bee"}, 1, "", 0},
                      NameBoxCase{"empty roster", {}, -1, "", -1},
                      NameBoxCase{"longer than every entry", {"Ann"}, -1, "Anna", -1}));

TEST(Roster, EnterAddsTheTextAndDoubleClickCopiesTheSelection) {
    Roster r = rosterOf({"Ace", "Cat"});
    r.setNameBoxText("Bob");
    EXPECT_EQ(r.selectedIndex(), -1);
    r.enterPressed();
    // The second press adds Bob again, as duplicates are allowed.
    r.enterPressed();
    EXPECT_EQ(r.entries(), (QStringList{"Ace", "Bob", "Bob", "Cat"}));
    EXPECT_EQ(r.selectedIndex(), -1) << "adding does not select";
    EXPECT_EQ(r.nameBoxText(), "Bob");

    r.setNameBoxText("");
    // Even an empty name box adds an entry. It sorts to the front and moves Cat from 3 to 4, the
    // index used below.
    r.enterPressed();
    EXPECT_EQ(r.entry(0), "");

    r.setSelectedIndex(4);
    ASSERT_TRUE(r.copySelectionToNameBox());
    EXPECT_EQ(r.nameBoxText(), "Cat");
    EXPECT_EQ(r.selectedIndex(), 4);
    r.setSelectedIndex(-1);
    // With nothing selected the copy reports false and leaves the old text in the name box.
    EXPECT_FALSE(r.copySelectionToNameBox());
    EXPECT_EQ(r.nameBoxText(), "Cat");
}

// Anything but digits gives 0, also a sign, an exponent or a decimal point. Too large a count
// becomes 0 too, not 32767. Leading zeros do no harm however many there are, so the limit is on
// the value and not on the length of the text.
TEST(Roster, ParseCountAcceptsOnlyPlainDecimalsUpTo32767) {
    const std::pair<const char*, int> cases[] = {{"0", 0},
                                                 {"3", 3},
                                                 {"007", 7},
                                                 {"32767", 32767},
                                                 {"32768", 0},
                                                 {"-1", 0},
                                                 {"+3", 0},
                                                 {"", 0},
                                                 {"abc", 0},
                                                 {"3x", 0},
                                                 {"1e3", 0},
                                                 {"3.0", 0},
                                                 {"99999999999999999999", 0},
                                                 {"0000000000012", 12}};
    for (const auto& [text, count] : cases) EXPECT_EQ(Roster::parseCount(text), count) << text;
}

using RosterFile = ScratchDir;

TEST_F(RosterFile, NoFileGivesAnEmptyRosterAndTheDefaultName) {
    // The roster starts with an entry to show that loading replaces the old list even when there
    // is no file.
    Roster r = rosterOf({"stale"});
    r.loadPlayerList(ini());
    EXPECT_EQ(r.count(), 0);
    EXPECT_EQ(r.nameBoxText(), "");  // the hint is a placeholder, no name
    EXPECT_EQ(r.selectedIndex(), -1);
}

TEST_F(RosterFile, SavesTheSevenLineExampleByteForByte) {
    // Added out of order on purpose: the file must number the names in sorted order.
    const Roster r = rosterOf({"Cat", "bee", "Ace"});
    ASSERT_TRUE(r.savePlayerList(ini(), "bee"));
    EXPECT_EQ(readIni(),
              "[Players]\r\nNumOf=3\r\nplayer1=Ace\r\nplayer2=bee\r\nplayer3=Cat\r\n"
              "[General]\r\nLastPlayer=bee\r\n");
    EXPECT_EQ(listing(), QStringList{"Settings.ini"});

    Roster back;
    back.loadPlayerList(ini());
    EXPECT_EQ(back.entries(), r.entries());
    EXPECT_EQ(back.nameBoxText(), "bee");
    EXPECT_EQ(back.selectedIndex(), 1);
}

// NumOf decides how many names are read, so player2 becomes an empty name although its key is
// missing. Without a LastPlayer nothing is selected, although typing an empty text would select
// that first entry.
TEST_F(RosterFile, MissingPlayerKeysBecomeEmptyNamesThatSortFirst) {
    writeIni("[Players]\r\nNumOf=2\r\nplayer1=Zed\r\n");
    Roster r;
    r.loadPlayerList(ini());
    EXPECT_EQ(r.entries(), (QStringList{"", "Zed"}));
    EXPECT_EQ(r.nameBoxText(), "");  // the hint is a placeholder, no name
    EXPECT_EQ(r.selectedIndex(), -1);
}

// In the file Anna comes first, but the search runs over the sorted list, where Ann is at 0.
TEST_F(RosterFile, LastPlayerSelectsTheFirstEntryBeginningWithIt) {
    writeIni("[Players]\nNumOf=2\nplayer1=Anna\nplayer2=Ann\n[General]\nLastPlayer=Ann\n");
    Roster r;
    r.loadPlayerList(ini());
    EXPECT_EQ(r.entries(), (QStringList{"Ann", "Anna"}));
    EXPECT_EQ(r.selectedIndex(), 0);
}

// Saving writes the blanks as they are, and reading the setting trims them. A name with blanks at
// its ends is therefore not the same after one save and load, while duplicates both survive.
TEST_F(RosterFile, DuplicatesAndBlanksRoundTrip) {
    const Roster r = rosterOf({"Bob", "  Amy  ", "Bob"});
    ASSERT_TRUE(r.savePlayerList(ini(), " last "));
    EXPECT_EQ(readSetting(ini(), "Players", "NumOf", ""), "3");
    const QByteArray bytes = readIni();
    EXPECT_TRUE(bytes.contains("player1=  Amy  \r\n")) << "saved with its blanks";
    EXPECT_TRUE(bytes.contains("player2=Bob\r\nplayer3=Bob\r\n"));
    EXPECT_TRUE(bytes.contains("LastPlayer= last \r\n"));

    Roster back;
    back.loadPlayerList(ini());
    EXPECT_EQ(back.entries(), (QStringList{"Amy", "Bob", "Bob"})) << "loaded without blanks";
    EXPECT_EQ(back.nameBoxText(), "last");
}

TEST_F(RosterFile, NamesEqualIgnoringCaseKeepTheirOrderOverSavesAndLoads) {
    const QStringList order{"", "ann", "ANN", "Ann", "ann", "Bob", "bob"};
    Roster r;
    for (const QString& name : order) r.add(name);
    ASSERT_EQ(r.entries(), order);
    // Saving writes the names in list order and loading puts equal ones behind each other again,
    // so the order holds. Three rounds would show an order that flips with each load.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(r.savePlayerList(ini(), "Ann"));
        r.loadPlayerList(ini());
        EXPECT_EQ(r.entries(), order) << "after save and load " << round;
    }
    // Matching counts case, so the selection passes over ann and ANN to the entry spelled Ann.
    EXPECT_EQ(r.entry(r.selectedIndex()), "Ann");

    writeIni("[Players]\nNumOf=3\nplayer1=cat\nplayer2=CAT\nplayer3=Ace\n");
    r.loadPlayerList(ini());
    EXPECT_EQ(r.entries(), (QStringList{"Ace", "cat", "CAT"})) << "equal names in file order";
}

// Saving three names over five rewrites player1 to player3 and NumOf, and leaves player4 and
// player5 in the file. They do no harm on loading because NumOf=3 ends the reading before them.
TEST_F(RosterFile, AShrunkRosterLeavesOldKeysInPlace) {
    ASSERT_TRUE(rosterOf({"A", "B", "C", "D", "E"}).savePlayerList(ini(), "A"));
    ASSERT_TRUE(rosterOf({"X", "Y", "Z"}).savePlayerList(ini(), "Y"));
    EXPECT_EQ(readIni(),
              "[Players]\r\nNumOf=3\r\nplayer1=X\r\nplayer2=Y\r\nplayer3=Z\r\nplayer4=D\r\n"
              "player5=E\r\n[General]\r\nLastPlayer=Y\r\n");
    Roster back;
    back.loadPlayerList(ini());
    EXPECT_EQ(back.entries(), (QStringList{"X", "Y", "Z"}));
}

// LastPlayer is replaced where it stands, while the missing Players section goes to the end, with
// LF like the rest of the file.
TEST_F(RosterFile, SaveKeepsTheRestOfTheFile) {
    writeIni("; kept\n[General]\nLastPlayer=old\nOther=1\n[Extra]\nk=v\n");
    ASSERT_TRUE(rosterOf({"Ann"}).savePlayerList(ini(), "Ann"));
    EXPECT_EQ(readIni(),
              "; kept\n[General]\nLastPlayer=Ann\nOther=1\n[Extra]\nk=v\n"
              "[Players]\nNumOf=1\nplayer1=Ann\n");
}

struct BadFileCase {
    const char* name;
    QByteArray file;
    int count;
};
// Names the case in test listings.
inline void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSettingsFile : public ScratchDir, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSettingsFile, LoadsWhatItCanWithoutFailing) {
    const BadFileCase& c = GetParam();
    writeIni(c.file);
    Roster r;
    r.loadPlayerList(ini());
    EXPECT_EQ(r.count(), c.count) << c.name;
}

// A refused count gives an empty roster even where player1 is there. 4294967297 is 2 to the 32nd
// plus 1 and would turn into 1 if it were cut to 32 bits. Bare blanks around a count are trimmed
// on reading, so "  2  " counts as 2, but those inside quotes are kept and make the count invalid.
INSTANTIATE_TEST_SUITE_P(
    Roster, BadSettingsFile,
    ::testing::Values(BadFileCase{"negative count", "[Players]\nNumOf=-3\nplayer1=A\n", 0},
                      BadFileCase{"count is text", "[Players]\nNumOf=many\nplayer1=A\n", 0},
                      BadFileCase{"count over 32767", "[Players]\nNumOf=32768\nplayer1=A\n", 0},
                      BadFileCase{"count far over 32767",
                                  "[Players]\nNumOf=4294967297\nplayer1=A\n", 0},
                      BadFileCase{"empty count", "[Players]\nNumOf=\nplayer1=A\n", 0},
                      BadFileCase{"quoted blanks around the count", "[Players]\nNumOf=' 2 '\n", 0},
                      BadFileCase{"count with blanks", "[Players]\nNumOf=  2  \n", 2},
                      BadFileCase{"no sections", "NumOf=2\nplayer1=A\nplayer2=B\n", 0},
                      BadFileCase{"empty file", "", 0}));

TEST_F(RosterFile, BinaryNoiseLoadsAsAnEmptyRoster) {
    std::mt19937 gen(11);
    QByteArray noise(2 * 1024 * 1024, '\0');
    // All 256 byte values can occur here, unlike in the noise of the INI tests, which uses a small
    // alphabet.
    for (char& ch : noise) ch = static_cast<char>(gen() & 0xFF);
    writeIni(noise);
    Roster r;
    r.loadPlayerList(ini());
    EXPECT_EQ(r.count(), 0);
    EXPECT_EQ(r.nameBoxText(), "");  // the hint is a placeholder, no name
    // Saving into the noise must still leave a file from which the last name can be read back.
    ASSERT_TRUE(r.savePlayerList(ini(), "Ann"));
    Roster back;
    back.loadPlayerList(ini());
    EXPECT_EQ(back.nameBoxText(), "Ann");
}

TEST_F(RosterFile, ManyMegabytesWithTheLargestRoster) {
    // 32767 names of 200 characters plus noise: about 10 MB, loaded and saved in one pass each.
    QByteArray file = "[Players]\r\nNumOf=32767\r\n";
    file.reserve(12 * 1024 * 1024);
    // Each name is 190 letters and a number that falls from 99999 to 67233. The numbers all have
    // five digits, so they sort as text just as they do by value, and the file holds the names in
    // exactly the reverse of sorted order.
    for (int i = 1; i <= 32767; ++i) {
        file += "player" + QByteArray::number(i) + "=" + QByteArray(190, 'a') +
                QByteArray::number(100000 - i) + "\r\n";
    }
    // The long line of equals signs is inside the Players section, between the names and the next
    // header, so the loader has to get past it to find LastPlayer.
    file += QByteArray(1024 * 1024, '=') + "\r\n[General]\r\nLastPlayer=a\r\n";
    writeIni(file);
    Roster r;
    r.loadPlayerList(ini());
    ASSERT_EQ(r.count(), 32767);
    // The smallest number is 100000 - 32767 = 67233, so the last name in the file has become the
    // first entry.
    EXPECT_EQ(r.entry(0), QString(190, QLatin1Char('a')) + "67233");
    EXPECT_EQ(r.selectedIndex(), 0);
    ASSERT_TRUE(r.savePlayerList(ini(), "a"));
    // Saving renumbers the names, so player1 now holds what was player32767. The names are shorter
    // than the 254 characters a read returns, so they can be compared whole.
    EXPECT_EQ(readSetting(ini(), "Players", "player1", ""), r.entry(0));
    EXPECT_EQ(readSetting(ini(), "Players", "player32767", ""), r.entry(32766));
}

// A missing folder is not created, and a folder can't be written as a file; both come back as
// false from the save.
TEST_F(RosterFile, SaveToAnUnwritablePlaceReportsFailure) {
    EXPECT_FALSE(rosterOf({"A"}).savePlayerList(path("no/such/Settings.ini"), "A"));
    EXPECT_FALSE(rosterOf({"A"}).savePlayerList(m_dir.path(), "A"));
}

}  // namespace
