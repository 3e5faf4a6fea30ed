#pragma once

#include <QString>
#include <vector>

#include "game/colours.h"

// One line of the running message history.
struct HistoryLine {
    QString text;
    ColourValue colour = 0;
    bool bold = true;
    bool italic = false;
};

// The message history as data: an append-only list of formatted lines.
class HistoryLog {
public:
    // Appends one line.
    void add(const QString& text, ColourValue colour, bool bold, bool italic) {
        m_lines.push_back({text, colour, bold, italic});
    }
    const std::vector<HistoryLine>& lines() const { return m_lines; }
    // The history as it reads in the box: every line followed by CR LF.
    QString text() const {
        QString all;
        for (const auto& l : m_lines) all += l.text + QStringLiteral("\r\n");
        return all;
    }

private:
    std::vector<HistoryLine> m_lines;
};
