#include "wrokersJob/WorkerBitmapEffects.h"

#include <QPainter>

#include <algorithm>

using platform::graphics::Bitmap;

namespace wrokersJob {

Bitmap WorkerBitmapEffects::changeSize(const Bitmap& picture, double newWidth, double newHeight, bool keepRatio,
                                       bool keepAllImageInFrame)
{
    Bitmap canvas(std::max(1, int(newWidth)), std::max(1, int(newHeight)), true, 0);
    if (picture.width() == 0 || picture.height() == 0)
        return canvas;
    double scaleX = newWidth / picture.width();
    double scaleY = newHeight / picture.height();
    if (keepRatio) {
        const double scale = keepAllImageInFrame ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
        scaleX = scaleY = scale;
    }
    QTransform placing;
    placing.translate((newWidth - picture.width() * scaleX) / 2, (newHeight - picture.height() * scaleY) / 2);
    placing.scale(scaleX, scaleY);
    const QImage& source = picture.image();
    canvas.draw([&source](QPainter& painter) { painter.drawImage(0, 0, source); }, placing, {}, true);
    return canvas;
}

void WorkerBitmapEffects::blur(Bitmap& picture, double amount, int quality)
{
    picture.applyFilter(platform::graphics::BlurFilter{amount, amount, quality});
}

} // namespace wrokersJob
