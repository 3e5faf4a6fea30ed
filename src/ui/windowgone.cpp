/*
 * Watches the application's native X events for a destroy notice naming the window that the widget
 * still holds, and reports it once.
 */
#include "windowgone.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

WindowGone::WindowGone(QWidget* window) : QObject(window), m_window(window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGone::~WindowGone() {
    // The application object may already be gone when this runs during shutdown.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool WindowGone::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_told || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing
    // the type.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    // The widget still holds that window: Qt did not destroy it itself (it lets go of its
    // window before destroying it).
    const WId held = m_window->internalWinId();
    // internalWinId gives 0 when there is no native window, and does not create one as winId
    // would.
    if (held == 0 || destroyed->window != static_cast<xcb_window_t>(held)) return false;
    m_told = true;
    // Leaves the event filter before telling, so a receiver may close or delete the window without
    // doing so in the middle of Qt's event handling.
    QTimer::singleShot(0, this, &WindowGone::destroyedOutside);
    return false;
}
