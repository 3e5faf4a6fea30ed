/*
 * Measures texts against MaxLength: one of 1003 characters shows its first 1000 and a note that 3
 * more are not shown.
 */
#include "setup/chatline.h"

namespace chatline {

QString shownText(const QString& text) {
    if (text.size() <= MaxLength) return text;
    return text.left(MaxLength) +
           QStringLiteral("... (%1 more characters not shown)").arg(text.size() - MaxLength);
}

QString cutNote() {
    return QStringLiteral("Your chat line was cut to %1 characters, the most a line may have.")
        .arg(MaxLength);
}

}  // namespace chatline
