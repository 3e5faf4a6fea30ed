#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <algorithm>

#include "layout.h"
#include "named.h"
// Controls made alike across the setup dialog's panels.
namespace setuplayout {

// `name` followed by "_" and `i`: the object name of control `i` of an array.
inline QString indexed(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}

// A label showing `text` as plain text.
inline QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// A frame with `caption` on its top border.
inline QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

// The dialog's style: frames with their caption on the top border, leaving the layout's inner
// positions free.
inline QString frameStyle() {
    return QStringLiteral(
               "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: %2px; padding: 0 %3px; }")
        .arg(layout::px(105))
        .arg(layout::px(90))
        .arg(std::max(1, layout::px(30)));
}

}  // namespace setuplayout
