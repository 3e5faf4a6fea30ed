#include "gamestart.h"

#include <QDir>

#include "definitionlookup.h"
#include "gamecopy.h"
#include "mainwindow.h"

namespace {

// Where an installed game keeps its settings, whatever this copy uses.
QString installedConfigFolder(const PathEnvironment& env) {
    PathEnvironment installed = env;
    installed.folderWritable = [](const QString&) { return false; };
    return GamePaths::resolve(QString(), installed).configFolder;
}

}  // namespace

GameStart::GameStart(Options options) : m_options(std::move(options)) {
    const QString dir = QDir::cleanPath(m_options.programDir);
    m_paths = GamePaths::resolve(dir, m_options.environment);
    if (QString problem =
            prepareFolders(m_paths, dir, installedConfigFolder(m_options.environment));
        !problem.isEmpty()) {
        m_notices << problem;
    }
    // The roster save never writes over a file it could not read; the player is told why.
    if (QString problem =
            settingsFileProblem(m_paths.settingsFile(), m_options.environment.folderWritable);
        !problem.isEmpty() && !m_notices.contains(problem)) {
        m_notices << problem;
    }
    m_game = std::make_unique<GameCopy>(dir, std::make_shared<TwisterRandom>(), m_paths);
}

GameStart::~GameStart() {
    m_game.reset();
    m_definitions.stop();
}

bool GameStart::load() {
    const QString program =
        m_options.definitionsProgram.isEmpty()
            ? QDir::cleanPath(m_options.programDir) + QStringLiteral("/glyphdefs")
            : m_options.definitionsProgram;
    // Whether a service answers is asked, and the service started, while the game loads; a
    // lookup made before it listens waits for it, and one that finds the service in use silent
    // starts the game's own and asks again. What goes wrong is told as it comes.
    DefinitionLookup& lookup = m_game->main().lookup();
    lookup.setServiceWait([this](QDeadlineTimer deadline, std::function<void()> then) {
        m_definitions.whenListening(deadline, std::move(then));
    });
    lookup.setServiceRestart([this, &lookup, program] {
        return m_definitions.restart(lookup.definitionHost(), program);
    });
    QObject::connect(&m_definitions, &OwnDefinitionService::failed, &m_game->main(),
                     [this](const QString& problem) {
                         m_notices << problem;
                         if (m_loaded)
                             m_game->main().addHistory(problem, StatusColour, true, false);
                     });
    m_definitions.startIfNeeded(lookup.definitionHost(), program);
    if (!m_game->load()) return false;
    m_loaded = true;
    for (const QString& notice : m_notices) {
        m_game->main().addHistory(notice, StatusColour, true, false);
    }
    return true;
}
