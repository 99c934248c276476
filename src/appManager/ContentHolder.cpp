/*
 * Creates a display object from a class name, works out which of its frames form the in- and
 * out-animation, and advances them one step per call. create fixes middleFrame and finishFrame,
 * and the manager then calls stepIn or stepOut repeatedly. Those choose between the held clip's
 * own frames and the manager's timeline, and stepIn announces readiness at the end.
 */
#include "appManager/ContentHolder.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/App.h"
#include "appManager/FrameSteps.h"
#include "appManager/PageControllEvent.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Error.h"

namespace appManager {

using platform::display::Clip;
using platform::display::DisplayObject;

namespace {

// A first label at frame 10 of 30 gives 10: in runs 1 to 10, out 10 to 30. Without labels 30
// frames give 30, and a single frame gives 0, meaning no own animation.
int middleFrameOf(const Clip* clip)
{
    if (clip == nullptr)
        return 0;
    if (!clip->currentLabels().empty())
        return clip->currentLabels().front().frame;
    return clip->totalFrames() > 1 ? clip->totalFrames() : 0;
}

} // namespace

bool ContentHolder::next()
{
    Clip* clip = contentClip();
    // With no clip there is nothing to wait for, so the step counts as done.
    if (clip == nullptr)
        return true;
    return stepTowards(*clip, middleFrame, App::skipAnimations);
}

bool ContentHolder::prev()
{
    Clip* clip = contentClip();
    if (clip == nullptr)
        return true;
    // Frames left after the in-animation form the out-animation; with none left, the in-animation
    // runs backwards.
    if (middleFrame < finishFrame)
        return stepToEnd(*clip, App::skipAnimations);
    return stepToStart(*clip, App::skipAnimations);
}

int ContentHolder::contentFrames() const
{
    if (content_ == nullptr)
        return totalFrames();
    const Clip* clip = contentClip();
    // A held object that is not a clip has no timeline and counts as one frame.
    return clip != nullptr ? clip->totalFrames() : 1;
}

void ContentHolder::dispatchPageReadyEventOnceForPage()
{
    if (content_ == nullptr || pageReadyDispatched)
        return;
    // Set before dispatching, so a listener that leads back here cannot trigger a second event.
    pageReadyDispatched = true;
    PageControllEvent ready(PageControllEvent::PAGE_ANIMATION_READY);
    content_->dispatchEvent(ready);
}

bool ContentHolder::stepOut(Clip& manager, bool ownAnimations)
{
    if (ownAnimations && hadSelfAnim())
        return prev();
    return stepToStart(manager, App::skipAnimations);
}

void ContentHolder::stepIn(Clip& manager, bool ownAnimations)
{
    bool over = false;
    if (ownAnimations && hadSelfAnim()) {
        // The manager jumps to its end at once, leaving the visible movement to the held clip.
        manager.gotoAndStop(manager.totalFrames());
        over = next();
    } else {
        over = stepToEnd(manager, App::skipAnimations);
    }
    // This may be true on many successive calls; pageReadyDispatched limits the event to one per
    // clip.
    if (over)
        dispatchPageReadyEventOnceForPage();
}

bool ContentHolder::create(const QString& className, bool rethrowUnderDebugger)
{
    const QMetaObject* meta = Obj::generateClass(className);
    if (meta == nullptr)
        return false;
    platform::display::Ref<DisplayObject> made;
    try {
        const auto object = platform::runtime::ClassRegistry::newInstance(meta);
        // An object of another kind casts to null and is reported as failure below.
        made = std::dynamic_pointer_cast<DisplayObject>(object);
    } catch (...) {
        if (rethrowUnderDebugger && DevicePrefrence::isDebuggingMode())
            throw;
        TamriskLogger::log("Page is not generated : ", platform::runtime::describe(std::current_exception()).message);
        return false;
    }
    if (!made)
        return false;
    // content_ does not own the object: made keeps it alive until addChild, and the frame values
    // are in place before it joins the display.
    content_ = made.get();
    const auto* clip = contentClip();
    middleFrame = middleFrameOf(clip);
    finishFrame = clip != nullptr ? clip->totalFrames() : 1;
    pageReadyDispatched = false;
    addChild(made);
    return true;
}

bool ContentHolder::drop()
{
    if (content_ == nullptr)
        return false;
    if (content_->parent() != nullptr)
        content_->parent()->removeChild(content_);
    content_ = nullptr;
    middleFrame = 0;
    finishFrame = 0;
    return true;
}

Clip* ContentHolder::contentClip() const
{
    return qobject_cast<Clip*>(content_.data());
}

} // namespace appManager
