/*
 * Fits a loaded picture into the area set by setUp, centres it and then turns on zooming.
 */
#include "darkBox/FlatImage.h"

#include "platform/display/Bitmap.h"
#include "platform/runtime/ClassRegistry.h"

#include <algorithm>

namespace darkBox {

PLATFORM_REGISTER_CLASS(darkBox::FlatImage)

FlatImage::FlatImage() = default;

void FlatImage::pictureLoaded(const QImage& picture)
{
    auto bitmap = platform::display::make<platform::display::Bitmap>(picture, true);
    container()->addChild(bitmap);
    // The smaller ratio keeps the whole picture visible: 1600x800 in 800x600 gives min(0.5, 0.75)
    // = 0.5, so x is 0 and y is 100.
    const double scale = std::min(rect.width() / picture.width(), rect.height() / picture.height());
    bitmap->setScaleX(scale);
    bitmap->setScaleY(scale);
    bitmap->setX((rect.width() - picture.width() * scale) / 2);
    bitmap->setY((rect.height() - picture.height() * scale) / 2);
    zoomable();
}

} // namespace darkBox
