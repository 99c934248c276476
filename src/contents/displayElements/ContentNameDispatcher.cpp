/*
 * Turns a click on a named clip into a page-change event, and plays the clip's frames to show
 * whether its page is in the history. controlHistoryAgain refreshes isInHistory on each history
 * change, and animate reads it on each frame. generateLink handles back buttons first, then
 * ignores automatically named parts, and only then builds a link from the name.
 */
#include "contents/displayElements/ContentNameDispatcher.h"

#include "appManager/AppEventContent.h"
#include "contents/Contents.h"
#include "contents/History.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/ClassRegistry.h"

#include <cmath>

namespace contents::displayElements {

using platform::events::Callback;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(contents::displayElements::ContentNameDispatcher)

ContentNameDispatcher::ContentNameDispatcher()
    : ContentNameDispatcher(std::numeric_limits<double>::quiet_NaN(), 0)
{
}

ContentNameDispatcher::ContentNameDispatcher(double defaultLinkLevel, unsigned maxDepth)
{
    // NaN keeps the default level of 1, and a depth of 0 leaves the search unlimited.
    if (!std::isnan(defaultLinkLevel))
        defaultLevel = static_cast<int>(defaultLinkLevel);
    if (maxDepth > 0)
        maxDepthToSearchOnHistory = maxDepth;
    setHandCursor(true);
    addEventListener(platform::events::MouseEvent::CLICK, Callback::bind(this, &ContentNameDispatcher::generateLink));
    // With nothing to animate, the clip stays clickable but follows neither frames nor history.
    if (totalFrames() <= 1 || alpha() == 0) {
        stop();
        return;
    }
    // Has to run before the start frame is chosen. Called from the constructor, it is this class's
    // version that runs, even if a subclass overrides it.
    controlHistoryAgain();
    // Of 10 frames, a button whose page is in the history starts at 9 and has one step left to
    // play; otherwise it starts at 1.
    gotoAndStop(isInHistory ? totalFrames() - 1 : 1);
    addEventListener(Event::ENTER_FRAME, Callback::bind(this, &ContentNameDispatcher::animate));
    History::historyDispatcher().addEventListener(Event::CHANGE,
                                                  Callback::bind(this, &ContentNameDispatcher::controlHistoryAgain));
    addEventListener(Event::REMOVED_FROM_STAGE, Callback::bind(this, &ContentNameDispatcher::unLoad));
}

void ContentNameDispatcher::controlHistoryAgain()
{
    // A level 0 link keeps no earlier entries, so such a button is matched against the current
    // page alone.
    isInHistory = defaultLevel == 0 ? History::isCurrentPageNamed(name())
                                    : History::isHistoryContainsThePageNamed(name(), maxDepthToSearchOnHistory);
}

void ContentNameDispatcher::unLoad()
{
    // The history dispatcher is shared between buttons, so a listener left there would go on
    // calling a clip that is off the stage.
    removeEventListener(Event::ENTER_FRAME, Callback::bind(this, &ContentNameDispatcher::animate));
    History::historyDispatcher().removeEventListener(Event::CHANGE,
                                                     Callback::bind(this, &ContentNameDispatcher::controlHistoryAgain));
}

void ContentNameDispatcher::animate()
{
    if (isInHistory)
        nextFrame();
    else
        prevFrame();
}

void ContentNameDispatcher::generateLink()
{
    if (name() == backButtonDispatcher || forceToActLikeBack) {
        if (History::length() >= 1) {
            // Shortens the history before the event goes out; the event skips the history, so the
            // page is not added a second time.
            appManager::AppEventContent back = History::lastPage();
            dispatchEvent(back);
        }
        return;
    }
    // Parts without a name of their own carry automatic names holding "instan".
    if (name().contains(QStringLiteral("instan")))
        return;
    LinkData link;
    link.id = name();
    // Chosen before the id is translated below, because homeID is compared with the clip's own
    // name. Level 0 makes home the only entry; the default level 1 turns home, A, B into home and
    // the new page.
    link.level = link.id == Contents::homeID ? 0 : defaultLevel;
    if (Contents::langEnabled() && Contents::lang().t().has(link.id))
        link.id = Contents::lang().t().text(link.id);
    appManager::AppEventContent change(link, false, refresh);
    dispatchEvent(change);
}

} // namespace contents::displayElements
