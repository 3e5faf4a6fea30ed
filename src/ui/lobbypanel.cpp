/*
 * Builds the lobby part of the setup dialog and copies the state of the Lobby into its controls.
 * Data goes two ways: showLobby() and showDisc() read the slots, while a tick the user makes goes
 * straight to Lobby::setReady(). Clicks on the player's own disc and on Start Game are only passed
 * on as signals, and whether Start Game is enabled is left to the caller. The panel does not watch
 * the lobby, so showLobby() has to be called after a change.
 */
#include "lobbypanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "clickablepicture.h"
#include "counterface.h"
#include "elided.h"
#include "layout.h"
#include "named.h"
#include "pictures.h"
#include "setuplayout.h"

LobbyPanel::LobbyPanel(GameContext& context, Lobby& lobby, QWidget* dialog)
    : QObject(dialog), m_context(context), m_lobby(lobby) {
    m_frame = setuplayout::frame(dialog, QStringLiteral("Frame4"),
                                 tr("Step 3 - Host starts game when all players ready"));
    layout::place(m_frame, 120, 7320, 5055, 2295);
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows are 360 units apart, so slot 2 starts at 240 + 720 = 960.
        const int top = 240 + 360 * i;
        // The disc's corners show the frame behind it, light or dark.
        m_discs[k] =
            named(new ClickablePicture(m_frame), setuplayout::indexed("imgPlayerCounter", i));
        layout::place(m_discs[k], 120, top, 255, 255);

        m_names[k] =
            setuplayout::plainLabel(m_frame, setuplayout::indexed("lblPlayerName", i), QString());
        layout::place(m_names[k], 480, top, 2535, 255);

        m_readyBoxes[k] =
            named(new QCheckBox(tr("Ready"), m_frame), setuplayout::indexed("chkPlayerReady", i));
        layout::place(m_readyBoxes[k], 3720, top, 1215, 255);
        // Reports ticks made by the user; showLobby() blocks this signal while it sets the box
        // itself.
        connect(m_readyBoxes[k], &QCheckBox::toggled, this,
                [this, i](bool ticked) { m_lobby.setReady(i, ticked); });
    }
    m_startButton = named(new QPushButton(tr("Start Game"), m_frame), QStringLiteral("cmdStart"));
    // Stays disabled until the owner calls setStartButtonEnabled(true).
    m_startButton->setEnabled(false);
    layout::place(m_startButton, 120, 1800, 4815, 375);

    connect(m_startButton, &QPushButton::clicked, this, &LobbyPanel::startClicked);
    // The lobby's own disc cycles the colour as the one beside the name box does.
    connect(m_discs[0], &ClickablePicture::clicked, this, &LobbyPanel::ownDiscClicked);
}

void LobbyPanel::showLobby() {
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Lobby::Slot& slot = m_lobby.slot(i);
        // A slot nobody holds is blank: no name, no disc, no tick.
        const bool used = slotUsed(i);
        showDisc(i);
        showElided(m_names[k], used ? slot.name : QString());
        m_readyBoxes[k]->setVisible(used);
        // Without the blocker, setChecked() would emit toggled and write the state just read back
        // into the lobby through setReady(). It lasts until the end of this pass of the loop.
        const QSignalBlocker quiet(m_readyBoxes[k]);
        m_readyBoxes[k]->setChecked(slot.ready);
    }
}

// The tooltip and the accessible name get the same words, and both are emptied along with the
// picture, so a slot that has lost its player does not keep the old description.
void LobbyPanel::showDisc(int slot) {
    const Lobby::Slot& s = m_lobby.slot(slot);
    ClickablePicture* disc = m_discs[static_cast<std::size_t>(slot)];
    if (!slotUsed(slot)) {
        disc->clear();  // a slot nobody holds shows no disc
        disc->setToolTip(QString());
        disc->setAccessibleName(QString());
        return;
    }
    disc->setPixmap(pictures::counterPicture(s.colour));
    const QString words = counterface::description(s.colour, s.name);
    disc->setToolTip(words);
    disc->setAccessibleName(words);
}

// Slot 0 is this copy's own and counts as used as soon as the network role is no longer
// SinglePlayer, whatever the lobby says of it; the other slots ask the lobby.
bool LobbyPanel::slotUsed(int slot) const {
    return slot == 0 ? m_context.networkRole != NetworkRole::SinglePlayer
                     : m_lobby.holdsPlayer(slot);
}

bool LobbyPanel::hasCompany() const {
    // Starts at 1 to pass over this copy's own slot.
    for (int i = 1; i < Lobby::SlotCount; ++i) {
        if (m_lobby.holdsPlayer(i)) return true;
    }
    return false;
}

bool LobbyPanel::startButtonEnabled() const { return m_startButton->isEnabled(); }

void LobbyPanel::setStartButtonEnabled(bool enabled) { m_startButton->setEnabled(enabled); }
