#include "receivedframe.h"

void ReceivedFrame::fail(const QString& what, const QString& description) const {
    throw ReceiveFailure{m_role + QLatin1Char('.') + m_frame.keyword() + QLatin1Char('.') + what,
                         description};
}

void ReceivedFrame::need(int n) const {
    if (m_error && m_error->field <= n) fail(m_error->what, m_error->description);
}

void ReceivedFrame::needAll() const {
    if (m_error) fail(m_error->what, m_error->description);
}

void ReceivedFrame::present(int n) const {
    // The fields before `n` have read, so a missing field `n` is the one that failed.
    if (!m_frame.field(n)) need(n);
}

