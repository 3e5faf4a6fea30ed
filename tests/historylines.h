#pragma once
// What the message history of a copy's main window holds, for the tests that look for a line.

#include <QString>
#include <optional>

#include "mainwindow.h"

namespace historylines {

// How many lines of `main`'s history are `text` (in `colour`, when one is given).
inline int countLines(const MainWindow& main, const QString& text,
                      std::optional<ColourValue> colour = std::nullopt) {
    int n = 0;
    for (const HistoryLine& l : main.history().lines())
        n += l.text == text && (!colour || l.colour == *colour) ? 1 : 0;
    return n;
}

// Whether a line of `main`'s history is `text` (in `colour`, when one is given).
inline bool hasLine(const MainWindow& main, const QString& text,
                    std::optional<ColourValue> colour = std::nullopt) {
    return countLines(main, text, colour) > 0;
}

// Whether a line of `main`'s history holds `part` (in `colour`, when one is given).
inline bool hasLineWith(const MainWindow& main, const QString& part,
                        std::optional<ColourValue> colour = std::nullopt) {
    for (const HistoryLine& l : main.history().lines())
        if (l.text.contains(part) && (!colour || l.colour == *colour)) return true;
    return false;
}

}  // namespace historylines
