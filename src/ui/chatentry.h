#pragma once

#include <functional>

class QLineEdit;

// The chat entry takes at most chatline::MaxLength characters.
namespace chatentry {

// Keeps `entry` to the longest chat line: whatever puts more into it (a paste, a drop) is cut
// there, and `onCut` runs so the player can be told.
void bound(QLineEdit* entry, std::function<void()> onCut);

}  // namespace chatentry
