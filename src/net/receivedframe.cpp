/*
 * Parses a frame once on construction, then lets handlers ask field by field whether it read.
 * Without the marker, kind and reading keep their defaults.
 */
#include "receivedframe.h"

ReceivedFrame::ReceivedFrame(const QString& raw, const QString& role)
    : m_frame(raw), m_hasMarker(m_frame.hasMarker()), m_role(role) {
    if (!m_hasMarker) return;
    m_kind = wire::kindOf(QStringView(m_frame.keyword()));
    if (m_kind) m_reading = wire::readFields(m_frame, *m_kind);
}

void ReceivedFrame::fail(const QString& what, const QString& description) const {
    throw ReceiveFailure{m_role + QLatin1Char('.') + m_frame.keyword() + QLatin1Char('.') + what,
                         description};
}

void ReceivedFrame::need(int n) const {
    const std::optional<wire::ParseError>& e = error();
    // Earlier fields stay usable: with the error at field 3, need(2) returns and need(3) throws.
    if (e && e->field <= n) fail(e->what, e->description);
}

void ReceivedFrame::needAll() const {
    if (const std::optional<wire::ParseError>& e = error()) fail(e->what, e->description);
}

void ReceivedFrame::present(int n) const {
    // The fields before `n` have read, so a missing field `n` is the one that failed.
    if (!m_frame.field(n)) need(n);
}

