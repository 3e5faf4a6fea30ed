/*
 * Defines the bot's logging category with warnings as its default threshold.
 */
#include "bot/botlog.h"

Q_LOGGING_CATEGORY(lcBot, "glyphquest.bot", QtWarningMsg)
