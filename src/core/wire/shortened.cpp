#include "wire/shortened.h"

#include <QCoreApplication>

#include "setup/iniparse.h"
#include "wire/wire.h"

namespace wire {

QString shortened(const QString& text, qsizetype keep) {
    if (text.size() <= keep) return text;
    const int leftOut = static_cast<int>(text.size() - keep);
    //: Follows the first characters of a long message or frame that a line shows; %n is how
    //: many characters were not shown.
    return text.left(keep) +
           QCoreApplication::translate("wire", "... (%n bytes left out)", nullptr, leftOut);
}

std::optional<qsizetype> longestFrame(Kind kind) {
    if (kind == Kind::Msg) return std::nullopt;
    constexpr qsizetype kField = iniparse::MaxValueLength;
    constexpr qsizetype kMargin = 4;
    const KindInfo& info = infoOf(kind);
    const qsizetype separator = fieldSeparator().size();
    const qsizetype longest = messageMarker().size() + separator + info.keyword.size() +
                              info.fields * (separator + kField);
    return kMargin * longest;
}

}  // namespace wire
