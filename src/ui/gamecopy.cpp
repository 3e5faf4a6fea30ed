#include "gamecopy.h"

#include "frmglyphquest.h"
#include "frmsinglemulti.h"
#include "netlink.h"

GameCopy::GameCopy(const QString& programDir, std::shared_ptr<RandomSource> random,
                   std::optional<GamePaths> paths)
    : m_session(std::make_unique<GameSession>(programDir, std::move(random), std::move(paths))) {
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
    frmGlyphquest* main = m_main.get();
    QObject::connect(setup, &frmSingleMulti::hostRequested, session, [session, setup, main] {
        if (!session->host()) {
            setup->setServerButtonEnabled(true);
        } else if (const QString note = session->hostingNote(); !note.isEmpty()) {
            setup->showHostingNote(note);
            main->AddHistory(note.section(QLatin1Char('\r'), 0, 0), StatusColour, true, false);
        }
    });
    QObject::connect(setup, &frmSingleMulti::joinRequested, session,
                     [session, setup] { session->join(setup->serverText()); });
    QObject::connect(setup, &frmSingleMulti::joinModeSelected, session,
                     &GameSession::stopListening);
}
