/*
 * Both categories let warnings through by default, but not debug output.
 */
#include "netlog.h"

Q_LOGGING_CATEGORY(lcNet, "glyphquest.net", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDefs, "glyphquest.defs", QtWarningMsg)
