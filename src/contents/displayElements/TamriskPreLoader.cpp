/*
 * Ties an indicator's animation to its visibility.
 */
#include "contents/displayElements/TamriskPreLoader.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"

namespace contents::displayElements {

PLATFORM_REGISTER_CLASS(contents::displayElements::TamriskPreLoader)

void TamriskPreLoader::setVisible(bool value)
{
    if (value)
        Obj::playAll(this);
    else
        Obj::stopAll(this);
    Clip::setVisible(value);
}

void TamriskPreLoader::showIndicator(platform::display::DisplayObject* indicator, bool value)
{
    if (indicator == nullptr)
        return;
    // A call through the base pointer would reach the hidden setter and leave the animation as it
    // was, hence the cast; other indicators are only shown or hidden.
    if (auto* preLoader = qobject_cast<TamriskPreLoader*>(indicator))
        preLoader->setVisible(value);
    else
        indicator->setVisible(value);
}

} // namespace contents::displayElements
