#include "setup/traceline.h"

#include "setup/inifile.h"
#include "wire/messages.h"
#include "wire/wire.h"

namespace {
const QString Section = QStringLiteral("View");
const QString Key = QStringLiteral("ShowMessageTrace");
}  // namespace

bool isTraceLine(const QString& text, ColourValue colour) {
    if (colour == ReceivedTraceColour && text.startsWith(wire::messageMarker())) return true;
    if (colour != SentTraceColour) return false;
    // A sent line is the keyword alone or the keyword and its fields; a chat line reads
    // "name: text" and never begins with a keyword and a separator.
    const qsizetype end = text.indexOf(wire::fieldSeparator());
    const QString keyword = end < 0 ? text : text.left(end);
    return wire::kindOf(keyword).has_value();
}

bool traceShownSetting(const QString& settingsPath) {
    const QString value =
        inifile::readSetting(settingsPath, Section, Key, QString()).toLower();
    return value == QLatin1String("1") || value == QLatin1String("true");
}

bool saveTraceShownSetting(const QString& settingsPath, bool shown) {
    return inifile::writeSetting(settingsPath, Section, Key,
                                        shown ? QStringLiteral("1") : QStringLiteral("0"));
}
