/*
 * Checks reading and writing single settings in an INI file, and two path helpers, against real
 * files in a scratch folder. Most tests follow one path: put exact bytes in the file, call
 * readSetting or writeSetting, then compare the value or the whole file byte for byte. Two tables
 * hold the ordinary rules, one row per rule, and the single tests add long values, noise, repeated
 * writes and failures. The last tests cover fileExists and makePath, which work on files and
 * folders rather than on settings.
 */
#include "setup/inifile.h"

#include <QFileInfo>
#include <random>

#include "testfiles.h"

using namespace inifile;

namespace {

using IniFile = ScratchDir;

// A row expecting "<default>" means the key must not be found. That differs from an expected empty
// string, which means the key is there with an empty value.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};
// Names the case in test listings.
inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// NumOf stands here three times: 3, then 99 under General, then 7 in a second players section.
// Only 3 is right for Players, so a search that ignores sections or lets the last entry win gives
// itself away. player8 is only in the second section, so the search may not stop at the end of the
// first one.
const QByteArray Basic =
    "[Players]\n"
    "NumOf=3\n"
    "player1 =   Ace   \n"
    "PLAYER2=\"  quoted  \"\n"
    "player3='single'\n"
    "player4=\"mismatched'\n"
    "player5=a=b=c\n"
    "player6=\"\n"
    "player7=\n"
    "[General]\n"
    "LastPlayer=bee\n"
    "NumOf=99\n"
    "[players]\n"
    "NumOf=7\n"
    "player8=later\n";

// The octal escape takes at most three digits, so \000 is one NUL byte and the 2 after it is text.
// The final \0 is part of the data too, which is why the table builds the QByteArray with an
// explicit size: sizeof less one drops just the terminator the compiler adds.
const char WithNul[] = "[Players]\nNumOf=1\0002\nplayer1=x\n\0";

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ScratchDir already has.
class ReadSettingTable : public ScratchDir, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingTable, FindsTrimsAndUnquotes) {
    const ReadCase& c = GetParam();
    // Each row runs once with LF and once with CR LF, and the result must be the same. A CR left
    // at the end of a value would fail the second pass.
    for (const bool crlf : {false, true}) {
        QByteArray bytes = c.file;
        // Rows must therefore be written with bare LF, since a CR LF in a row would turn into CR
        // CR LF here.
        if (crlf) bytes.replace("\n", "\r\n");
        writeIni(bytes);
        EXPECT_EQ(readSetting(ini(), QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                              QStringLiteral("<default>")),
                  c.expected)
            << c.name << (crlf ? " (CR LF)" : " (LF)");
    }
}

// Blanks are trimmed before quotes are removed, so blanks inside the quotes survive: player2 gives
// "  quoted  " with its two blanks on each side. Quotes go only as a matching pair, so a lone
// quote and a mixed pair stay. Only the first equals sign splits a line, which makes a=b=c the
// value of player5.
INSTANTIATE_TEST_SUITE_P(
    Ini, ReadSettingTable,
    ::testing::Values(
        ReadCase{"plain", Basic, "Players", "NumOf", "3"},
        ReadCase{"names ignore case", Basic, "pLaYeRs", "numof", "3"},
        ReadCase{"key blanks and value blanks trimmed", Basic, "Players", "player1", "Ace"},
        ReadCase{"double quotes removed, inner blanks kept", Basic, "Players", "player2",
                 "  quoted  "},
        ReadCase{"single quotes removed", Basic, "Players", "player3", "single"},
        ReadCase{"mismatched quotes kept", Basic, "Players", "player4", "\"mismatched'"},
        ReadCase{"value after the first equals sign", Basic, "Players", "player5", "a=b=c"},
        ReadCase{"a lone quote stays", Basic, "Players", "player6", "\""},
        ReadCase{"empty value is not the default", Basic, "Players", "player7", ""},
        ReadCase{"same key in another section", Basic, "General", "NumOf", "99"},
        ReadCase{"first occurrence wins", Basic, "PLAYERS", "NumOf", "3"},
        ReadCase{"repeated section still searched", Basic, "Players", "player8", "later"},
        ReadCase{"missing key", Basic, "General", "player1", "<default>"},
        ReadCase{"missing section", Basic, "Other", "NumOf", "<default>"},
        ReadCase{"no sections at all", "NumOf=3\nplayer1=A\n", "Players", "NumOf", "<default>"},
        ReadCase{"entries before the first section belong to none", "NumOf=1\n[Players]\nx=1\n",
                 "Players", "NumOf", "<default>"},
        ReadCase{"indented header and blanks in brackets", "  [ Players ]  \nNumOf=4\n", "Players",
                 "NumOf", "4"},
        ReadCase{"last line without line end", "[Players]\nNumOf=5", "Players", "NumOf", "5"},
        ReadCase{"NUL bytes are ordinary text", QByteArray(WithNul, sizeof WithNul - 1), "Players",
                 "player1", "x"},
        ReadCase{"Latin-1 text", "[Players]\nplayer1=J\xf6rg\n", "Players", "player1",
                 QStringLiteral("J\u00f6rg")}));

