/*
 * Turns a tap on the element into an IMAGE_SELECTED event carrying the address in URL; setUp does
 * nothing here, so a subclass has to fill URL and draw the picture.
 */
#include "appManager/displayContentElemets/Image.h"

#include "appManager/displayContentElemets/ImageEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace appManager::displayContentElemets {

PLATFORM_REGISTER_CLASS(appManager::displayContentElemets::Image)

Image::Image()
{
    addEventListener(platform::events::MouseEvent::CLICK, platform::events::Callback::bind(this, &Image::openMe));
}

void Image::setUp(const QString&, bool, double, double, double, double, bool) {}

void Image::openMe()
{
    dispatchEvent(ImageEvent(ImageEvent::IMAGE_SELECTED, URL));
}

} // namespace appManager::displayContentElemets
