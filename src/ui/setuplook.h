#pragma once

#include <QHash>
#include <QList>
#include <functional>
#include <utility>

class QWidget;

// How a dialog looks at one moment, to be put back later: every control's shown and enabled
// state, the dialog's height, and what else the dialog keeps with it.
class SetupLook {
public:
    // The look of `dialog` now.
    static SetupLook of(const QWidget& dialog);
    // Keeps `restore` to run when the look is put back (after the controls' states).
    void keep(std::function<void()> restore) { m_restores.append(std::move(restore)); }
    // Puts the look back on the dialog it was taken of.
    void showOn(QWidget& dialog) const;

private:
    QHash<QWidget*, std::pair<bool, bool>> m_hiddenDisabled;
    QList<std::function<void()>> m_restores;
    int m_height = 0;
};
