/*
 * Routes a request for attention to the one handler kept in a function-local static or, while that
 * is empty, to QApplication::alert.
 */
#include "attention.h"

#include <QApplication>
#include <QWidget>

namespace attention {

namespace {
Handler& handler() {
    static Handler h;
    return h;
}
}  // namespace

void turnBegins(QWidget* window) {
    if (!window || window->isActiveWindow()) return;
    if (handler()) {
        handler()(window);
    } else {
        QApplication::alert(window);
    }
}

void setHandler(Handler h) { handler() = std::move(h); }

}  // namespace attention
