#pragma once

#include <QObject>

class QAction;
class QTextEdit;

// View > "Show message trace": while unchecked the history box hides the traced messages
// (sent in green, received in black) and keeps the chat, status and error lines. The choice
// applies at once, to the lines already shown too, and is kept in section [View] of
// Settings.ini (shown unless it says otherwise).
class TraceToggle : public QObject {
    Q_OBJECT
public:
    // Binds `action` (checkable) to the history box `history`; the choice is read from and
    // written to `settingsPath`.
    TraceToggle(QAction* action, QTextEdit* history, const QString& settingsPath,
                QObject* parent = nullptr);

    // Whether traced messages are shown.
    bool traceShown() const { return m_shown; }
    // Shows or hides the traced messages (and keeps the choice).
    void setTraceShown(bool shown);

private:
    void applyToAll();
    void applyFrom(int firstBlock);

    QAction* m_action;
    QTextEdit* m_history;
    QString m_settingsPath;
    bool m_shown = true;
    int m_blocks = 0;
};
