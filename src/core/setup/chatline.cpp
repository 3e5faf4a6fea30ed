#include "setup/chatline.h"

namespace ChatLine {

QString HistoryLine(const QString& name, const QString& text) {
    const QString head = name + QStringLiteral(": ");
    if (text.size() <= MaxLength) return head + text;
    return head + text.left(MaxLength) +
           QStringLiteral("... (%1 more characters not shown)").arg(text.size() - MaxLength);
}

QString CutNote() {
    return QStringLiteral("Your chat line was cut to %1 characters, the most a line may have.")
        .arg(MaxLength);
}

}  // namespace ChatLine
