#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QString>

// Shows `text` in `label` on one line: cut with "…" when it does not fit the label's width,
// the whole text then being the label's tooltip. With `roomForBold` it fits in bold too (a
// label that turns bold at times).
inline void showElided(QLabel* label, const QString& text, bool roomForBold = false) {
    QFont font = label->font();
    if (roomForBold) font.setBold(true);
    const int room = label->contentsRect().width() - 2 * label->margin();
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}
