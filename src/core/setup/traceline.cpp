#include "setup/traceline.h"

#include "wire/messages.h"
#include "wire/wire.h"

bool IsTraceLine(const QString& text, ColourValue colour) {
    if (colour == ReceivedTraceColour && text.startsWith(wire::MessageMarker())) return true;
    if (colour != SentTraceColour) return false;
    // A sent line is the keyword alone or the keyword and its fields; a chat line reads
    // "name: text" and never begins with a keyword and a separator.
    const qsizetype end = text.indexOf(wire::FieldSeparator());
    const QString keyword = end < 0 ? text : text.left(end);
    return wire::KindOf(keyword).has_value();
}
