#include "setup/traceline.h"

#include "setup/inifile.h"
#include "wire/messages.h"
#include "wire/wire.h"

namespace {
const QString Section = QStringLiteral("View");
const QString Key = QStringLiteral("ShowMessageTrace");
}  // namespace

bool IsTraceLine(const QString& text, ColourValue colour) {
    if (colour == ReceivedTraceColour && text.startsWith(wire::MessageMarker())) return true;
    if (colour != SentTraceColour) return false;
    // A sent line is the keyword alone or the keyword and its fields; a chat line reads
    // "name: text" and never begins with a keyword and a separator.
    const qsizetype end = text.indexOf(wire::FieldSeparator());
    const QString keyword = end < 0 ? text : text.left(end);
    return wire::KindOf(keyword).has_value();
}

bool TraceShownSetting(const QString& settingsPath) {
    const QString value =
        modINIHandling::ReadSetting(settingsPath, Section, Key, QString()).toLower();
    return value == QLatin1String("1") || value == QLatin1String("true");
}

bool SaveTraceShownSetting(const QString& settingsPath, bool shown) {
    return modINIHandling::WriteSetting(settingsPath, Section, Key,
                                        shown ? QStringLiteral("1") : QStringLiteral("0"));
}
