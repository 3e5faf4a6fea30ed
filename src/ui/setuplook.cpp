/*
 * Records which of a dialog's controls are hidden or disabled, with its height, and later puts
 * that back: first the controls, then the steps callers added with keep(), in the order added, and
 * the height last.
 */
#include "setuplook.h"

#include <QWidget>

SetupLook SetupLook::of(const QWidget& dialog) {
    SetupLook look;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isWindow()) continue;
        look.m_hiddenDisabled.insert(w, {w->isHidden(), w->testAttribute(Qt::WA_Disabled)});
    }
    look.m_height = dialog.height();
    return look;
}

void SetupLook::showOn(QWidget& dialog) const {
    for (auto it = m_hiddenDisabled.cbegin(); it != m_hiddenDisabled.cend(); ++it) {
        // A bare pointer: the control must still exist.
        QWidget* w = it.key();
        if (w->isHidden() != it.value().first) w->setHidden(it.value().first);
        if (w->testAttribute(Qt::WA_Disabled) != it.value().second)
            w->setEnabled(!it.value().second);
    }
    for (const auto& restore : m_restores) restore();
    dialog.setFixedHeight(m_height);
}
