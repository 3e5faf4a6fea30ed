#pragma once

#include <QString>
#include <memory>

#include "gamesession.h"
#include "setup/gamecontext.h"

class frmGlyphquest;
class frmSingleMulti;

// One running copy of the game: its session (context, model, lobby, network link) and the two
// windows showing it. The windows go first, the session last. A test process may hold several
// copies at once.
class GameCopy {
public:
    // A copy whose files (dictionary.dic, Settings.ini, Cache) live in `programDir`.
    explicit GameCopy(const QString& programDir,
                      std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>());
    ~GameCopy();

    // The program's start: the setup dialog loads, which loads the main window. Returns false
    // when the main window could not load.
    bool Load();

    GameSession& session() { return *m_session; }
    GameContext& context() { return m_session->context(); }
    frmGlyphquest& main() { return *m_main; }
    frmSingleMulti& setup() { return *m_setup; }

private:
    void connectSetup();

    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<frmGlyphquest> m_main;
    std::unique_ptr<frmSingleMulti> m_setup;
};
