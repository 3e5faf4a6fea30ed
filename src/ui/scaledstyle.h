#pragma once

#include <QProxyStyle>

// The desktop's own style with its fixed sizes (check and option indicators, their spacing,
// frames, button margins, scroll bars) at the windows' scale, so a window scaled down to fit
// the screen keeps its controls in proportion with their text.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    // A style over the application's current one, at `scale` (below 1).
    explicit ScaledStyle(double scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A drop-down box's arrow at the windows' scale; its text takes the room that frees.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget = nullptr) const override;

private:
    double m_scale;
};