// The limit is exactly 254: 300 characters come back as 254, while a value of 254 comes back
// whole. The default is cut in the same way, so a caller can't count on getting a long default
// back unchanged.
TEST_F(IniFile, ReadCutsLongValuesTo254Characters) {
    const QByteArray longValue(300, 'x');
    writeIni("[Players]\nplayer1=" + longValue + "\nplayer2=" + QByteArray(254, 'y') + "\n");
    EXPECT_EQ(readSetting(ini(), "Players", "player1", ""), QString(254, QLatin1Char('x')));
    EXPECT_EQ(readSetting(ini(), "Players", "player2", ""), QString(254, QLatin1Char('y')));
    EXPECT_EQ(readSetting(ini(), "Players", "missing", QString(300, QLatin1Char('d'))).size(), 254);
}

// A missing file, a folder in place of the file and an empty path all end in the default, so
// callers need no check before they read.
TEST_F(IniFile, ReadOfMissingFileOrFolderGivesTheDefault) {
    EXPECT_EQ(readSetting(ini(), "Players", "NumOf", "0"), "0");
    EXPECT_EQ(readSetting(m_dir.path(), "Players", "NumOf", "0"), "0");
    EXPECT_EQ(readSetting(QString(), "Players", "NumOf", "0"), "0");
}

TEST_F(IniFile, ReadSurvivesBinaryNoiseAndHugeFiles) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    QByteArray noise(4 * 1024 * 1024, '\0');
    const char alphabet[] = "[]=\n\r\0 'Playersx\xff";
    // The size less one leaves out the terminator but keeps the NUL in the middle of the alphabet.
    // These characters can spell Players but never NumOf, so no entry in the noise can come before
    // the real one.
    for (char& ch : noise) ch = alphabet[gen() % (sizeof alphabet - 1)];
    // The leading line end closes the last line of noise. Without it the header could be the tail
    // of a noise line and not count as a header.
    writeIni(noise + "\n[Players]\nNumOf=2\n");
    EXPECT_EQ(readSetting(ini(), "Players", "NumOf", "0"), "2");

    // One line of many megabytes and no line end at all.
    writeIni("[Players]\nNumOf=" + QByteArray(20 * 1024 * 1024, '7'));
    // The value is 20 MB long, yet the result still stops at 254 characters.
    EXPECT_EQ(readSetting(ini(), "Players", "NumOf", "0"), QString(254, QLatin1Char('7')));
}

// Write steps and the exact bytes of the file they leave.
struct WriteCase {
    const char* name;
    QByteArray before;  // "<none>" for a missing file
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
};
// Names the case in test listings.
inline void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteSettingTable : public ScratchDir, public ::testing::WithParamInterface<WriteCase> {};

// The file is compared as a whole, so a change to any line the write had no business with fails
// too.
TEST_P(WriteSettingTable, LeavesTheFileAsExpected) {
    const WriteCase& c = GetParam();
    if (c.before != "<none>") writeIni(c.before);
    ASSERT_TRUE(
        writeSetting(ini(), QString::fromLatin1(c.section), QString::fromLatin1(c.key), c.value))
        << c.name;
    EXPECT_EQ(readIni(), c.after) << c.name;
    // The scratch folder must hold just the settings file afterwards, so anything written on the
    // way has to be gone.
    EXPECT_EQ(listing(), QStringList{"Settings.ini"}) << c.name << ": no temporary file left";
}

