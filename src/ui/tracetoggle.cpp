#include "tracetoggle.h"

#include <QAction>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "setup/traceline.h"

namespace {
// The colour a history line was given: the foreground of its first character.
ColourValue lineColour(const QTextBlock& block) {
    const QTextBlock::iterator it = block.begin();
    if (it.atEnd()) return 0;
    const QColor c = it.fragment().charFormat().foreground().color();
    return colourValue(c.red(), c.green(), c.blue());
}
}  // namespace

TraceToggle::TraceToggle(QAction* action, QTextEdit* history, const QString& settingsPath,
                         QObject* parent)
    : QObject(parent), m_action(action), m_history(history), m_settingsPath(settingsPath) {
    m_shown = TraceShownSetting(settingsPath);
    m_action->setCheckable(true);
    m_action->setChecked(m_shown);
    connect(m_action, &QAction::toggled, this, &TraceToggle::setTraceShown);
    // Every line added while the trace is hidden is looked at as it comes.
    connect(m_history->document(), &QTextDocument::contentsChanged, this, [this] {
        const int count = m_history->document()->blockCount();
        if (!m_shown) applyFrom(std::max(0, std::min(m_blocks, count) - 1));
        m_blocks = count;
    });
    m_blocks = m_history->document()->blockCount();
    if (!m_shown) applyToAll();
}

void TraceToggle::setTraceShown(bool shown) {
    if (m_action->isChecked() != shown) m_action->setChecked(shown);  // toggled comes back
    if (shown == m_shown) return;
    m_shown = shown;
    SaveTraceShownSetting(m_settingsPath, shown);
    applyToAll();
}

void TraceToggle::applyToAll() { applyFrom(0); }

void TraceToggle::applyFrom(int firstBlock) {
    QTextDocument* doc = m_history->document();
    for (QTextBlock b = doc->findBlockByNumber(firstBlock); b.isValid(); b = b.next()) {
        const bool visible = m_shown || !IsTraceLine(b.text(), lineColour(b));
        if (b.isVisible() == visible) continue;
        b.setVisible(visible);
        doc->markContentsDirty(b.position(), b.length());
    }
    m_history->viewport()->update();
    m_history->ensureCursorVisible();
}
