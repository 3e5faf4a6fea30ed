#pragma once

#include <QString>
#include <functional>

// What the game learns from the system to decide where its files live.
struct PathEnvironment {
    // $HOME.
    QString home;
    // $XDG_CONFIG_HOME, $XDG_CACHE_HOME and $XDG_DATA_HOME; empty when unset.
    QString xdgConfigHome;
    QString xdgCacheHome;
    QString xdgDataHome;
    // Whether new files can be made in an existing folder.
    std::function<bool(const QString&)> folderWritable;

    // The running process's environment, with a real write test for folders.
    static PathEnvironment system();
};

// Where the game keeps its files: Settings.ini, the definition cache, dictionary.dic and the
// racks kept for network games. Every file access of the game asks this object.
struct GamePaths {
    // The folder that holds Settings.ini.
    QString configFolder;
    // The definition cache folder itself (the "Cache" folder).
    QString cacheFolder;
    // The folder that holds dictionary.dic.
    QString dataFolder;
    // The folder of the racks this player keeps for the running network games it has left
    // (the "Racks" folder).
    QString racksFolder;
    // The game's data folder, made on first use: the table of best games and the game saved
    // when the program ends ($XDG_DATA_HOME/glyphquest).
    QString recordsFolder;
    // True when everything lives beside the program (a build tree or a portable folder).
    bool besideProgram = true;

    QString settingsFile() const { return configFolder + QStringLiteral("/Settings.ini"); }
    QString dictionaryFile() const { return dataFolder + QStringLiteral("/dictionary.dic"); }
    // The table of best games.
    QString bestGamesFile() const { return recordsFolder + QStringLiteral("/bestgames.json"); }
    // The folder of the game's translations (glyphquest_de.qm, ...).
    QString translationsFolder() const { return dataFolder + QStringLiteral("/translations"); }
    // The game saved when the program last ended, which Continue Game takes up.
    QString continueFile() const { return recordsFolder + QStringLiteral("/Continue.glyphquest"); }

    // Everything in `programDir`, as in a build tree.
    static GamePaths beside(const QString& programDir);

    // The rule: when `programDir` is writable and holds the game's files (dictionary.dic or
    // Settings.ini), everything stays beside the program. Otherwise (an installed program)
    // Settings.ini goes to $XDG_CONFIG_HOME/glyphquest (~/.config when unset or relative),
    // the cache to $XDG_CACHE_HOME/glyphquest/Cache (~/.cache), the kept racks to
    // $XDG_DATA_HOME/glyphquest/Racks (~/.local/share), the best games and the game saved on
    // leaving to $XDG_DATA_HOME/glyphquest, and dictionary.dic is read beside the
    // program when it is there, else from the data folder ../share/glyphquest.
    static GamePaths resolve(const QString& programDir, const PathEnvironment& env);
};

// Makes the config and cache folders and carries a player's Settings.ini over when this
// place has none yet: from beside the program into the config folder of an installed game,
// or from `installedConfigFolder` into a portable folder. Never replaces a file. Returns a
// message for the player when the settings cannot be kept (empty when all is well).
QString prepareFolders(const GamePaths& paths, const QString& programDir,
                       const QString& installedConfigFolder);

// A message for the player when the settings file at `settingsFile` exists but cannot be
// read, or its folder cannot be written; empty when it can be read and written.
QString settingsFileProblem(const QString& settingsFile,
                            const std::function<bool(const QString&)>& folderWritable);
