#include "screenfit.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "mainwindow.h"
#include "setupdialog.h"
#include "scaledstyle.h"

namespace screenfit {

double ScaleToFit(const QList<Designed>& windows, QSize available) {
    double s = 1.0;
    for (const Designed& d : windows) {
        if (d.scaled.isEmpty()) continue;
        // One pixel to spare for the rounding of each size to whole pixels.
        const int w = available.width() - layout::FrameAllowance.width() - 1;
        const int h = available.height() - layout::FrameAllowance.height() - 1 - d.fixedHeight;
        s = std::min({s, static_cast<double>(w) / d.scaled.width(),
                      static_cast<double>(h) / d.scaled.height()});
    }
    return std::max(s, LeastScale);
}

QList<Designed> DesignedWindows() {
    // The menu bar in the desktop's own font, as the main window shows it.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    bar.addMenu(QStringLiteral("Help"));
    return {
        Designed{QSize(layout::unscaledPx(MainWindow::ClientWidth),
                       layout::unscaledPx(MainWindow::ClientHeight)),
                 bar.sizeHint().height()},
        Designed{QSize(layout::unscaledPx(SetupDialog::ClientWidth),
                       layout::unscaledPx(std::max(SetupDialog::ClientHeight,
                                                   SetupDialog::MultiplayerOuterHeight))),
                 0}};
}

void FitWindows(const QScreen* screen, int slot) {
    layout::setFit(FitFor(screen, slot));
    if (layout::scale() < 1.0) QApplication::setStyle(new ScaledStyle(layout::scale()));
}

layout::Fit FitFor(const QScreen* screen, int slot) {
    layout::Fit fit;
    if (!screen) return fit;
    const int step = CascadeStep * (slot % 8);
    fit.available = screen->availableGeometry();
    fit.offset = QPoint(step, step);
    // Scaled to fit beside the offset, so that this copy's windows never cover another's.
    fit.scale = ScaleToFit(DesignedWindows(), fit.available.size() - QSize(step, step));
    return fit;
}

}  // namespace screenfit
