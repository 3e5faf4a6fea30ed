#include "gamecopy.h"

#include "frmglyphquest.h"
#include "frmsinglemulti.h"
#include "netlink.h"

GameCopy::GameCopy(const QString& programDir, std::shared_ptr<RandomSource> random,
                   std::optional<GamePaths> paths) {
    m_context.programDir = programDir;
    m_context.paths = std::move(paths);
    m_context.random = std::move(random);
    m_main = std::make_unique<frmGlyphquest>(m_context);
    m_setup = std::make_unique<frmSingleMulti>(m_context, *m_main);
    NetLink& net = m_main->net();
    net.setHooks(this);
    net.setLobby(&m_setup->lobby());
    connectSetup();
}

GameCopy::~GameCopy() {
    m_main->net().setHooks(nullptr);
    m_setup.reset();
    m_main.reset();
}

bool GameCopy::Load() { return m_setup->Load(); }

void GameCopy::connectSetup() {
    frmSingleMulti* setup = m_setup.get();
    frmGlyphquest* main = m_main.get();
    NetLink* net = &main->net();
    // A port that cannot be opened leaves "Click to host a game" usable for another try.
    QObject::connect(setup, &frmSingleMulti::hostRequested, net, [net, setup, main] {
        if (!net->host()) {
            setup->setServerButtonEnabled(true);
        } else if (const QString note = net->hostingNote(); !note.isEmpty()) {
            setup->showHostingNote(note);
            main->AddHistory(note.section(QLatin1Char('\r'), 0, 0), StatusColour, true, false);
        }
    });
    QObject::connect(setup, &frmSingleMulti::joinRequested, net,
                     [net, setup] { net->join(setup->serverText()); });
    QObject::connect(setup, &frmSingleMulti::joinModeSelected, net, &NetLink::StopListening);
    QObject::connect(setup, &frmSingleMulti::hostStartingGame, net, [net, main, setup] {
        net->StopListening();
        const qint16 square = main->RandomStartSquare();
        main->SetCounterPos(square, 0);
        net->SendStartSquare(setup->lobby().slot(0).name, square);
    });
    QObject::connect(setup, &frmSingleMulti::firstTurnTaken, main,
                     [main] { main->model().setMyTurn(true); });
    QObject::connect(setup, &frmSingleMulti::gameStarted, net, &NetLink::SendGameStarted);
}

void GameCopy::AddHistory(const QString& text, ColourValue colour, bool bold, bool italic) {
    m_main->AddHistory(text, colour, bold, italic);
}

void GameCopy::SetCounterPos(qint16 square, qint16 slot) { m_main->SetCounterPos(square, slot); }

void GameCopy::ClearPlayerName(int slot) { m_main->clearPlayerName(slot); }

void GameCopy::RequestLookup(const QString& word) { m_main->requestLookup(word); }

void GameCopy::AddPlayerWord(int slot, const QString& word) {
    m_main->model().addRowWord(slot, word);
}

void GameCopy::ShowPlayerWordScore(int slot, qint16 score) {
    m_main->model().setRowLastWordScore(slot, score);
}

int GameCopy::PlayerScore(int slot) { return m_main->model().row(slot).total; }

void GameCopy::SetPlayerScore(int slot, qint16 total) { m_main->model().setRowTotal(slot, total); }

void GameCopy::HighlightDice() { m_main->HighlightDice(); }

void GameCopy::SetMyTurn(bool myTurn) { m_main->model().setMyTurn(myTurn); }

int GameCopy::LocalTurns() { return m_main->model().row(0).turns; }

void GameCopy::EnableRowCounterDrag() { m_main->model().setRowCounterDraggable(true); }

void GameCopy::StartMultiPlayerGame() { m_setup->StartMultiPlayerGame(); }

void GameCopy::HideSetupDialog() { m_setup->hideForGood(); }

void GameCopy::LobbyChanged() { m_setup->ShowLobby(); }

void GameCopy::SetJoinEnabled(bool enabled) { m_setup->setClientButtonEnabled(enabled); }

void GameCopy::SetStartEnabled(bool enabled) { m_setup->setStartButtonEnabled(enabled); }

void GameCopy::ShowMessageBox(const QString& text) { m_main->showMessageBox(text); }

void GameCopy::ShowReceiveError(const QString& step, const QString& description,
                                const QString& raw) {
    m_main->showMessageBox(step + QLatin1Char('\n') + description + QLatin1Char('\n') + raw);
}

void GameCopy::EndProgram() { m_main->closeGame(); }
