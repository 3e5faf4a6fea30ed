/*
 * Works out one scale for the game's windows from a screen's available area, and centres one
 * window over another. The scale comes from the windows' unscaled sizes; fitWindows() stores it in
 * the layout, where later size calculations and centreOver() find it.
 */
#include "screenfit.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "mainwindow.h"
#include "scaledstyle.h"
#include "setupdialog.h"

namespace screenfit {

double scaleToFit(const QList<Designed>& windows, QSize available) {
    double s = 1.0;
    for (const Designed& d : windows) {
        // An empty size asks for no room and would divide by zero below.
        if (d.scaled.isEmpty()) continue;
        // One pixel to spare for the rounding of each size to whole pixels.
        const int w = available.width() - layout::FrameAllowance.width() - 1;
        const int h = available.height() - layout::FrameAllowance.height() - 1 - d.fixedHeight;
        // The tightest side of any window wins: 600 pixels of room for a width of 800 gives 0.75.
        // The menu bar's height was taken off the room beforehand, since it does not shrink.
        s = std::min({s, static_cast<double>(w) / d.scaled.width(),
                      static_cast<double>(h) / d.scaled.height()});
    }
    // Very little room, even a negative amount, still gives LeastScale, so the windows may then be
    // larger than the area.
    return std::max(s, LeastScale);
}

QList<Designed> designedWindows() {
    // The menu bar in the desktop's own font, as the main window shows it.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    bar.addMenu(QStringLiteral("Help"));
    // Unscaled sizes, because the scale is worked out from them and must not depend on one already
    // set.
    return {Designed{QSize(layout::unscaledPx(MainWindow::ClientWidth),
                           layout::unscaledPx(MainWindow::ClientHeight)),
                     bar.sizeHint().height()},
            Designed{QSize(layout::unscaledPx(SetupDialog::ClientWidth),
                           layout::unscaledPx(std::max(SetupDialog::ClientHeight,
                                                       SetupDialog::MultiplayerOuterHeight))),
                     0}};
}

void fitWindows(const QScreen* screen, int slot) {
    // Stored first, as the next line reads the scale back from the layout.
    layout::setFit(fitFor(screen, slot));
    if (layout::scale() < 1.0) QApplication::setStyle(new ScaledStyle(layout::scale()));
}

layout::Fit fitFor(const QScreen* screen, int slot) {
    layout::Fit fit;
    if (!screen) return fit;
    // The offset starts again after eight copies: slot 7 gives 224 pixels, slot 8 gives 0.
    const int step = CascadeStep * (slot % 8);
    fit.available = screen->availableGeometry();
    fit.offset = QPoint(step, step);
    // Scaled to fit beside the offset, so that this copy's windows never cover another's.
    fit.scale = scaleToFit(designedWindows(), fit.available.size() - QSize(step, step));
    return fit;
}

void centreOver(QWidget& window, const QWidget& over) {
    const QRect main = over.frameGeometry();
    const QSize outer = window.frameGeometry().size();
    QPoint at = main.center() - QPoint(outer.width() / 2, outer.height() / 2);
    const QRect area = !layout::fit().available.isEmpty() ? layout::fit().available
                       : over.screen()                    ? over.screen()->availableGeometry()
                                                          : QRect();
    if (!area.isEmpty()) {
        // The upper limit is the last position with the whole window inside: an area from 0 to 999
        // and a width of 300 give 700. The inner max keeps that limit from falling below the lower
        // one, so a window wider than the area starts at its left edge.
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    window.move(at);
}

}  // namespace screenfit
