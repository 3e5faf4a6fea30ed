/*
 * Builds the part of the setup dialog where the player chooses between joining and hosting a
 * network game, and keeps the hosting port in the settings. The player's clicks are relayed as
 * signals; the panel does not act on them itself, so its owner must call showHostFrame() to swap
 * the two frames. The port travels from the settings to the box in showPort() and back in
 * savePort(). One label shows either this computer's address or a note.
 */
#include "modepanel.h"

#include <QGroupBox>
#include <QHostAddress>
#include <QHostInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>

#include "layout.h"
#include "named.h"
#include "netsettings.h"
#include "setuplayout.h"

namespace {

// The first IPv4 address of this computer that is not a loopback one, as dotted text.
QString localAddress() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // Takes the first match in the system's order, so a computer with several adapters shows
        // just one address. IPv6 addresses are skipped, and with no match the loopback address is
        // returned.
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    }
    return QStringLiteral("127.0.0.1");
}

}  // namespace

ModePanel::ModePanel(GameContext& context, QWidget* dialog) : QObject(dialog), m_context(context) {
    using setuplayout::frame;
    using setuplayout::plainLabel;
    m_modeFrame = frame(dialog, QStringLiteral("Frame1"), tr("Select Client or Host"));
    layout::place(m_modeFrame, 120, 3840, 5055, 1335);
    m_modeNote = plainLabel(m_modeFrame, QStringLiteral("Label2"),
                            tr("Select whether you are a joining player or hosting a game."));
    layout::place(m_modeNote, 120, 240, 4815, 255);
    m_joinOption =
        named(new QRadioButton(tr("Joining Player"), m_modeFrame), QStringLiteral("optClient"));
    // Agrees with the first state of the frames below: join shown, host hidden. Sharing a parent
    // makes the two options exclude each other.
    m_joinOption->setChecked(true);
    layout::place(m_joinOption, 120, 600, 4815, 255);
    m_hostOption = named(new QRadioButton(tr("Game Host"), m_modeFrame), QStringLiteral("optHost"));
    layout::place(m_hostOption, 120, 960, 4815, 255);

    m_joinFrame = frame(dialog, QStringLiteral("fraJoiningPlayer"), tr("Joining a hosted game"));
    layout::place(m_joinFrame, 120, 5400, 5055, 1695);
    m_hostBoxNote = plainLabel(m_joinFrame, QStringLiteral("Label1"),
                               tr("Enter the name or IP Address of the host computer."));
    m_hostBoxNote->setWordWrap(true);
    m_hostBoxNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::place(m_hostBoxNote, 120, 240, 4815, 495);
    m_hostBox = named(new QLineEdit(m_joinFrame), QStringLiteral("txtServer"));
    // The host box's hint, shown greyed while the box is empty.
    m_hostBox->setPlaceholderText(tr("Enter Computer Name or IP Address of game host..."));
    m_hostBox->setAccessibleName(tr("Host computer"));
    layout::place(m_hostBox, 120, 720, 4815, 285);
    m_joinButton = named(new QPushButton(tr("Click to join a hosted game"), m_joinFrame),
                         QStringLiteral("cmdClient"));
    layout::place(m_joinButton, 120, 1200, 4815, 375);

    m_hostFrame = frame(dialog, QStringLiteral("fraHostPlayer"), tr("Game Host Setup"));
    layout::place(m_hostFrame, 120, 5520, 5055, 1335);
    m_hostFrame->hide();
    m_hostButton = named(new QPushButton(tr("Click to host a game"), m_hostFrame),
                         QStringLiteral("cmdServer"));
    // Narrower than the frame: the Port box stands beside it.
    layout::place(m_hostButton, 120, 360, 3180, 375);
    m_localAddress = plainLabel(m_hostFrame, QStringLiteral("lblLocalIP"), QString());
    m_localAddress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Two lines, with room for them at any scale.
    layout::place(m_localAddress, 120, 840, 4815, 465);
    buildPortBox();

    // The clicked signal follows a click but not setChecked(), so choose() sets off neither of
    // these two.
    connect(m_joinOption, &QRadioButton::clicked, this, &ModePanel::joinModeChosen);
    connect(m_hostOption, &QRadioButton::clicked, this, &ModePanel::hostModeChosen);
    connect(m_hostButton, &QPushButton::clicked, this, &ModePanel::hostClicked);
    connect(m_joinButton, &QPushButton::clicked, this, &ModePanel::joinClicked);
}

