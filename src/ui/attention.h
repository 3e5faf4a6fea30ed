#pragma once

#include <functional>

class QWidget;

// Asking for the player's attention when something needs them while the game's window is in
// the background.
namespace attention {

// Receives the window that asks for attention.
using Handler = std::function<void(QWidget* window)>;

// The player's turn has begun: when `window` is not the active window, it asks for attention
// (QApplication::alert, or the handler when one is set).
void turnBegins(QWidget* window);
// Replaces QApplication::alert (tests record the calls); an empty handler restores it.
void setHandler(Handler handler);

}  // namespace attention
