#pragma once

#include <QPlainTextEdit>

#include "setup/history.h"

// The message history box: one line a block, the latest HistoryLog::MaxLines of them, each
// in its own colour and weight, the newest in sight. Built for a running log: a new line
// costs the same however long the game, and dropping the oldest lays out nothing else again.
// Every line is shown readable on the box's ground (at least historyshade::ReadableContrast):
// a chat line as its speaker's name in the speaker's colour and the text in the box's own text
// colour; a traced message muted; any other line in its own colour, darker or lighter where
// it needs to be. The colours follow the palette when it changes. The player can select and
// copy, not type.
class HistoryView : public QPlainTextEdit {
    Q_OBJECT
public:
    // How many characters of a line the box shows; the rest is told by its count (the
    // history itself keeps the whole line).
    static constexpr qsizetype ShownLength = 2000;

    explicit HistoryView(QWidget* parent = nullptr);

    // Appends `line` after the last one and leaves the caret after it, the newest line in
    // sight; the oldest line goes once the box holds HistoryLog::MaxLines.
    void addLine(const HistoryLine& line);
    // Whether traced messages (sent and received frames) are shown; hidden ones stay in the
    // box out of sight, and come back when shown again.
    bool traceShown() const { return m_traceShown; }
    void setTraceShown(bool shown);

protected:
    void changeEvent(QEvent* event) override;

private:
    void formatAll();
    void showVisibility(const QTextBlock& block, bool visible);

    bool m_traceShown = true;
};
