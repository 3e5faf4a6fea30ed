#include "game/colourchoice.h"

#include <QCoreApplication>

#include "game/colours.h"

namespace colourchoice {

QString colourName(int c) {
    switch (c) {
        //: A counter's colour, used inside a sentence.
        case 1:
            return QCoreApplication::translate("colourchoice", "black");
        //: A counter's colour, used inside a sentence.
        case 2:
            return QCoreApplication::translate("colourchoice", "blue");
        //: A counter's colour (a dark yellowish green), used inside a sentence.
        case 3:
            return QCoreApplication::translate("colourchoice", "olive");
        //: A counter's colour, used inside a sentence.
        case 4:
            return QCoreApplication::translate("colourchoice", "green");
        //: A counter's colour, used inside a sentence.
        case 5:
            return QCoreApplication::translate("colourchoice", "red");
        //: A counter's colour, used inside a sentence.
        case 6:
            return QCoreApplication::translate("colourchoice", "yellow");
        default: return {};
    }
}

QChar initial(const QString& name) {
    for (const QChar ch : name)
        if (ch.isLetterOrNumber()) return ch.toUpper();
    return {};
}

QStringList counterMarks(const QStringList& names) {
    QStringList marks;
    for (const QString& name : names) {
        const QChar letter = initial(name);
        marks << (letter.isNull() ? QString() : QString(letter));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (marks[i].isEmpty()) continue;
        bool shared = false;
        for (qsizetype j = 0; j < names.size(); ++j)
            shared = shared || (j != i && names[j] != names[i] && initial(names[j]) == marks[i][0]);
        if (!shared) continue;
        for (qsizetype k = names[i].size() - 1; k > 0; --k) {
            if (names[i][k].isLetterOrNumber()) {
                marks[i] += names[i][k].toUpper();
                break;
            }
        }
    }
    return marks;
}

int nextColour(int current, const QList<int>& taken) {
    const auto next = [](int c) { return c % 6 + 1; };
    // A colour outside the cycle counts as standing just before colour 1.
    const int from = current >= 1 && current <= 6 ? current : 6;
    int c = next(from);
    for (int tried = 0; tried < 6; ++tried, c = next(c))
        if (c != current && !taken.contains(c)) return c;
    return next(from);
}

}  // namespace colourchoice
