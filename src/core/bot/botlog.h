#pragma once

#include <QLoggingCategory>

// Diagnostics for developers about the computer player's choices, never shown to the
// player; off unless enabled with QT_LOGGING_RULES ("glyphquest.bot.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcBot)
