/*
 * Draws the counters, the dice and the title with QPainter and keeps each finished picture. The
 * public functions turn down an argument out of range with a null pixmap, then look in a static
 * hash whose key holds whatever the drawing varies with, the device pixel ratio included. Only a
 * miss reaches the draw functions, which start from a transparent canvas and work in logical
 * pixels. Anything new that affects a drawing must therefore enter its key, or an outdated picture
 * would be returned.
 */
#include "pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/colours.h"
#include "setup/historyshade.h"

namespace pictures {
namespace {

QColor toColor(ColourValue v) { return QColor(colourRed(v), colourGreen(v), colourBlue(v)); }

// A transparent picture of `size` logical pixels with a pixel for every device pixel.
QPixmap canvas(QSize size, qreal ratio) {
    // At ratio 2 a 33 x 33 die gets 66 x 66 device pixels; setting the ratio on the pixmap lets
    // the painter keep using coordinates from 0 to 33.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    // A new QPixmap has undefined contents, so it must be filled before anything is painted on it.
    pm.fill(Qt::transparent);
    return pm;
}

// The disc, with a thin ring in `ring` round its edge unless `ring` is invalid.
QPixmap drawCounter(int colour, const QColor& ring, qreal ratio) {
    QPixmap pm = canvas(QSize(88, 88), ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(toColor(counterDiscColour(colour)));
    p.drawEllipse(QRectF(0.5, 0.5, 87.0, 87.0));
    if (ring.isValid()) {
        constexpr double width = 7.0;
        p.setPen(QPen(ring, width));
        p.setBrush(Qt::NoBrush);
        // A pen straddles its outline, so the circle is drawn 3.5 further in on each side; the
        // outer edge of the ring then meets the edge of the disc.
        p.drawEllipse(
            QRectF(0.5, 0.5, 87.0, 87.0).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    return pm;
}

// Pip centres on a 3 x 3 grid (column, row), for values 1..6.
const std::array<std::vector<QPoint>, 6>& pipPattern() {
    static const std::array<std::vector<QPoint>, 6> patterns = {{
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    return patterns;
}

QPixmap drawDie(int number, qreal ratio) {
    // Die 9 gives value 8 % 6 + 1 = 3 and face 8 / 6 = 1, a highlighted three.
    const int value = (number - 1) % 6 + 1;
    const int face = (number - 1) / 6;  // 0 plain, 1 highlighted, 2 used
    const QColor faceColour = face == 1 ? toColor(HighlightColour) : QColor(Qt::white);
    const QColor inkColour = face == 2 ? QColor(192, 192, 192) : QColor(Qt::black);

    QPixmap pm = canvas(QSize(33, 33), ratio);
    QPainter p(&pm);
    p.setPen(QPen(inkColour, 1.0));
    p.setBrush(faceColour);
    // Drawn before antialiasing is switched on, so the border stays crisp. The one-pixel pen adds
    // to the 32 x 32 rectangle, which fills the 33 pixels.
    p.drawRect(0, 0, 32, 32);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(inkColour);
    constexpr double grid[3] = {8.5, 16.5, 24.5};
    for (const QPoint& pip : pipPattern()[static_cast<std::size_t>(value - 1)])
        p.drawEllipse(QPointF(grid[pip.x()], grid[pip.y()]), 3.0, 3.0);
    return pm;
}

// The letters of the name as one outline, set along a gentle upward arch.
QPainterPath archedTitle() {
    const QString title = QStringLiteral("Glyphquest");
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(72.0);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(title);
    const double arch = metrics.height() * 0.35;

    QPainterPath path;
    double x = 0.0;
    for (const QChar ch : title) {
        const double advance = metrics.horizontalAdvance(ch);
        const double centre = x + advance / 2.0;
        const double u = (centre - width / 2.0) / (width / 2.0);  // -1 .. 1 across the word
        QPainterPath glyph;
        // The letter is centred on its own origin, so the rotation below turns it about the middle
        // of its baseline.
        glyph.addText(-advance / 2.0, 0.0, font, QString(ch));
        QTransform t;
        // y grows downwards: the middle of the word stays at 0 and the ends sink by up to arch,
        // which makes the upward curve.
        t.translate(centre, arch * u * u);
        // The slope of arch * u * u along x is 2 * arch * u / (width / 2); its arctangent, in
        // degrees, tilts each letter along the curve, anticlockwise on the left and clockwise on
        // the right.
        t.rotate(std::atan(2.0 * arch * u / (width / 2.0)) * 180.0 / std::numbers::pi);
        path.addPath(t.map(glyph));
        x += advance;
    }
    return path;
}

QPixmap drawTitle(QSize size, qreal ratio) {
    QPixmap pm = canvas(size, ratio);
    // The outline depends on neither size nor ratio, so it is built once and scaled for each
    // picture.
    static const QPainterPath title = archedTitle();
    const QRectF bounds = title.boundingRect();
    // An empty outline would make the scale below divide by zero.
    if (bounds.isEmpty() || size.isEmpty()) return pm;

    const double margin = 0.06;
    // The smaller scale fits both ways without distortion. The margin leaves 88 percent of each
    // side: an outline 800 wide in a picture 400 wide gets at most 352 / 800 = 0.44.
    const double scale = std::min(size.width() * (1.0 - 2 * margin) / bounds.width(),
                                  size.height() * (1.0 - 2 * margin) / bounds.height());
    QTransform fit;
    // The steps apply to the outline in reverse order: its centre moves to the origin, it is
    // scaled there, then it moves to the middle of the picture.
    fit.translate(size.width() / 2.0, size.height() / 2.0);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath shape = fit.map(title);
    const QRectF box = shape.boundingRect();

    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double shadow = std::max(1.0, box.height() * 0.05);
    // The shadow goes first so that the letters cover all but its offset edge.
    p.fillPath(shape.translated(shadow, shadow), QColor(40, 20, 70, 110));

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 245, 150));
    fill.setColorAt(0.45, QColor(255, 190, 40));
    fill.setColorAt(1.0, QColor(200, 60, 20));
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(QColor(90, 30, 110), std::max(1.0, box.height() * 0.018),
                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pm;
}

}  // namespace

qreal pictureRatio() {
    // Without a GUI application the cast gives null and the ratio falls back to 1.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? std::max<qreal>(1.0, app->devicePixelRatio()) : 1.0;
}

QPixmap counterPicture(int colour) { return counterPicture(colour, QGuiApplication::palette()); }

QPixmap counterPicture(int colour, const QPalette& palette) {
    static QHash<QPair<QPair<int, qreal>, QRgb>, QPixmap> cache;
    if (!isCounterColour(colour)) return QPixmap();
    const QColor ground = palette.color(QPalette::Window);
    // A disc that would not stand out from the window background gets a ring in the text colour;
    // otherwise the invalid colour means no ring.
    const QColor ring =
        historyshade::showsOn(counterDiscColour(colour),
                              colourValue(ground.red(), ground.green(), ground.blue()))
            ? QColor()
            : palette.color(QPalette::WindowText);
    const qreal ratio = pictureRatio();
    // The key takes the ring rather than the palette, so palettes that lead to the same ring share
    // one picture; 0 stands for no ring.
    const QPair<QPair<int, qreal>, QRgb> key({colour, ratio}, ring.isValid() ? ring.rgba() : 0);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, drawCounter(colour, ring, ratio));
    return *it;
}

QPixmap diePicture(int number) {
    static QHash<QPair<int, qreal>, QPixmap> cache;
    if (number < 1 || number > 18) return QPixmap();
    const QPair<int, qreal> key(number, pictureRatio());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, drawDie(number, key.second));
    return *it;
}

QPixmap titlePicture(QSize size) {
    static QHash<QPair<quint64, qreal>, QPixmap> cache;
    if (size.width() <= 0 || size.height() <= 0) return QPixmap();
    // Width and height share one number, width in the upper 32 bits, so 400 x 100 and 100 x 400
    // have different keys.
    const QPair<quint64, qreal> key(
        (static_cast<quint64>(size.width()) << 32) | static_cast<quint32>(size.height()),
        pictureRatio());
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, drawTitle(size, key.second));
    return *it;
}

}  // namespace pictures
