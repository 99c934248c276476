#pragma once

#include "platform/graphics/Bitmap.h"

#include <QRectF>
#include <QString>

namespace platform::display {
class Stage;
}

namespace assistant::screenShot {

// One screenshot: an area of the stage stretched to a size and saved as JPEG.
class ScreenShot
{
public:
    ScreenShot() = delete;

    static constexpr int jpegQuality = 70;

    // Each axis scales on its own, so the area fills the picture exactly.
    static platform::graphics::Bitmap shot(const platform::display::Stage& stage, const QRectF& area, int width,
                                           int height, const QString& file);
};

} // namespace assistant::screenShot
