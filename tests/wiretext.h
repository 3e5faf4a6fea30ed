#pragma once
// Message texts built from their pieces in tests, beside the game's own builders, so that a
// test can also build messages the game never sends.

#include <QString>
#include <QStringList>

#include "wire/wire.h"

// The keyword followed by each field, all joined by the field separator (no marker).
inline QString msg(const QStringList& pieces) { return pieces.join(wire::fieldSeparator()); }
