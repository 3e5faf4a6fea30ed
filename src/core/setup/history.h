#pragma once

#include <QString>
#include <deque>

#include "game/colours.h"

// One line of the running message history.
struct HistoryLine {
    QString text;
    ColourValue colour = 0;
    bool bold = true;
    bool italic = false;
    // A chat line reads the speaker's name, ": " and the chat text: the name's length; -1 for
    // every other line.
    qsizetype nameLength = -1;

    bool isChat() const { return nameLength >= 0; }
};

// The message history as data: the latest MaxLines formatted lines, oldest first; once it is
// full every new line pushes out the oldest.
class HistoryLog {
public:
    // How many lines the history keeps (the history box keeps as many).
    static constexpr int MaxLines = 1000;

    // Appends one line, dropping the oldest when the history is full.
    void add(const QString& text, ColourValue colour, bool bold, bool italic) {
        add(HistoryLine{text, colour, bold, italic});
    }
    // Appends `line`, dropping the oldest when the history is full.
    void add(const HistoryLine& line) {
        m_lines.push_back(line);
        if (m_lines.size() > static_cast<std::size_t>(MaxLines)) m_lines.pop_front();
    }
    const std::deque<HistoryLine>& lines() const { return m_lines; }
    // The history as it reads in the box: every line followed by CR LF.
    QString text() const {
        QString all;
        for (const auto& l : m_lines) all += l.text + QStringLiteral("\r\n");
        return all;
    }

private:
    std::deque<HistoryLine> m_lines;
};
