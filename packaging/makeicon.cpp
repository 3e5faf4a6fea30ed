// makeicon: draws the game's icon with its own picture code, as PNG files for the hicolor
// theme. Usage: makeicon OUTPUT_FOLDER SIZE...  (writes OUTPUT_FOLDER/SIZExSIZE.png)
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "game/colours.h"
#include "pictures.h"

namespace {

// A lettered square of the board with a red counter standing on it.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // All measures are fractions of the size, so each icon has the same proportions; at 64 the
    // tile starts at 2.56 and is 58.88 wide.
    const double s = size;
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, s * 0.12, s * 0.12);
    p.fillPath(rounded, QColor(colourRed(NormalSquareColour), colourGreen(NormalSquareColour),
                               colourBlue(NormalSquareColour)));
    // The outline is at least one pixel wide, even at 16 where 3% would be 0.48. Half of it falls
    // outside the tile, within the 4% margin.
    p.strokePath(rounded, QPen(QColor(60, 50, 90), std::max(1.0, s * 0.03)));

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.62));
    p.setFont(font);
    p.setPen(QColor(90, 30, 110));
    // The narrower, raised box moves the letter up and left, away from the counter's corner.
    p.drawText(QRectF(tile.left(), tile.top() - s * 0.04, tile.width() * 0.8, tile.height()),
               Qt::AlignCenter, QStringLiteral("G"));

    const QPixmap counter = pictures::counterPicture(5);
    const QRectF disc(s * 0.56, s * 0.56, s * 0.34, s * 0.34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Drawn before the counter, so only the shifted edge of this shadow stays visible.
    p.drawEllipse(disc.translated(s * 0.02, s * 0.02));
    p.drawPixmap(disc, counter, QRectF(QPointF(0, 0), counter.size()));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, so that icons can be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makeicon OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        // Text that is no number converts to 0 and is refused here too. Icons already written for
        // earlier sizes remain.
        if (size < 16 || size > 1024) return 2;
        const QString path = folder + QStringLiteral("/%1x%1.png").arg(size);
        // A folder that could not be created also shows up here, as a failed save.
        if (!drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
