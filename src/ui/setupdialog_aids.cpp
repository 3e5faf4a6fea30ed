// The setup dialog's aids for a new player: the host frame's Port box, the captions of the
// computer players' choices and "Play to", Ctrl+Q, and opening over the main window.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "mainwindow.h"
#include "setupdialog.h"
#include "layout.h"
#include "named.h"
#include "netsettings.h"

// Needs fraHostPlayer to exist, as it is the parent of both controls.
void SetupDialog::buildPortBox() {
    lblPort = named(new QLabel(tr("&Port:"), fraHostPlayer), QStringLiteral("lblPort"));
    lblPort->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPort->setTextFormat(Qt::PlainText);
    layout::place(lblPort, 3360, 420, 540, 255);
    txtPort = named(new QLineEdit(fraHostPlayer), QStringLiteral("txtPort"));
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtPort->setMaxLength(5);
    // A placeholder is not text: while it shows, savePortBox reads an empty string and stores no
    // port.
    txtPort->setPlaceholderText(QString::number(NetSettings::DefaultPort));
    // The first arg() fills both %1 marks with the default port, the second fills %2 with the
    // fallback.
    txtPort->setToolTip(
        tr("The TCP port to host on. Left empty: %1, or %2 when this user may not use %1.")
            .arg(NetSettings::DefaultPort)
            .arg(NetSettings::FallbackPort));
    txtPort->setAccessibleName(tr("Port to host on"));
    lblPort->setBuddy(txtPort);
    layout::place(txtPort, 3960, 360, 975, 375);
    connect(txtPort, &QLineEdit::editingFinished, this, &SetupDialog::savePortBox);

    // Ctrl+Q ends the program from this dialog too, as File > Exit does.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, [this] { m_main.mnuExit->trigger(); });
}

// Without a stored port the box is left empty, which lets the placeholder show the default.
void SetupDialog::showPortBox() {
    const std::optional<quint16> port = NetSettings::PortSetting(m_context);
    txtPort->setText(port ? QString::number(*port) : QString());
}

void SetupDialog::savePortBox() {
    const QString text = txtPort->text().trimmed();
    const std::optional<quint16> now = NetSettings::PortSetting(m_context);
    bool ok = false;
    // Text that is no number leaves ok false. The range is checked on the wide value before the
    // cast to 16 bits: 70000 becomes "no port", where a bare cast would turn it into 4464.
    const uint value = text.toUInt(&ok);
    const std::optional<quint16> port =
        ok && value >= 1 && value <= 65535 ? std::optional<quint16>(quint16(value)) : std::nullopt;
    // Leaving the box unchanged also ends up here, and then nothing is written.
    if (port == now) return;
    NetSettings::SavePortSetting(m_context, port);
}

void SetupDialog::centreOnMain() {
    const QRect main = m_main.frameGeometry();
    const QSize outer = frameGeometry().size();
    QPoint at = main.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Prefers the area the layout was fitted to, then that of the main window's screen. With
    // neither, the rectangle is empty and the position is not limited.
    const QRect area = !layout::fit().available.isEmpty() ? layout::fit().available
                       : m_main.screen()                  ? m_main.screen()->availableGeometry()
                                                          : QRect();
    if (!area.isEmpty()) {
        // QRect::right() is the last pixel inside, hence the + 1. In an area 1920 wide starting at
        // 0, a dialog 800 wide may start at 1120 at most. For a dialog wider than the area,
        // std::max raises the upper limit to the left edge, as std::clamp needs a range that is
        // not reversed, and the dialog starts there.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    move(at);
}
