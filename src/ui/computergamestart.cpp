#include "computergamestart.h"

#include <utility>

#include "computerpanel.h"
#include "lobbypanel.h"
#include "mainwindow.h"
#include "modepanel.h"
#include "rosterpanel.h"
#include "setupdialog.h"

ComputerGameStart::ComputerGameStart(SetupDialog& dialog, GameSession& session, MainWindow& main)
    : QObject(&dialog), m_dialog(dialog), m_session(session), m_main(main) {
    ComputerPanel& panel = dialog.computerPanel();
    connect(&panel, &ComputerPanel::playClicked, this, &ComputerGameStart::start);
    connect(&panel.game(), &ComputerGame::allJoined, this, &ComputerGameStart::allJoined);
    connect(&panel.game(), &ComputerGame::failed, this, &ComputerGameStart::failed);
}

void ComputerGameStart::start() {
    const GameContext& context = m_session.context();
    if (m_dialog.started() || context.networkRole != NetworkRole::SinglePlayer) return;
    ComputerPanel& panel = m_dialog.computerPanel();
    const ComputerChoices choices = panel.choices();
    choices.save(context.settingsPath());
    // glyphbot must be there before anything is hosted.
    if (const QString missing = panel.bots().missingProgramMessage(); !missing.isEmpty()) {
        m_main.showMessageBox(missing, {}, &m_dialog);
        return;
    }
    m_lookBefore = m_dialog.currentLook();
    QString name = m_dialog.rosterPanel().name().trimmed();
    if (name.isEmpty() || name == Roster::DefaultLastPlayer) {
        name = QStringLiteral("Player");
        m_dialog.rosterPanel().setName(name);
    }
    m_dialog.showWholeLobby();
    m_dialog.chooseHostMode();
    m_dialog.modePanel().setHostButtonEnabled(false);
    m_dialog.lobbyPanel().setStartButtonEnabled(false);
    // On this computer only, on any free port: neither root nor a setting is needed.
    if (!panel.game().host(name)) {
        std::exchange(m_lookBefore, std::nullopt)->showOn(m_dialog);
        return;
    }
    m_dialog.showMyLobbyEntry();
    m_dialog.modePanel().showNote(
        tr("Hosting on this computer only (127.0.0.1:%1)").arg(m_session.setup().listeningPort()));
    if (!panel.game().startPlayers(choices)) return;  // failed() has put the dialog back
    panel.updateAddButton();
}

void ComputerGameStart::allJoined() {
    m_lookBefore.reset();
    if (m_dialog.started() || m_session.leaving()) return;
    // This copy runs every seat: the game may be played to a goal.
    m_session.turns().setPlayTo(m_dialog.computerPanel().playTo());
    m_dialog.startGame();
}

void ComputerGameStart::failed(const QString& text) {
    // Hosting has stopped; the dialog goes back to how it was before the click.
    if (m_lookBefore) std::exchange(m_lookBefore, std::nullopt)->showOn(m_dialog);
    m_dialog.computerPanel().updateAddButton();
    m_main.showMessageBox(text, {}, &m_dialog);
}
