/*
 * Shows history lines in a read-only text box, one text block a line, and can hide or show the
 * lines classed as message trace. addLine() cuts and classifies a line, stores it as the block's
 * user data and writes it in colours fitted to the background. That stored copy is what
 * setTraceShown() and formatAll() work from later, so hiding lines or changing the palette needs
 * nothing from the outside. The code relies on each block's user data being a LineData.
 */
#include "historyview.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "setup/historyshade.h"
#include "setup/traceline.h"

namespace {

// What a block's line was given, kept with the block so that it can be drawn again.
struct LineData : QTextBlockUserData {
    // Holds the text as shown, already cut, with the name's length held to it, and the colour as
    // given rather than as adapted to the background.
    HistoryLine line;
    bool trace = false;
};

ColourValue valueOf(const QColor& c) { return colourValue(c.red(), c.green(), c.blue()); }
QColor colourOf(ColourValue v) { return QColor(colourRed(v), colourGreen(v), colourBlue(v)); }

// The text of `line` as the box shows it: cut after HistoryView::ShownLength characters.
QString shownText(const HistoryLine& line) {
    // If ShownLength were 500, a text of 620 characters would keep 500 and say that 120 more
    // follow; one of exactly 500 stays whole.
    const qsizetype extra = line.text.size() - HistoryView::ShownLength;
    if (extra <= 0) return line.text;
    return line.text.left(HistoryView::ShownLength) +
           QCoreApplication::translate("HistoryView", " … (%1 more characters)")
               .arg(extra);
}

QTextCharFormat charFormat(ColourValue colour, const HistoryLine& line) {
    QTextCharFormat format;
    format.setForeground(colourOf(colour));
    format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(line.italic);
    return format;
}

}  // namespace

HistoryView::HistoryView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    document()->setMaximumBlockCount(HistoryLog::MaxLines);  // one block a line
}

void HistoryView::addLine(const HistoryLine& line) {
    QTextDocument* doc = document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the empty block a new (or cleared) box starts with.
    const bool empty = doc->blockCount() == 1 && !doc->firstBlock().userData();
    if (!empty) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    auto* lineData = new LineData;
    lineData->line = line;
    lineData->line.text = shownText(line);
    // The cut may fall inside the name, and the name must not reach past the text that is left.
    lineData->line.nameLength = std::min(line.nameLength, lineData->line.text.size());
    // The test uses the full text, not the cut one, and chat never counts as trace.
    lineData->trace = !line.isChat() && isTraceLine(line.text, line.colour);
    const bool hidden = lineData->trace && !m_traceShown;
    QTextBlock block = cursor.block();
    // The block takes ownership of the data, which goes when the block is dropped at the line
    // limit.
    block.setUserData(lineData);
    if (hidden) block.setVisible(false);

    const ColourValue ground = valueOf(viewport()->palette().color(QPalette::Base));
    const HistoryLine& shown = lineData->line;
    if (shown.isChat()) {
        const ColourValue text = valueOf(palette().color(QPalette::Text));
        cursor.insertText(shown.text.left(shown.nameLength),
                          charFormat(historyshade::readable(shown.colour, ground), shown));
        cursor.insertText(shown.text.mid(shown.nameLength),
                          charFormat(historyshade::readable(text, ground), shown));
    } else {
        const ColourValue colour = lineData->trace ? historyshade::trace(shown.colour, ground)
                                               : historyshade::readable(shown.colour, ground);
        cursor.insertText(shown.text, charFormat(colour, shown));
    }
    // Only now does the block hold its text, so the range marked for a new layout covers all of
    // it.
    if (hidden) showVisibility(block, false);
    // Moving the box's own cursor to the end is what makes the next call scroll to the new line.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void HistoryView::setTraceShown(bool shown) {
    if (shown == m_traceShown) return;
    m_traceShown = shown;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const auto* lineData = static_cast<const LineData*>(b.userData());
        if (lineData && lineData->trace) showVisibility(b, shown);
    }
    viewport()->update();
    ensureCursorVisible();
}

void HistoryView::showVisibility(const QTextBlock& block, bool visible) {
    QTextBlock b = block;
    b.setVisible(visible);
    // The layout counts the block's lines again, and the box its height.
    document()->markContentsDirty(b.position(), b.length());
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
}

void HistoryView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) formatAll();
}

void HistoryView::formatAll() {
    const ColourValue ground = valueOf(viewport()->palette().color(QPalette::Base));
    const ColourValue text = historyshade::readable(valueOf(palette().color(QPalette::Text)), ground);
    // One edit block around all the changes spares the document an update after each line.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const auto* lineData = static_cast<const LineData*>(b.userData());
        if (!lineData) continue;
        const HistoryLine& line = lineData->line;
        const int start = b.position();
        // length() counts the block's separator too. "Ann: hi" at position 100 has length 8, so
        // end is 107; with a nameLength of 4 the name covers 100 to 104 and the rest 104 to 107.
        const int end = start + b.length() - 1;
        if (line.isChat()) {
            const int nameEnd = start + static_cast<int>(line.nameLength);
            cursor.setPosition(start);
            cursor.setPosition(nameEnd, QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat(historyshade::readable(line.colour, ground), line));
            cursor.setPosition(nameEnd);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat(text, line));
        } else {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(charFormat(lineData->trace ? historyshade::trace(line.colour, ground)
                                                        : historyshade::readable(line.colour, ground),
                                            line));
        }
    }
    cursor.endEditBlock();
}
