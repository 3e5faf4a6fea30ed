#pragma once

#include <QPixmap>
#include <QSize>

// The game's pictures, drawn in code.
namespace pictures {

// Every picture is drawn for pictureRatio() device pixels to a logical pixel, so it stays sharp
// on a scaled screen; sizes below are logical pixels.
qreal pictureRatio();

// Counter picture of colour 1..6: an 88 x 88 filled disc on a transparent background.
QPixmap counterPicture(int colour);
// Die picture 1..18 (33 x 33): 1..6 plain, 7..12 highlighted, 13..18 used, for value
// ((n - 1) % 6) + 1.
QPixmap diePicture(int number);
// The title word-art of the game's name, drawn to fill `size` pixels.
QPixmap titlePicture(QSize size);

}  // namespace pictures
