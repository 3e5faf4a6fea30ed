#include "centredover.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "screenfit.h"

CentredOver::CentredOver(QWidget& window, QWidget& over)
    : QObject(&window), m_window(window), m_over(over) {
    centre();
    m_over.installEventFilter(this);
    m_window.installEventFilter(this);
}

bool CentredOver::eventFilter(QObject* watched, QEvent* event) {
    if (!m_following) return false;
    if (watched == &m_over && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        centre();
    } else if (watched == &m_window) {
        if (event->type() == QEvent::Hide) {
            m_following = false;
        } else if (event->type() == QEvent::Move && movedByPlayer()) {
            m_following = false;
        }
    }
    if (!m_following) {
        m_over.removeEventFilter(this);
        m_window.removeEventFilter(this);
    }
    return false;
}

void CentredOver::centre() {
    const QPoint at = screenfit::centreOver(m_window, m_over);
    if (!m_placedAt.contains(at)) m_placedAt << at;
}

bool CentredOver::movedByPlayer() const {
    // The window manager answers each place asked for in turn, an earlier one after a later
    // one was asked; framing the window, it may put its frame or its client area there.
    const QPoint at = m_window.pos();
    const QPoint margins = m_window.geometry().topLeft() - m_window.frameGeometry().topLeft();
    const int slack = margins.manhattanLength() + 2;
    return std::none_of(m_placedAt.cbegin(), m_placedAt.cend(),
                        [&](QPoint placed) { return (at - placed).manhattanLength() <= slack; });
}
