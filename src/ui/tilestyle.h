#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include "game/colours.h"

// The colours of the main window's ground and style sheets of its coloured tiles. Every
// colour the layout gives is set here explicitly, with its text colour beside it, so the
// desktop's palette (a dark one, say) never puts light text on the white board.
namespace tilestyle {

// The board's client area: white ground with black text, and the text boxes on it white with
// black text, as laid out. Buttons keep the desktop's own colours, text and face alike.
inline void paintGround(QWidget* client) {
    QPalette pal = client->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? Qt::darkGray : Qt::black;
        pal.setColor(group, QPalette::Window, Qt::white);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::AlternateBase, Qt::white);
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Text, text);
    }
    client->setPalette(pal);
    client->setAutoFillBackground(true);
}

// A colour value as a style-sheet colour.
inline QString colour(ColourValue v) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(colourRed(v)).arg(colourGreen(v)).arg(colourBlue(v));
}

// A square or rack slot: filled with `fill`, black caption, thin dark outline.
inline QString tile(ColourValue fill) {
    return QStringLiteral("background: %1; color: black; border: 1px solid #303030;")
        .arg(colour(fill));
}

}  // namespace tilestyle
