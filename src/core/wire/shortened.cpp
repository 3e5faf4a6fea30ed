#include "wire/shortened.h"

#include "setup/iniparse.h"
#include "wire/wire.h"

namespace wire {

QString Shortened(const QString& text, qsizetype keep) {
    if (text.size() <= keep) return text;
    return text.left(keep) + QStringLiteral("... (%1 bytes left out)").arg(text.size() - keep);
}

std::optional<qsizetype> LongestFrame(Kind kind) {
    if (kind == Kind::Msg) return std::nullopt;
    constexpr qsizetype kField = iniparse::MaxValueLength;
    constexpr qsizetype kMargin = 4;
    const KindInfo& info = InfoOf(kind);
    const qsizetype separator = FieldSeparator().size();
    const qsizetype longest = MessageMarker().size() + separator + info.keyword.size() +
                              info.fields * (separator + kField);
    return kMargin * longest;
}

}  // namespace wire