// A new file gets CR LF, while a file of LF lines gets LF for the lines added to it. The row with
// CRs inside its lines starts with LF lines, so the new section ends in LF although some later
// lines end in CR LF. A replaced value leaves the key's spelling alone: writing NumOf over numof=3
// gives numof=1. A new key goes after the last filled line of its section, so the blank line
// before the next header stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Ini, WriteSettingTable,
    ::testing::Values(
        WriteCase{"creates the file", "<none>", "Players", "NumOf", "3",
                  "[Players]\r\nNumOf=3\r\n"},
        WriteCase{"creates into an empty file", "", "Players", "NumOf", "3",
                  "[Players]\r\nNumOf=3\r\n"},
        WriteCase{"replaces a value, names matched ignoring case",
                  "[Players]\r\nnumof=3\r\nplayer1=A\r\n", "PLAYERS", "NumOf", "1",
                  "[Players]\r\nnumof=1\r\nplayer1=A\r\n"},
        WriteCase{"adds a key at the end of its section, before blank lines",
                  "[Players]\r\nNumOf=1\r\n\r\n[General]\r\nLastPlayer=A\r\n", "Players", "player1",
                  "A", "[Players]\r\nNumOf=1\r\nplayer1=A\r\n\r\n[General]\r\nLastPlayer=A\r\n"},
        WriteCase{"adds a section at the end", "[Players]\r\nNumOf=0\r\n", "General", "LastPlayer",
                  "Zed", "[Players]\r\nNumOf=0\r\n[General]\r\nLastPlayer=Zed\r\n"},
        WriteCase{"stores the value unchanged", "<none>", "General", "LastPlayer", "  'Bob'  ",
                  "[General]\r\nLastPlayer=  'Bob'  \r\n"},
        WriteCase{"keeps LF line ends", "[Players]\nNumOf=1\n", "General", "LastPlayer", "A",
                  "[Players]\nNumOf=1\n[General]\nLastPlayer=A\n"},
        WriteCase{"an LF file keeps the CRs inside its lines",
                  "[Players]\nNumOf=1\n; note\r\nodd\r\r\n[Other]\r\n", "General", "LastPlayer",
                  "A",
                  "[Players]\nNumOf=1\n; note\r\nodd\r\r\n[Other]\r\n[General]\nLastPlayer=A\n"},
        WriteCase{"a CR LF file keeps a stray CR before its line end",
                  "[Players]\r\nodd\r\r\nNumOf=1\r\n", "Players", "NumOf", "2",
                  "[Players]\r\nodd\r\r\nNumOf=2\r\n"},
        WriteCase{"keeps other lines as they were", "; note\r\n  [Players]  \r\nodd line\r\n",
                  "Players", "NumOf", "2", "; note\r\n  [Players]  \r\nodd line\r\nNumOf=2\r\n"},
        WriteCase{"ends an unterminated last line", "[Players]\r\nNumOf=1", "Players", "NumOf", "2",
                  "[Players]\r\nNumOf=2\r\n"},
        WriteCase{"line breaks in a value become blanks", "<none>", "General", "LastPlayer",
                  "a\r\nb\nc\rd", "[General]\r\nLastPlayer=a b c d\r\n"},
        WriteCase{"text outside Latin-1 becomes '?'", "<none>", "General", "LastPlayer",
                  QStringLiteral("J\u00f6rg \u263a"), "[General]\r\nLastPlayer=J\xf6rg ?\r\n"}));

// Both files hold stray CRs before their line ends, one with LF lines and one with CR LF. A write
// that dropped or added one CR would change the file a little each time, so the bytes are compared
// after each of three writes.
TEST_F(IniFile, RepeatedWritesOfTheSameValueLeaveTheFileAlone) {
    for (const QByteArray& before :
         {QByteArray("[General]\nLastPlayer=A\nx=1\r\r\r\n\r\n"),
          QByteArray("[General]\r\nLastPlayer=A\r\nx=1\r\r\r\n\r\r\n")}) {
        writeIni(before);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(writeSetting(ini(), "General", "LastPlayer", "A"));
            EXPECT_EQ(readIni(), before) << "after write " << i + 1;
        }
    }
}

