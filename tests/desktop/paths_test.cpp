// Where the game keeps Settings.ini, the definition cache and dictionary.dic.
#include "setup/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "setup/gamecontext.h"

namespace {

// Makes the parent folders first, so a test can name a file in a folder that does not exist yet.
// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not the
// calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, so compare with text that is not
// empty to prove that a file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A home, an installed layout (prefix/bin, prefix/share/glyphquest) and a portable folder.
class PathsTest : public ::testing::Test {
protected:
    // Only the shared and the portable folder get a dictionary. Its absence from bin is what makes
    // that one look installed, and a test that writes more files into bin changes this.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        home = m_root.filePath("home dir");
        bin = m_root.filePath("pre fix/bin");
        share = m_root.filePath("pre fix/share/glyphquest");
        portable = m_root.filePath("portable");
        for (const QString& d : {home, bin, share, portable}) ASSERT_TRUE(QDir().mkpath(d));
        writeFile(share + "/dictionary.dic", "apple\r\n");
        writeFile(portable + "/dictionary.dic", "pear\r\n");
        env.home = home;
        // Writability is answered from the readOnly list instead of from real permissions, which
        // root would pass anyway. The list is read at each call, so a test may change it after
        // SetUp, but before resolve(). A folder matches only when its path is spelled exactly
        // alike.
        env.folderWritable = [this](const QString& f) { return !readOnly.contains(f); };
    }

    QTemporaryDir m_root;
    QString home, bin, share, portable;
    QStringList readOnly;
    PathEnvironment env;
};

TEST_F(PathsTest, WritablePortableFolderKeepsEverythingBesideTheProgram) {
    const GamePaths p = GamePaths::resolve(portable, env);
    EXPECT_TRUE(p.besideProgram);
    EXPECT_EQ(p.settingsFile(), portable + "/Settings.ini");
    EXPECT_EQ(p.cacheFolder, portable + "/Cache");
    EXPECT_EQ(p.racksFolder, portable + "/Racks");
    EXPECT_EQ(p.bestGamesFile(), portable + "/bestgames.json");
    EXPECT_EQ(p.dictionaryFile(), portable + "/dictionary.dic");
}

TEST_F(PathsTest, InstalledProgramUsesTheXdgFoldersAndTheDataFolder) {
    env.xdgConfigHome = m_root.filePath("cfg");
    env.xdgCacheHome = m_root.filePath("cache");
    env.xdgDataHome = m_root.filePath("data");
    // Two different reasons lead to the same places: bin cannot be written, or it can but holds
    // neither a dictionary nor settings.
    const struct {
        const char* what;
        bool readOnlyBin;
    } cases[] = {{"read-only folder", true}, {"writable folder without the game's files", false}};
    for (const auto& c : cases) {
        // Set anew for each case, so the second does not inherit the read-only bin of the first.
        readOnly = c.readOnlyBin ? QStringList{bin} : QStringList{};
        const GamePaths p = GamePaths::resolve(bin, env);
        EXPECT_FALSE(p.besideProgram) << c.what;
        EXPECT_EQ(p.settingsFile(), m_root.filePath("cfg/glyphquest/Settings.ini")) << c.what;
        EXPECT_EQ(p.cacheFolder, m_root.filePath("cache/glyphquest/Cache")) << c.what;
        EXPECT_EQ(p.racksFolder, m_root.filePath("data/glyphquest/Racks")) << c.what;
        EXPECT_EQ(p.bestGamesFile(), m_root.filePath("data/glyphquest/bestgames.json")) << c.what;
        // The data folder is found from the program's own place, from prefix/bin to
        // prefix/share/glyphquest, and the expected path holds no "..".
        EXPECT_EQ(p.dictionaryFile(), share + "/dictionary.dic") << c.what;
        EXPECT_TRUE(QFileInfo(p.dictionaryFile()).isFile()) << c.what;
    }
}

TEST_F(PathsTest, ReadOnlyPortableFolderReadsItsOwnDictionaryAndWritesInHome) {
    // Reading and writing part ways here: the dictionary beside the program is still used, while
    // the settings move to the home because no XDG variable is set.
    readOnly = {portable};
    const GamePaths p = GamePaths::resolve(portable, env);
    EXPECT_FALSE(p.besideProgram);
    EXPECT_EQ(p.dictionaryFile(), portable + "/dictionary.dic");
    EXPECT_EQ(p.settingsFile(), home + "/.config/glyphquest/Settings.ini");
}

TEST_F(PathsTest, MissingOrRelativeXdgVariablesFallBackToHome) {
    readOnly = {bin};
    // An empty value and a relative one are treated alike. If "relative/cfg" were used, the place
    // of the files would depend on the folder the game was started from.
    for (const QString& value : {QString(), QStringLiteral("relative/cfg")}) {
        env.xdgConfigHome = value;
        env.xdgCacheHome = value;
        env.xdgDataHome = value;
        const GamePaths p = GamePaths::resolve(bin, env);
        EXPECT_EQ(p.configFolder, home + "/.config/glyphquest") << value.toStdString();
        EXPECT_EQ(p.cacheFolder, home + "/.cache/glyphquest/Cache") << value.toStdString();
        EXPECT_EQ(p.racksFolder, home + "/.local/share/glyphquest/Racks") << value.toStdString();
        EXPECT_EQ(p.bestGamesFile(), home + "/.local/share/glyphquest/bestgames.json")
            << value.toStdString();
    }
}

