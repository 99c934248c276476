/*
 * Decides on every frame whether the page area plays out or in, by comparing the target change
 * with the current one. setUp only stores the target. When the way out has ended, a timer calls
 * buildTarget, which has the container build the page and makes the target current, so that the
 * following frames play in unless the target is home.
 */
#include "appManager/PageManager.h"

#include "Obj.h"
#include "appManager/AppEventContent.h"
#include "appManager/PageContainer.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/runtime/Runtime.h"

namespace appManager {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(appManager::PageManager)

PageManager::PageManager()
    : toEvent(std::make_shared<AppEvent>()), myCurrentEvent(std::make_shared<AppEvent>())
{
    pageContainer_ = Obj::findThisClass<PageContainer>(this, true);
    if (pageContainer_ == nullptr)
        throw QString("The page manager needs a PageContainer clip inside it");
    stop();
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &PageManager::onFrame));
}

void PageManager::activateSwapBack()
{
    if (pageContainer_ != nullptr)
        pageContainer_->activateSwapBack();
}

void PageManager::setUp(const AppEvent& newEvent)
{
    toEvent = newEvent.copy();
}

bool PageManager::targetDiffers() const
{
    // Home counts as different on every frame, so the area stays played out while home is the
    // target.
    return toEvent->myType == AppEvent::home || toEvent->myID != myCurrentEvent->myID
           || toEvent->myType == AppEvent::refresh || toEvent->reload;
}

void PageManager::onFrame()
{
    if (targetDiffers())
        playOut();
    else
        pageContainer_->stepIn(*this, animateInternalPages);
}

void PageManager::playOut()
{
    // stepOut comes first in the test, so it still runs on frames spent waiting; waitingToLoad
    // keeps those frames from scheduling a second build.
    if (!pageContainer_->stepOut(*this, animateInternalPages) || waitingToLoad)
        return;
    gotoAndStop(1);
    waitingToLoad = true;
    platform::runtime::Runtime::current()->clock().schedule(
        buildDelayMs, 1, [self = QPointer<PageManager>(this)] {
            // The manager may be destroyed during the delay; the QPointer then reads null and the
            // build is skipped.
            if (self != nullptr)
                self->buildTarget();
        });
}

void PageManager::buildTarget()
{
    // The target is read now, not when the timer was set, so a setUp made during the wait decides
    // which page is built.
    pageContainer_->setUp();
    // If this stayed true, targetDiffers would hold on every frame and the page would be rebuilt
    // over and over.
    toEvent->reload = false;
    if (toEvent->myType == AppEvent::home) {
        myCurrentEvent = toEvent;
    } else {
        if (AppEvent::isRefereshEvent(toEvent.get())) {
            // Replacing the refresh event by the current change also ends the difference that its
            // type makes in targetDiffers.
            toEvent = myCurrentEvent;
            if (auto* change = dynamic_cast<AppEventContent*>(toEvent.get()); change != nullptr && change->hasLink())
                change->updateMyPageData();
        } else {
            myCurrentEvent = toEvent;
        }
        pageContainer_->setUp(myCurrentEvent.get());
    }
    waitingToLoad = false;
}

} // namespace appManager
