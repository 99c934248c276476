#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>

namespace nativeClasses {

// How the stage sits on the screen under a native view: scaled uniformly to
// fit, with the screen left over on one axis shared on both sides.
struct ScreenFit {
    double scale = 0;
    double offsetX = 0;
    double offsetY = 0;

    static ScreenFit of(QSizeF screen, QSizeF stage);
    // A rectangle of the stage in whole screen pixels, moved down by `extraY` pixels.
    QRect toScreen(const QRectF& stageRect, double extraY = 0) const;
};

} // namespace nativeClasses