TEST_F(PathsTest, SettingsBesideAWritableProgramKeepThePlaceBeside) {
    // bin still has no dictionary, so the settings file alone decides. Without it, the same
    // writable folder resolves to the XDG places, as the second case of the installed test shows.
    writeFile(bin + "/Settings.ini", "[Players]\r\nNumOf=1\r\nplayer1=Ann\r\n");
    const GamePaths p = GamePaths::resolve(bin, env);
    EXPECT_TRUE(p.besideProgram);
    EXPECT_EQ(p.settingsFile(), bin + "/Settings.ini");
}

TEST_F(PathsTest, SettingsBesideAReadOnlyProgramAreCarriedIntoTheConfigFolder) {
    const QByteArray roster = "[Players]\r\nNumOf=1\r\nplayer1=Ann\r\n";
    writeFile(bin + "/Settings.ini", roster);
    readOnly = {bin};
    const GamePaths p = GamePaths::resolve(bin, env);
    ASSERT_FALSE(p.besideProgram);
    // An empty string means success. The last argument is a config folder to take settings from;
    // there is none in this direction.
    EXPECT_EQ(prepareFolders(p, bin, QString()), QString());
    EXPECT_EQ(readFile(p.settingsFile()), roster);
    EXPECT_TRUE(QFileInfo(p.cacheFolder).isDir());
    EXPECT_EQ(readFile(bin + "/Settings.ini"), roster);  // the original stays

    // A config file of the player's own is never replaced.
    writeFile(p.settingsFile(), "[Players]\r\nNumOf=0\r\n");
    // The roster beside the program is still there and could be copied again, so this second call
    // shows that an existing file in the config folder wins.
    EXPECT_EQ(prepareFolders(p, bin, QString()), QString());
    EXPECT_EQ(readFile(p.settingsFile()), "[Players]\r\nNumOf=0\r\n");
}

TEST_F(PathsTest, APortableFolderWithoutSettingsTakesOverTheInstalledOnes) {
    const QString config = home + "/.config/glyphquest";
    writeFile(config + "/Settings.ini", "[General]\r\nLastPlayer=Bo\r\n");
    const GamePaths p = GamePaths::resolve(portable, env);
    ASSERT_TRUE(p.besideProgram);
    // This is the opposite direction: the settings come from the installed game's config folder,
    // handed over as the last argument, into the portable folder that has none.
    EXPECT_EQ(prepareFolders(p, portable, config), QString());
    EXPECT_EQ(readFile(portable + "/Settings.ini"), "[General]\r\nLastPlayer=Bo\r\n");
}

TEST_F(PathsTest, AConfigFolderThatCannotBeMadeIsReported) {
    writeFile(home + "/blocked", "a file where the folder should be");
    // The config folder would be blocked/glyphquest, and no folder can be made below a plain file,
    // not even by root. The message has to name the folder that failed.
    env.xdgConfigHome = home + "/blocked";
    readOnly = {bin};
    const GamePaths p = GamePaths::resolve(bin, env);
    const QString message = prepareFolders(p, bin, QString());
    EXPECT_TRUE(message.contains(p.configFolder)) << message.toStdString();
}

TEST_F(PathsTest, SettingsFileProblemsNameTheFile) {
    const QString file = portable + "/Settings.ini";
    const auto writable = [](const QString&) { return true; };
    EXPECT_EQ(settingsFileProblem(file, writable), QString());  // missing: nothing wrong
    writeFile(file, "[Players]\r\n");
    EXPECT_EQ(settingsFileProblem(file, writable), QString());
    // The file is the same one that passed just before; only the answer about its folder changes,
    // and the message has to name that folder.
    const QString readOnlyFolder = settingsFileProblem(file, [](const QString&) { return false; });
    EXPECT_TRUE(readOnlyFolder.contains(portable)) << readOnlyFolder.toStdString();
    // A folder in the settings file's place cannot be read as one.
    const QString folderFile = portable + "/Folder.ini";
    ASSERT_TRUE(QDir().mkpath(folderFile));
    const QString unreadable = settingsFileProblem(folderFile, writable);
    EXPECT_TRUE(unreadable.contains("cannot read")) << unreadable.toStdString();
}

// No file is touched here, so the folders need not exist. Until paths is set, every place is
// derived from programDir.
TEST(GameContextPaths, EveryFileFollowsThePathsObject) {
    GameContext ctx;
    EXPECT_EQ(ctx.cacheFolder(), QString());  // no folder at all: no cache
    ctx.programDir = "/game";
    EXPECT_EQ(ctx.settingsPath(), "/game/Settings.ini");
    EXPECT_EQ(ctx.dictionaryPath(), "/game/dictionary.dic");
    EXPECT_EQ(ctx.cacheFolder(), "/game/Cache");
    GamePaths p;
    p.configFolder = "/home/a/.config/glyphquest";
    p.cacheFolder = "/home/a/.cache/glyphquest/Cache";
    p.dataFolder = "/usr/share/glyphquest";
    p.besideProgram = false;
    // From here on the paths object decides, although programDir still holds "/game".
    ctx.paths = p;
    EXPECT_EQ(ctx.settingsPath(), "/home/a/.config/glyphquest/Settings.ini");
    EXPECT_EQ(ctx.dictionaryPath(), "/usr/share/glyphquest/dictionary.dic");
    EXPECT_EQ(ctx.cacheFolder(), "/home/a/.cache/glyphquest/Cache");
}

TEST(SystemEnvironment, TheWriteTestTellsAFolderFromAFile) {
    QTemporaryDir dir;
    // This is the real environment with its real write test, which the other tests replace by a
    // list.
    const PathEnvironment env = PathEnvironment::system();
    EXPECT_TRUE(env.folderWritable(dir.path()));
    // A folder that does not exist counts as not writable, and asking must not create it, as the
    // next check confirms.
    EXPECT_FALSE(env.folderWritable(dir.filePath("missing")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());  // the probe leaves nothing behind
}

}  // namespace
