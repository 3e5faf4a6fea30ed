#include "scaledstyle.h"

#include <QApplication>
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
            if (size <= 0) return size;
            return std::max(1, static_cast<int>(std::lround(size * m_scale)));
        default:
            return size;
    }
}
