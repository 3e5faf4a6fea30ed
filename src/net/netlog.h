#pragma once

#include <QLoggingCategory>

// Diagnostics for developers, never shown to the player; off unless enabled with
// QT_LOGGING_RULES (for example "glyphquest.net.debug=true").
// The network play: connections, frames handled, turns handed on, failures.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
// The definition lookup: cache hits, requests to the service and what they brought.
Q_DECLARE_LOGGING_CATEGORY(lcDefs)
