#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Tells when the native window of a top-level widget is destroyed from outside the program
// (another X client destroying it, as a desktop without a window manager may): the window is
// then gone from the screen for good, as if it had been closed. Only on X11 (xcb); elsewhere
// it never tells.
class WindowGone : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches `window` (a top-level widget), of which it becomes a child.
    explicit WindowGone(QWidget* window);
    ~WindowGone() override;

    // Looks at every native event; never takes one away from Qt.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The widget's native window was destroyed by someone else (told once, after the event).
    void destroyedOutside();

private:
    QWidget* m_window;
    bool m_told = false;
};
