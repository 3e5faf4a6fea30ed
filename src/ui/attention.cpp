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

void TurnBegins(QWidget* window) {
    if (!window || window->isActiveWindow()) return;
    if (handler()) {
        handler()(window);
    } else {
        QApplication::alert(window);
    }
}

void SetHandler(Handler h) { handler() = std::move(h); }

}  // namespace attention