void ModePanel::buildPortBox() {
    m_portCaption = named(new QLabel(tr("&Port:"), m_hostFrame), QStringLiteral("lblPort"));
    m_portCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_portCaption->setTextFormat(Qt::PlainText);
    layout::place(m_portCaption, 3360, 420, 540, 255);
    m_portBox = named(new QLineEdit(m_hostFrame), QStringLiteral("txtPort"));
    // The validator lets unfinished input such as 0 stand while typing, which is why savePort()
    // tests the range again.
    m_portBox->setValidator(new QIntValidator(1, 65535, m_portBox));
    m_portBox->setMaxLength(5);
    m_portBox->setPlaceholderText(QString::number(netsettings::DefaultPort));
    // The first arg() fills both places marked %1, the second fills %2.
    m_portBox->setToolTip(
        tr("The TCP port to host on. Left empty: %1, or %2 when this user may not use %1.")
            .arg(netsettings::DefaultPort)
            .arg(netsettings::FallbackPort));
    m_portBox->setAccessibleName(tr("Port to host on"));
    // This link lets the shortcut from the caption's ampersand, Alt+P in English, move the focus
    // to the port box.
    m_portCaption->setBuddy(m_portBox);
    layout::place(m_portBox, 3960, 360, 975, 375);
    connect(m_portBox, &QLineEdit::editingFinished, this, &ModePanel::savePort);
}

void ModePanel::placePortAfter(QWidget* previous) { QWidget::setTabOrder(previous, m_portBox); }

void ModePanel::showLocalAddress() {
    m_localAddress->setText(tr("The IP Address of this host computer is %1").arg(localAddress()) +
                            QStringLiteral("\r\n") +
                            tr("Computer Name is %1").arg(QHostInfo::localHostName()));
}

// Replaces the address lines in the same label, so addressText() returns whichever text was set
// last.
void ModePanel::showNote(const QString& note) { m_localAddress->setText(note); }

QString ModePanel::addressText() const { return m_localAddress->text(); }

bool ModePanel::hostChosen() const { return m_hostOption->isChecked(); }

// Checking one option unchecks the other. No click signal follows, so the caller has to show the
// matching frame with showHostFrame().
void ModePanel::choose(bool host) { (host ? m_hostOption : m_joinOption)->setChecked(true); }

void ModePanel::showHostFrame(bool host) {
    m_hostFrame->setVisible(host);
    m_joinFrame->setVisible(!host);
}

QString ModePanel::hostBoxText() const { return m_hostBox->text(); }
bool ModePanel::joinButtonEnabled() const { return m_joinButton->isEnabled(); }
void ModePanel::setJoinButtonEnabled(bool enabled) { m_joinButton->setEnabled(enabled); }
bool ModePanel::hostButtonEnabled() const { return m_hostButton->isEnabled(); }
void ModePanel::setHostButtonEnabled(bool enabled) { m_hostButton->setEnabled(enabled); }

// With no port saved, the box is left empty and its placeholder shows the default. setText() does
// not emit editingFinished, so showing a port does not save it.
void ModePanel::showPort() {
    const std::optional<quint16> port = netsettings::portSetting(m_context);
    m_portBox->setText(port ? QString::number(*port) : QString());
}

void ModePanel::savePort() {
    const QString text = m_portBox->text().trimmed();
    const std::optional<quint16> now = netsettings::portSetting(m_context);
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // The range is tested before the cast, which would otherwise wrap 70000 to 70000 - 65536 =
    // 4464. Text that is empty, zero or out of range gives no port.
    const std::optional<quint16> port =
        ok && value >= 1 && value <= 65535 ? std::optional<quint16>(quint16(value)) : std::nullopt;
    // Skips the write when nothing has changed, which includes no port before and none now.
    if (port == now) return;
    netsettings::savePortSetting(m_context, port);
}
