#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "layout.h"

namespace fonts {

namespace {

// Debian stand-ins for the families the game is laid out in.
const QHash<QString, QString>& standIns() {
    static const QHash<QString, QString> table{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Bodoni MT Condensed"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    return table;
}

QString available(const QString& family) {
    // Read once, at the first call, so a font registered later is not noticed.
    static const QStringList families = QFontDatabase::families();
    if (families.contains(family, Qt::CaseInsensitive)) return family;
    const QString standIn = standIns().value(family);
    return standIn.isEmpty() ? family : standIn;
}

}  // namespace

void installSubstitutes() {
    for (auto it = standIns().cbegin(); it != standIns().cend(); ++it)
        QFont::insertSubstitution(it.key(), it.value());
}

QFont font(const QString& family, double pointSize, bool bold) {
    QFont f(available(family));
    f.setPointSizeF(pointSize * layout::scale());
    f.setBold(bold);
    return f;
}

QFont scaled(QFont f) {
    // A QFont is sized in points or in pixels, and the getter for the other returns -1. Pixel
    // sizes are kept at 1 or more, as setPixelSize() refuses zero.
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * layout::scale());
    } else if (f.pixelSize() > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * layout::scale()))));
    }
    return f;
}

QFont fitted(QFont f, const QString& text, int width) {
    // Leading blanks stay with the first word when the text wraps.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty()) words[0] = text.left(text.indexOf(words[0])) + words[0];
    const double least = 5 * layout::scale();
    // At scale 1 a 9.75 point font may go down to 4.75, where the loop ends whether or not the
    // text fits. A font sized in pixels reports -1 here and comes back unchanged.
    while (f.pointSizeF() > least) {
        const QFontMetrics metrics(f);
        bool fits = true;
        for (const QString& w : words) fits = fits && metrics.horizontalAdvance(w) <= width;
        if (fits) break;
        f.setPointSizeF(f.pointSizeF() - 0.5 * layout::scale());
    }
    return f;
}

QFont fitted(QFont f, const QString& text, QSize box) {
    // Widths come first: word wrapping cannot break a long word, which would stick out sideways
    // without adding any height for the loop below to notice.
    f = fitted(f, text, box.width());
    const double least = 5 * layout::scale();
    while (f.pointSizeF() > least) {
        const QRect wrapped = QFontMetrics(f).boundingRect(
            QRect(0, 0, box.width(), 100000), Qt::AlignHCenter | Qt::TextWordWrap, text);
        if (wrapped.height() <= box.height()) break;
        f.setPointSizeF(f.pointSizeF() - 0.5 * layout::scale());
    }
    return f;
}

QFont fittedCaption(QFont f, const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const int width = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) -
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // The & only marks the shortcut letter and takes no room: "E&xit" is measured as "Exit".
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const double least = 5 * layout::scale();
    while (f.pointSizeF() > least && QFontMetrics(f).horizontalAdvance(text) > width)
        f.setPointSizeF(f.pointSizeF() - 0.5 * layout::scale());
    return f;
}

}  // namespace fonts
