/*
 * Computes the uniform scale and leftover margin of a stage on a screen, then uses them to convert
 * rectangles. The stage's width and height must not be zero.
 */
#include "nativeClasses/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace nativeClasses {

ScreenFit ScreenFit::of(QSizeF screen, QSizeF stage)
{
    const double byWidth = screen.width() / stage.width();
    const double byHeight = screen.height() / stage.height();
    ScreenFit fit;
    fit.scale = std::min(byWidth, byHeight);
    // Screen 800x1400 and stage 400x600 give scale 2 and offsetY 200; toScreen then puts stage y
    // 50 at 100 + 100 = 200.
    if (byWidth <= byHeight)
        fit.offsetY = screen.height() - stage.height() * fit.scale;
    else
        fit.offsetX = screen.width() - stage.width() * fit.scale;
    return fit;
}

QRect ScreenFit::toScreen(const QRectF& stageRect, double extraY) const
{
    return QRect(int(std::round(stageRect.x() * scale + offsetX / 2)),
                 int(std::round(stageRect.y() * scale + offsetY / 2 + extraY)),
                 int(std::round(stageRect.width() * scale)), int(std::round(stageRect.height() * scale)));
}

} // namespace nativeClasses