// The first write creates file and section, and each later key goes to the end of its section, so
// the order of the calls is the order in the file.
TEST_F(IniFile, WritesTheSevenLineExampleByteForByte) {
    const std::pair<const char*, const char*> steps[] = {
        {"NumOf", "3"}, {"player1", "Ace"}, {"player2", "bee"}, {"player3", "Cat"}};
    for (const auto& [key, value] : steps) ASSERT_TRUE(writeSetting(ini(), "Players", key, value));
    ASSERT_TRUE(writeSetting(ini(), "General", "LastPlayer", "bee"));
    EXPECT_EQ(readIni(),
              "[Players]\r\nNumOf=3\r\nplayer1=Ace\r\nplayer2=bee\r\nplayer3=Cat\r\n"
              "[General]\r\nLastPlayer=bee\r\n");
}

TEST_F(IniFile, WrittenValuesReadBack) {
    const QString values[] = {"plain",         "  padded  ", "",
                              "\"in quotes\"", "x=y",        QString(300, QLatin1Char('z'))};
    // All values go to the same key in turn, so each write after the first replaces an earlier
    // value, also a longer or an empty one.
    for (const QString& v : values) {
        ASSERT_TRUE(writeSetting(ini(), "S", "k", v));
        // These steps repeat the reader's rules in its order: trim, remove one pair of quotes, cut
        // to 254. "  padded  " is therefore expected back as "padded", and a value in quotes
        // without them. The size check keeps a single quote from counting as both ends of a pair.
        QString expected = v.trimmed();
        if (expected.startsWith('"') && expected.endsWith('"') && expected.size() >= 2)
            expected = expected.mid(1, expected.size() - 2);
        EXPECT_EQ(readSetting(ini(), "s", "K", "<default>"), expected.left(254));
    }
}

// writeSetting does not create missing folders; that is the work of makePath. With a folder as the
// target it must fail and leave the folder standing, and the empty listing shows that neither
// attempt left a file behind.
TEST_F(IniFile, WriteFailsWithoutHarm) {
    EXPECT_FALSE(writeSetting(path("missing/Settings.ini"), "S", "k", "v"));
    EXPECT_FALSE(writeSetting(m_dir.path(), "S", "k", "v"));
    EXPECT_TRUE(QFileInfo(m_dir.path()).isDir());
    EXPECT_TRUE(listing().isEmpty());
}

// An empty file counts as existing, a folder does not, with or without a separator at its end. An
// empty path and one full of odd characters simply give false.
TEST_F(IniFile, FileExistsOnlyForFiles) {
    write("empty.txt", "");
    write("full.txt", "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    EXPECT_TRUE(fileExists(path("empty.txt")));
    EXPECT_TRUE(fileExists(path("full.txt")));
    EXPECT_FALSE(fileExists(path("folder")));
    EXPECT_FALSE(fileExists(path("folder/")));
    EXPECT_FALSE(fileExists(path("nothing.txt")));
    EXPECT_FALSE(fileExists(path("nothing/at/all.txt")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(QStringLiteral("\x01:*?<>|")));
}

// Everything before the last separator is taken as folders, and what follows is a file name that
// is left alone. For Cache/deep/word.htm that makes Cache and Cache/deep.
TEST_F(IniFile, MakePathCreatesMissingFoldersButNeverTheFile) {
    makePath(path("Cache/deep/word.htm"));
    EXPECT_TRUE(QFileInfo(path("Cache")).isDir());
    EXPECT_TRUE(QFileInfo(path("Cache/deep")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("Cache/deep/word.htm")));

    // An existing folder: nothing changes.
    makePath(path("Cache/other.htm"));
    EXPECT_EQ(QDir(path("Cache")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"deep"});

    // A trailing separator makes the last name the folder to create.
    makePath(path("Made/"));
    EXPECT_TRUE(QFileInfo(path("Made")).isDir());
}

// A file stands where the path needs a folder. It must stay a file, and nothing may be made
// beneath it.
TEST_F(IniFile, MakePathStopsAtAnythingThatExists) {
    write("file", "x");
    makePath(path("file/inner/x.htm"));
    EXPECT_TRUE(QFileInfo(path("file")).isFile());
    EXPECT_FALSE(QFileInfo::exists(path("file/inner")));

    // No separator at all: nothing to make.
    const QStringList before = QDir::current().entryList();
    // A relative name would land in the current folder, so that folder is listed before and after.
    makePath(QStringLiteral("no-separator-here"));
    EXPECT_EQ(QDir::current().entryList(), before);
}

}  // namespace
