#pragma once

#include <QObject>
#include <array>

#include "setup/gamecontext.h"
#include "setup/lobby.h"

class ClickablePicture;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The setup dialog's lobby, "Step 3 - Host starts game when all players ready": for every
// lobby slot its counter disc, name and Ready tick, and the host's Start Game button.
class LobbyPanel : public QObject {
    Q_OBJECT
public:
    // Builds the frame on `dialog`, which owns its controls; it shows `lobby`.
    LobbyPanel(GameContext& context, Lobby& lobby, QWidget* dialog);

    // Shows every slot's name, disc and Ready tick; a slot nobody holds is blank.
    void showLobby();
    // Shows the disc of slot `slot`.
    void showDisc(int slot);
    // Whether slot `slot` holds a player (slot 0: once a network role is taken).
    bool slotUsed(int slot) const;
    // Whether any slot but this copy's own holds a player.
    bool hasCompany() const;

    bool startButtonEnabled() const;
    void setStartButtonEnabled(bool enabled);

signals:
    // This copy's own disc (slot 0) was clicked.
    void ownDiscClicked();
    // Start Game was clicked.
    void startClicked();

private:
    GameContext& m_context;
    Lobby& m_lobby;
    QGroupBox* m_frame = nullptr;
    std::array<ClickablePicture*, Lobby::SlotCount> m_discs{};
    std::array<QLabel*, Lobby::SlotCount> m_names{};
    std::array<QCheckBox*, Lobby::SlotCount> m_readyBoxes{};
    QPushButton* m_startButton = nullptr;
};
