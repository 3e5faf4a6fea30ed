#pragma once

#include <QString>

#include "game/colours.h"

// Whether a history line is the trace of a message on the wire: a sent message in green (its
// keyword first) or a received frame in black (its marker first). Chat, status and error lines
// are not, whatever their colour.
bool isTraceLine(const QString& text, ColourValue colour);

// Whether the history shows traced messages by the choice in section [View] of the settings
// file at `settingsPath`: shown only when it says "1" or "true" (hidden for a player who has
// made no choice yet).
bool traceShownSetting(const QString& settingsPath);
// Keeps that choice; false when the file cannot be written.
bool saveTraceShownSetting(const QString& settingsPath, bool shown);
