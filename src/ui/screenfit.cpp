#include "screenfit.h"

#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "frmglyphquest.h"
#include "frmsinglemulti.h"

namespace screenfit {

double ScaleToFit(const QList<QSize>& clients, QSize available) {
    double s = 1.0;
    for (const QSize& c : clients) {
        if (c.isEmpty()) continue;
        // One pixel to spare for the rounding of each size to whole pixels.
        const int w = available.width() - layout::FrameAllowance.width() - 1;
        const int h = available.height() - layout::FrameAllowance.height() - 1;
        s = std::min({s, static_cast<double>(w) / c.width(), static_cast<double>(h) / c.height()});
    }
    return std::max(s, LeastScale);
}

QList<QSize> DesignedClients() {
    // The menu bar in the desktop's own font, as the main window shows it.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    bar.addMenu(QStringLiteral("Help"));
    const auto unscaled = [](double units) { return static_cast<int>(units / 15.0 + 0.5); };
    return {QSize(unscaled(frmGlyphquest::ClientWidth),
                  unscaled(frmGlyphquest::ClientHeight) + bar.sizeHint().height()),
            QSize(unscaled(frmSingleMulti::ClientWidth),
                  unscaled(std::max(frmSingleMulti::ClientHeight,
                                    frmSingleMulti::MultiplayerOuterHeight)))};
}

layout::Fit FitFor(const QScreen* screen, int slot) {
    layout::Fit fit;
    if (!screen) return fit;
    fit.available = screen->availableGeometry();
    fit.scale = ScaleToFit(DesignedClients(), fit.available.size());
    fit.offset = QPoint(1, 1) * (CascadeStep * (slot % 8));
    return fit;
}

}  // namespace screenfit
