#pragma once

#include <QObject>
#include <QString>

#include "setup/gamecontext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The setup dialog's choice between joining and hosting a network game: the frame "Select
// Client or Host" with its two options, the frame for joining (the host computer's name or
// address and "Click to join a hosted game") and the frame for hosting ("Click to host a
// game", the Port box kept in Settings.ini, and where this computer can be reached).
class ModePanel : public QObject {
    Q_OBJECT
public:
    // Builds the three frames on `dialog`, which owns their controls; the hosting frame is
    // hidden until Game Host is chosen.
    ModePanel(GameContext& context, QWidget* dialog);

    // Shows this computer's address and name in the hosting frame.
    void showLocalAddress();
    // Shows `note` (where this host can be reached) in place of the local address.
    void showNote(const QString& note);
    // The text of the local address line.
    QString addressText() const;

    // Whether Game Host is chosen; chooses it (or Joining Player) without a click.
    bool hostChosen() const;
    void choose(bool host);
    // Shows the frame for hosting (or the one for joining).
    void showHostFrame(bool host);

    // The host box text: the computer name or address to join.
    QString hostBoxText() const;
    // "Click to join a hosted game" and "Click to host a game".
    bool joinButtonEnabled() const;
    void setJoinButtonEnabled(bool enabled);
    bool hostButtonEnabled() const;
    void setHostButtonEnabled(bool enabled);

    // The Port box shows the setting of Settings.ini; saving keeps a changed port there.
    void showPort();
    void savePort();
    // The Port box comes after `previous` in the focus order.
    void placePortAfter(QWidget* previous);

signals:
    // Joining Player or Game Host was clicked.
    void joinModeChosen();
    void hostModeChosen();
    // "Click to join a hosted game" or "Click to host a game" was clicked.
    void joinClicked();
    void hostClicked();

private:
    void buildPortBox();

    GameContext& m_context;
    QGroupBox* m_modeFrame = nullptr;
    QLabel* m_modeNote = nullptr;
    QRadioButton* m_joinOption = nullptr;
    QRadioButton* m_hostOption = nullptr;
    QGroupBox* m_joinFrame = nullptr;
    QLabel* m_hostBoxNote = nullptr;
    QLineEdit* m_hostBox = nullptr;
    QPushButton* m_joinButton = nullptr;
    QGroupBox* m_hostFrame = nullptr;
    QPushButton* m_hostButton = nullptr;
    QLabel* m_portCaption = nullptr;
    QLineEdit* m_portBox = nullptr;
    QLabel* m_localAddress = nullptr;
};
