/*
 * Keeps the menu action, the history box and the stored setting in step. A click on the action and
 * a direct call both end in setTraceShown, which saves and applies only a real change.
 */
#include "tracetoggle.h"

#include <QAction>

#include "historyview.h"
#include "setup/traceline.h"

TraceToggle::TraceToggle(QAction* action, HistoryView* history, const QString& settingsPath,
                         QObject* parent)
    : QObject(parent), m_action(action), m_history(history), m_settingsPath(settingsPath) {
    m_shown = traceShownSetting(settingsPath);
    m_action->setCheckable(true);
    m_action->setChecked(m_shown);
    m_history->setTraceShown(m_shown);
    // Connected last, so that setting the initial check mark does not run the slot.
    connect(m_action, &QAction::toggled, this, &TraceToggle::setTraceShown);
}

void TraceToggle::setTraceShown(bool shown) {
    if (m_action->isChecked() != shown) m_action->setChecked(shown);  // toggled comes back
    // When the line above changed the action, its toggled signal has already run this method to
    // the end, so the outer call finds nothing left to do and the choice is saved once.
    if (shown == m_shown) return;
    m_shown = shown;
    saveTraceShownSetting(m_settingsPath, shown);
    m_history->setTraceShown(shown);
}
