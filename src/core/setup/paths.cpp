/*
 * Chooses the folders for settings, cache, racks and records, then readies them and words a
 * message when the settings cannot be kept. PathEnvironment::system gathers the variables and a
 * write test, resolve turns them into paths without making any folder, and prepareFolders makes
 * the folders and copies an existing Settings.ini. The environment comes in as a value, so resolve
 * depends only on that and on what the program folder holds.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString kAppFolder = QStringLiteral("glyphquest");
const QString kSettings = QStringLiteral("Settings.ini");
const QString kDictionary = QStringLiteral("dictionary.dic");

// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
QString baseFolder(const QString& variable, const QString& home, const QString& fallback) {
    if (!variable.isEmpty() && QDir::isAbsolutePath(variable)) return QDir::cleanPath(variable);
    return QDir::cleanPath(home + QLatin1Char('/') + fallback);
}

bool canWriteFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // Really creates a file, which also catches cases that permission bits miss, such as a
    // read-only mount. Qt replaces the XXXXXX with a unique part and deletes the file when probe
    // goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.glyphquest-write-test-XXXXXX"));
    return probe.open();
}

// Copies `from` to `to` when `to` is missing and `from` is there; false when a copy failed.
bool carryOver(const QString& from, const QString& to) {
    // Nothing to copy counts as success, so a first start without old settings raises no message.
    if (QFileInfo::exists(to) || !QFileInfo(from).isFile()) return true;
    return QFile::copy(from, to);
}

}  // namespace

PathEnvironment PathEnvironment::system() {
    PathEnvironment env;
    env.home = qEnvironmentVariable("HOME", QDir::homePath());
    env.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    env.xdgCacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    env.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    env.folderWritable = canWriteFolder;
    return env;
}

GamePaths GamePaths::beside(const QString& programDir) {
    GamePaths paths;
    paths.configFolder = programDir;
    paths.dataFolder = programDir;
    paths.cacheFolder = programDir + QStringLiteral("/Cache");
    paths.racksFolder = programDir + QStringLiteral("/Racks");
    paths.recordsFolder = programDir;
    paths.besideProgram = true;
    return paths;
}

GamePaths GamePaths::resolve(const QString& programDir, const PathEnvironment& env) {
    const QString dir = QDir::cleanPath(programDir);
    const bool holdsDictionary = QFileInfo(dir + QLatin1Char('/') + kDictionary).isFile();
    const bool holdsSettings = QFileInfo(dir + QLatin1Char('/') + kSettings).isFile();
    // Calling an empty std::function would throw, so a missing test counts as not writable and
    // leads to the installed layout.
    const bool writable = env.folderWritable && env.folderWritable(dir);
    // Both conditions matter: a writable folder without the game's files is no portable copy, and
    // a read-only one could not take new settings.
    if (writable && (holdsDictionary || holdsSettings)) return beside(dir);

    GamePaths paths;
    paths.besideProgram = false;
    paths.configFolder =
        baseFolder(env.xdgConfigHome, env.home, QStringLiteral(".config")) + '/' + kAppFolder;
    paths.cacheFolder = baseFolder(env.xdgCacheHome, env.home, QStringLiteral(".cache")) + '/' +
                        kAppFolder + QStringLiteral("/Cache");
    paths.recordsFolder =
        baseFolder(env.xdgDataHome, env.home, QStringLiteral(".local/share")) + '/' + kAppFolder;
    paths.racksFolder = paths.recordsFolder + QStringLiteral("/Racks");
    // A program in /usr/bin without a dictionary beside it gets /usr/share/glyphquest, as
    // cleanPath folds the ".." away. A read-only program folder that has the dictionary still
    // serves as the data folder.
    paths.dataFolder =
        holdsDictionary ? dir : QDir::cleanPath(dir + QStringLiteral("/../share/") + kAppFolder);
    return paths;
}

QString prepareFolders(const GamePaths& paths, const QString& programDir,
                       const QString& installedConfigFolder) {
    QDir().mkpath(paths.cacheFolder);  // a cache that cannot be made only costs a new lookup
    // Must come before the copy below, because QFile::copy does not create the target's folder.
    if (!QDir().mkpath(paths.configFolder)) {
        return QCoreApplication::translate(
                   "GamePaths",
                   "Glyphquest cannot create the folder %1 for its settings. The names "
                   "you add to the list will not be remembered.")
            .arg(QDir::toNativeSeparators(paths.configFolder));
    }
    // The source is the other layout's place: a portable folder takes the installed settings, an
    // installed game takes those beside the program.
    const QString from = paths.besideProgram
                             ? installedConfigFolder + QLatin1Char('/') + kSettings
                             : QDir::cleanPath(programDir) + QLatin1Char('/') + kSettings;
    if (from != paths.settingsFile() && !carryOver(from, paths.settingsFile())) {
        // Both paths go into one arg call, so a "%1" or "%2" inside a path is not replaced in
        // turn.
        return QCoreApplication::translate(
                   "GamePaths",
                   "Glyphquest cannot copy your settings from %1 to %2. The file %1 "
                   "is left as it was.")
            .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(paths.settingsFile()));
    }
    return {};
}

QString settingsFileProblem(const QString& settingsFile,
                            const std::function<bool(const QString&)>& folderWritable) {
    const QFileInfo info(settingsFile);
    if (info.exists()) {
        // Opens the file instead of asking for its permissions, so errorString can give the
        // system's own reason.
        QFile file(settingsFile);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            //: %1 is the settings file, %2 why it cannot be read.
            return QCoreApplication::translate(
                       "GamePaths",
                       "Glyphquest cannot read its settings file %1 (%2). The file is "
                       "left untouched, and the names you add will not be saved.")
                .arg(QDir::toNativeSeparators(settingsFile),
                     info.isFile() ? file.errorString()
                                   //: Why the settings file cannot be read: it is a folder or
                                   //: the like.
                                   : QCoreApplication::translate("GamePaths", "it is not a file"));
        }
    }
    // A settings file that does not exist yet is no problem by itself; what counts then is whether
    // its folder takes new files. Without a folderWritable function this check is skipped.
    const QString folder = info.absolutePath();
    if (folderWritable && !folderWritable(folder)) {
        return QCoreApplication::translate(
                   "GamePaths",
                   "Glyphquest cannot write in the folder %1. The names you add to the "
                   "list will not be remembered.")
            .arg(QDir::toNativeSeparators(folder));
    }
    return {};
}
