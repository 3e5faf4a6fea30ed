/*
 * Builds the text frames that copies of the game exchange and takes received ones apart. A
 * ReceivedMessage is split once, at construction, and its accessors then read fixed positions:
 * piece 0 is the marker, piece 1 the keyword, and the fields start at piece 2. Numbers stay text
 * until parseNumber checks them.
 */
#include "wire/wire.h"

namespace wire {

const QString& messageMarker() {
    static const QString marker =
        QString::fromUtf16(u"\u00A7\u00B6\u20AC\u007C\u007C\u00FE\u00B0\u00B5\u00F1\u00D0");
    return marker;
}

const QString& fieldSeparator() {
    static const QString separator = QString::fromUtf16(u"\u00A7\u00FE");
    return separator;
}

QString frameText(const QString& text) { return messageMarker() + fieldSeparator() + text; }

ReceivedMessage::ReceivedMessage(const QString& raw)
    : m_raw(raw), m_pieces(raw.split(fieldSeparator(), Qt::KeepEmptyParts, Qt::CaseSensitive)) {}

bool ReceivedMessage::hasMarker() const { return m_pieces.value(0) == messageMarker(); }

QString ReceivedMessage::keyword() const { return m_pieces.value(1); }

int ReceivedMessage::fieldCount() const {
    return m_pieces.size() > 2 ? static_cast<int>(m_pieces.size()) - 2 : 0;
}

std::optional<QString> ReceivedMessage::field(int n) const {
    // With 4 pieces, fields 1 and 2 exist and n = 3 gives nullopt.
    if (n < 1 || n + 1 >= m_pieces.size()) return std::nullopt;
    return m_pieces.at(n + 1);
}

std::optional<qint64> parseNumber(QStringView text, qint64 min, qint64 max) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative) i = 1;
    if (i >= text.size()) return std::nullopt;
    qint64 value = 0;
    constexpr qint64 limit = qint64(1) << 40;  // far beyond every field's range
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        // Stops growing once value reaches 2^40, so a long run of digits cannot overflow yet still
        // falls outside any range within that limit.
        if (value < limit) value = value * 10 + (c - u'0');
    }
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace wire
