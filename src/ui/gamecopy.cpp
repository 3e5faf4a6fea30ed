#include "gamecopy.h"

#include "frmglyphquest.h"
#include "frmsinglemulti.h"

GameCopy::GameCopy(const QString& programDir, std::shared_ptr<RandomSource> random)
    : m_session(std::make_unique<GameSession>(programDir, std::move(random))) {
    m_main = std::make_unique<frmGlyphquest>(*m_session);
    m_setup = std::make_unique<frmSingleMulti>(m_session->context(), *m_main);
    connectSetup();
}

GameCopy::~GameCopy() {
    m_setup.reset();
    m_main.reset();
    m_session.reset();  // the network link first, then the model, the lobby and the context
}

bool GameCopy::Load() { return m_setup->Load(); }

void GameCopy::connectSetup() {
    frmSingleMulti* setup = m_setup.get();
    GameSession* session = m_session.get();
    // A port that cannot be opened leaves "Click to host a game" usable for another try.
    QObject::connect(setup, &frmSingleMulti::hostRequested, session, [session, setup] {
        if (!session->host()) setup->setServerButtonEnabled(true);
    });
    QObject::connect(setup, &frmSingleMulti::joinRequested, session,
                     [session, setup] { session->join(setup->serverText()); });
    QObject::connect(setup, &frmSingleMulti::joinModeSelected, session,
                     &GameSession::stopListening);
}
