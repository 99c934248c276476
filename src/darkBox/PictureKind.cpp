/*
 * Gives each target a new container, then passes the decoded picture to the subclass through
 * pictureLoaded.
 */
#include "darkBox/PictureKind.h"

#include "myMultiTouch/zoomer2.h"

namespace darkBox {

void PictureKind::show(const QString& target)
{
    DefaultImage::show(target);
    removeChildren();
    container_ = static_cast<platform::display::Container*>(addChild(platform::display::make<platform::display::Container>()));
    // Set before load, which calls it before returning when the target is a local file.
    loader_.onLoaded = [this](const QImage& picture) { pictureLoaded(picture); };
    loader_.load(target);
}

void PictureKind::hide()
{
    DefaultImage::hide();
    loader_.close();
}

void PictureKind::zoomable()
{
    myMultiTouch::zoomer2::zoomAct(container_, rect);
}

} // namespace darkBox
