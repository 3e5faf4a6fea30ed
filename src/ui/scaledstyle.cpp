/*
 * Wraps the application's style and shrinks a chosen set of its pixel sizes by one factor.
 * Drop-down boxes get extra treatment, as their arrow is a rectangle the base style works out.
 */
#include "scaledstyle.h"

#include <QApplication>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

ScaledStyle::ScaledStyle(double scale) : QProxyStyle(nullptr), m_scale(scale) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ButtonMargin:
        case PM_DefaultFrameWidth:
        case PM_ComboBoxFrameWidth:
        case PM_MenuButtonIndicator:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            // Zero and negative sizes pass through unchanged, while a positive one never falls
            // below 1: at scale 0.25 a frame of 1 rounds to 0 and is raised to 1.
            if (size <= 0) return size;
            return std::max(1, static_cast<int>(std::lround(size * m_scale)));
        default:
            return size;
    }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox ||
        (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return rect;
    // Measured from the arrow whichever part was asked for, so both parts move by the same amount.
    // An arrow 20 wide at scale 0.5 becomes 10, and the text gains the other 10.
    const int arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width();
    const int freed = arrow - std::max(1, static_cast<int>(std::lround(arrow * m_scale)));
    if (freed <= 0) return rect;
    // The arrow keeps its outer edge and gives up room on the side facing the text, which is
    // mirrored in right-to-left layouts.
    const bool leftToRight = option->direction != Qt::RightToLeft;
    if (part == SC_ComboBoxArrow)
        return leftToRight ? rect.adjusted(freed, 0, 0, 0) : rect.adjusted(0, 0, -freed, 0);
    return leftToRight ? rect.adjusted(0, 0, freed, 0) : rect.adjusted(-freed, 0, 0, 0);
}
