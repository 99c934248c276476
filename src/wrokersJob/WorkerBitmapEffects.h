#pragma once

#include "platform/graphics/Bitmap.h"

#include <QtGlobal>

namespace wrokersJob {

// The picture effects the workers carry with them: resizing onto a canvas
// and blurring, done the same way on every thread.
class WorkerBitmapEffects
{
public:
    WorkerBitmapEffects() = delete;

    // A new newWidth x newHeight canvas (cut to whole pixels, transparent)
    // with the picture drawn smoothly and centred on it. With keepRatio both
    // sides scale by one factor: the smaller of the two (the whole picture
    // fits) when keepAllImageInFrame, else the larger (it fills the canvas and
    // is cut). Without keepRatio each side scales by its own factor.
    static platform::graphics::Bitmap changeSize(const platform::graphics::Bitmap& picture, double newWidth,
                                                 double newHeight, bool keepRatio = true,
                                                 bool keepAllImageInFrame = false);
    // Blurs in place by the same amount both ways, `quality` passes.
    static void blur(platform::graphics::Bitmap& picture, double amount = 4, int quality = 1);
};

} // namespace wrokersJob
