/*
 * Shows or hides a busy indicator together with the playback of all clips nested in it, and offers
 * an optional cancel control that reports back with an id.
 */
#include "post/ui/pages/PreLoader.h"

#include "platform/display/Container.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

namespace post::ui::pages {

using platform::display::Clip;
using platform::display::Container;
using platform::display::DisplayObject;

PLATFORM_REGISTER_CLASS(post::ui::pages::PreLoader)

PreLoader::PreLoader()
    : cancel_mc(getChildByName(QStringLiteral("cancel_mc")))
{
    if (cancel_mc == nullptr)
        return;
    cancel_mc->setVisible(false);
    // The one listener reads cancelFun and id at the time of the tap, so a later onCancel replaces
    // the action instead of adding a second.
    cancel_mc->addEventListener(platform::events::MouseEvent::CLICK, [this] {
        if (cancelFun)
            cancelFun(id);
    });
}

void PreLoader::setVisible(bool v)
{
    for (int i = 0; i < numChildren(); ++i)
        playNested(*getChildAt(i), v);
    Clip::setVisible(v);
}

void PreLoader::onCancel(const platform::events::Callback& onCancelFunction, const QString& Id)
{
    cancelFun = onCancelFunction;
    id = Id;
    if (cancel_mc != nullptr)
        cancel_mc->setVisible(true);
}

void PreLoader::playNested(DisplayObject& object, bool playing)
{
    // Clip and container are tested separately, because an object that is both must be switched
    // itself and also have its children visited.
    if (auto* clip = qobject_cast<Clip*>(&object)) {
        if (playing)
            clip->play();
        else
            clip->stop();
    }
    if (auto* container = qobject_cast<Container*>(&object))
        for (int i = 0; i < container->numChildren(); ++i)
            playNested(*container->getChildAt(i), playing);
}

} // namespace post::ui::pages
