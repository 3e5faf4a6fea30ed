/*
 * Flattens the dialog, its named child widgets and the session's role, name, port and lobby slots
 * into text lines, in that order, and checks one such list against another. A test takes state()
 * at two moments and hands both lists to compare(). Lines are matched by index, so both lists need
 * the same widgets in the same order.
 */
#pragma once
// Everything a player can see of the setup dialog and what the session holds for it, line by
// line, so that two moments can be compared whole.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include "gamesession.h"
#include "netlink.h"
#include "setupdialog.h"

namespace dialogdump {

inline QStringList state(SetupDialog& d, GameSession& s) {
    QStringList out;
    out << QStringLiteral("dialog %1x%2 visible=%3")
               .arg(d.width())
               .arg(d.height())
               .arg(d.isVisible());
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // An unnamed widget's line could not be traced to a control, and a child that is its own
        // window has a screen position, not one in the dialog.
        if (w->objectName().isEmpty() || w->isWindow()) continue;
        // isHidden() is the widget's own flag, so closing the dialog does not turn its controls to
        // hidden=1.
        QString line = QStringLiteral("%1 hidden=%2 enabled=%3 at=%4,%5,%6x%7")
                           .arg(w->objectName())
                           .arg(w->isHidden())
                           .arg(w->isEnabled())
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        if (auto* l = qobject_cast<QLabel*>(w)) line += QStringLiteral(" text=") + l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) line += QStringLiteral(" text=") + e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            line += QStringLiteral(" index=%1").arg(c->currentIndex());
        if (auto* g = qobject_cast<QGroupBox*>(w)) line += QStringLiteral(" title=") + g->title();
        if (auto* list = qobject_cast<QListWidget*>(w))
            line +=
                QStringLiteral(" rows=%1 current=%2").arg(list->count()).arg(list->currentRow());
        out << line;
    }
    out << QStringLiteral("role=%1 name=%2 listening=%3")
               .arg(static_cast<int>(s.context().networkRole))
               .arg(s.context().myPlayerName)
               .arg(s.net().listeningPort());
    for (int i = 0; i < Lobby::SlotCount; ++i) {
        const Lobby::Slot& slot = s.lobby().slot(i);
        out << QStringLiteral("slot %1: %2 colour %3 ready %4")
                   .arg(i)
                   .arg(slot.name)
                   .arg(slot.colour)
                   .arg(slot.ready);
    }
    return out;
}

// Compares two states line by line, so that a difference names its control.
inline void compare(const QStringList& now, const QStringList& was) {
    // Lines come before sizes: with the fourth of 10 lines gone, this stops at index 3 and shows
    // both lines, not just 9 against 10. A failed QCOMPARE returns from this function only.
    for (qsizetype i = 0; i < std::min(was.size(), now.size()); ++i) QCOMPARE(now[i], was[i]);
    QCOMPARE(now.size(), was.size());
}

}  // namespace dialogdump
