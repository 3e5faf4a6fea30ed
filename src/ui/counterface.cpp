/*
 * Draws a player's mark onto the plain counter disc and words the same counter for tooltips. The
 * short picture() and forPlayer() both end in the overload with a palette, which fetches the disc
 * from pictures and keeps each marked copy it draws in a cache. description() draws nothing and
 * only builds text.
 */
#include "counterface.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include "game/colourchoice.h"
#include "game/colours.h"
#include "pictures.h"

namespace counterface {

namespace {
// Black on the light discs (green, yellow), white on the dark ones.
QColor inkFor(int colour) {
    const ColourValue disc = counterDiscColour(colour);
    // The usual luma weights rate the disc from 0 to 255: pure yellow (255, 255, 0) gives about
    // 226 and takes black, pure blue about 29 and takes white.
    const double light = 0.299 * colourRed(disc) + 0.587 * colourGreen(disc) +
                         0.114 * colourBlue(disc);
    return light > 140 ? QColor(Qt::black) : QColor(Qt::white);
}
}  // namespace

QPixmap picture(int colour, const QString& mark) {
    return picture(colour, mark, QGuiApplication::palette());
}

QPixmap picture(int colour, const QString& mark, const QPalette& palette) {
    QPixmap disc = pictures::counterPicture(colour, palette);
    if (mark.isEmpty() || disc.isNull()) return disc;
    static QHash<QString, QPixmap> cache;
    // The key is built before painting, since drawing on the pixmap gives it a new cacheKey(). A
    // different disc picture for the same colour gets its own entry.
    const QString key = QStringLiteral("%1/%2/%3").arg(colour).arg(mark).arg(disc.cacheKey());
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(mark.size() > 1 ? 40 : 54);
    p.setFont(font);
    p.setPen(inkFor(colour));
    p.drawText(QRectF(0, 0, 88, 88), Qt::AlignCenter, mark);
    p.end();
    cache.insert(key, disc);
    return disc;
}

QPixmap forPlayer(int colour, const QString& name) {
    const QChar initial = colourchoice::initial(name);
    return picture(colour, initial.isNull() ? QString() : QString(initial));
}

QString description(int colour, const QString& name) {
    const QString colourName = colourchoice::colourName(colour);
    if (name.isEmpty()) return QCoreApplication::translate("counterface", "Counter colour %1").arg(colourName);
    //: %1 is a player's name, %2 the counter's colour.
    return QCoreApplication::translate("counterface", "%1's counter, %2").arg(name, colourName);
}

}  // namespace counterface
