#pragma once

#include <QObject>

class QAction;
class HistoryView;

// View > "Show message trace": while unchecked the history box hides the traced messages
// (sent and received frames) and keeps the chat, status and error lines. The choice applies
// at once, to the lines already shown too, and is kept in section [View] of Settings.ini
// (hidden for a player who has made no choice yet).
class TraceToggle : public QObject {
    Q_OBJECT
public:
    // Binds `action` (checkable) to the history box `history`; the choice is read from and
    // written to `settingsPath`.
    TraceToggle(QAction* action, HistoryView* history, const QString& settingsPath,
                QObject* parent = nullptr);

    // Whether traced messages are shown.
    bool traceShown() const { return m_shown; }
    // Shows or hides the traced messages (and keeps the choice).
    void setTraceShown(bool shown);

private:
    QAction* m_action;
    HistoryView* m_history;
    QString m_settingsPath;
    bool m_shown = false;
};
