#include "networkgamestart.h"

#include "computerpanel.h"
#include "mainwindow.h"
#include "modepanel.h"
#include "rosterpanel.h"
#include "setupdialog.h"

NetworkGameStart::NetworkGameStart(SetupDialog& dialog, GameSession& session, MainWindow& main)
    : QObject(&dialog), m_dialog(dialog), m_session(session), m_main(main) {
    connect(&dialog.modePanel(), &ModePanel::hostClicked, this, &NetworkGameStart::host);
    connect(&dialog.modePanel(), &ModePanel::joinClicked, this, &NetworkGameStart::join);
    connect(&session.setup(), &SessionSetup::joinFailed, this, &NetworkGameStart::joinFailed);
}

bool NetworkGameStart::nameBoxHoldsAName() {
    const QString name = m_dialog.rosterPanel().name();
    if (name.trimmed().isEmpty()) {
        m_main.showMessageBox(tr("Please type your name first."));
        return false;
    }
    if (name != Roster::DefaultLastPlayer) return true;
    // Every copy left at the default would play under the same name.
    //: %1 is the name box's English hint, which the box holds as its text.
    m_main.showMessageBox(
        tr("Please type your name first: \"%1\" is not a name.").arg(Roster::DefaultLastPlayer), {},
        &m_dialog);
    return false;
}

void NetworkGameStart::host() {
    if (!nameBoxHoldsAName()) return;
    ModePanel& mode = m_dialog.modePanel();
    mode.setHostButtonEnabled(false);
    m_lookBeforeJoin.reset();  // a join under way is no longer this dialog's way in
    mode.savePort();
    m_session.setup().takeRole(NetworkRole::Host, m_dialog.rosterPanel().name());
    m_dialog.showMyLobbyEntry();
    emit hostRequested();
    m_dialog.computerPanel().updateAddButton();
    m_dialog.setStartButtonEnabled(true);
}

void NetworkGameStart::join() {
    if (!nameBoxHoldsAName()) return;
    if (m_dialog.modePanel().hostBoxText().trimmed().isEmpty()) {
        m_main.showMessageBox(tr("Please type the name or IP address of the host computer first."));
        return;
    }
    // A press while an attempt is under way starts over from the same dialog.
    if (!m_lookBeforeJoin) m_lookBeforeJoin = m_dialog.currentLook();
    m_session.setup().takeRole(NetworkRole::Joining, m_dialog.rosterPanel().name());
    m_dialog.showMyLobbyEntry();
    emit joinRequested();
}

void NetworkGameStart::joinFailed(const QString& text) {
    // The session has put back the role, the name and the lobby; the dialog follows.
    if (m_lookBeforeJoin && m_session.context().networkRole != NetworkRole::Host)
        m_lookBeforeJoin->showOn(m_dialog);
    m_lookBeforeJoin.reset();
    m_dialog.showLobby();
    m_dialog.setStartButtonEnabled(true);
    m_main.showMessageBox(text, {}, m_dialog.isVisible() ? &m_dialog : nullptr);
}
